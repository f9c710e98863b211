// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The interpreter object: holds the program's tables, compiles every
// function once and runs `main` on the compiled form.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "eval/namen.h"
#include "eval/rahmen.h"
#include "check/typpruefung.h"
#include "eval/schritt.h"
#include "eval/sprung.h"
#include "eval/wert.h"
#include "eval/zelle.h"

class Deuter {
public:
    // `typen` is the type check's result for `programm`; it must outlive
    // the Deuter.
    Deuter(Programm programm, const Typen& typen);
    ~Deuter();

    // Runs `main`. Throws Fehler (also when there is no `main`), Abbruch or
    // Naechster; a `return` in `main` ends the run normally. Output goes to
    // C stdio's stdout and is handed over before this returns or throws.
    void starten();
    // Whether `main` returned an `Err` (written to stderr as `Error: ...`).
    bool hauptFehlgeschlagen() const { return hauptFehlgeschlagen_; }

    // The evaluation itself, on a stack of `stapelBytes`; public only for
    // the thread that runs it.
    void mainAusfuehren(size_t stapelBytes);

private:
    using Zahl = zahlen::Zahl;

    // A resolved place that is written to or mutated.
    struct Ort {
        ZelleRef zelle;         // keeps the target of a followed `&mut` alive
        Wert* platz = nullptr;  // the slot holding the value
        Wert halter;            // keeps the Vec or struct holding the slot alive
        int32_t stelle = -1;    // element or field index within `halter`
        bool feld = false;
        bool durchVerweis = false;
        // Stores a write through `platz` into a packed element.
        void zurueckschreiben() const {
            if (stelle >= 0 && !feld) halter.inhalt->elemente.zurueckschreiben(size_t(stelle), *platz);
        }
    };

    // uebersetzen.cpp: the resolver and compiler.
    struct Sicht;
    void vorbereiten();
    Schritt* uebersetzen(const Knoten& knoten, Sicht& sicht);
    // The compiled initializer of a `const` item, made on first use
    // (konstanten.cpp); a number, bool or text is folded into the
    // literal of the name that uses it.
    Schritt* konstanteUebersetzen(const std::string& name);
    void konstanteEinsetzen(Schritt& name);
    // Sets `kopieren` on a read of a Copy value with contents.
    void kopierenMarkieren(const Knoten& knoten, Schritt& k) const;

    // auswerten.cpp: the evaluator. A node whose number is at hand (its
    // zahlweg) is answered here; everything else goes to auswertenVoll. A
    // rule that meets a pending jump returns unit at once; its caller looks
    // at sprung_. `verschiebend`: the value is handed on (a move in Rust);
    // the run shares the contents either way, since the ownership check has
    // ruled out every later use of what was moved.
    Wert auswerten(Schritt& k, bool verschiebend) {
        Zahl z;
        if (zahlLesen(k, z)) return zahlwert(z);
        if (k.art == Knotenart::Wahrheitswert) return k.literal;
        return auswertenVoll(k, verschiebend);
    }
    Wert auswertenVoll(Schritt& k, bool verschiebend);
    Wert ausfuehren(Schritt& k);
    Wert blockAusfuehren(Schritt& block);
    Wert ifAuswerten(Schritt& k);
    bool bedingung(Schritt& k, Schritt& bedingung, bool& wahr);
    Wert textLiteral(Schritt& k);
    Wert dereferenzieren(Schritt& k);
    [[noreturn]] void bereichFehler(Schritt& k);
    Wert indexLesen(Schritt& k);
    Wert feldLesen(Schritt& k);

    // anweisungen.cpp
    Wert letAusfuehren(Schritt& k);
    Wert zuweisen(Schritt& k);
    void zuweisenAn(Schritt& k, Wert& platz, Wert&& w, const Zahl* zahl);
    Wert ortZuweisen(Schritt& k, Wert w, const Zahl* zahl);
    Wert zurueckkehren(Schritt& k);

    // schleifen.cpp
    Wert whileAusfuehren(Schritt& k);
    Wert loopAusfuehren(Schritt& k);
    Wert forAusfuehren(Schritt& k);
    void elementVerweisBinden(Wert& ziel, const Wert& v, int32_t i, bool veraenderlich);
    // Variables. A variable is a slot of the call frame holding its value;
    // one that a reference can point to (Schritt::inZelle) holds a cell
    // instead, and the value lives in the cell.
    Wert& platzVon(const Schritt& name) {
        Wert& s = rahmen_[name.platz];
        return name.inZelle && s.art == Wertart::Verweis ? s.zielzelle->wert : s;
    }
    // The slot a declaration (let, for, a parameter, a match binding) binds
    // its new variable's value into.
    Wert& neuerPlatz(const Schritt& deklaration) {
        Wert& s = rahmen_[deklaration.platz];
        return deklaration.inZelle ? neueVariablenzelle(s) : s;
    }
    static Wert& neueVariablenzelle(Wert& s);

    // muster.cpp: patterns and what takes values apart with them.
    // Where a value that a pattern looks at sits, for bindings by
    // reference: a variable's cell, or a slot of a tuple, variant or Vec.
    struct Fundort {
        Zelle* zelle = nullptr;
        Wert halter;
        int32_t stelle = -1;
        bool feld = false;
    };
    Wert matchAuswerten(Schritt& k);
    // Whether `muster` matches `w` (found at `ort`), binding its names;
    // `modus` is the binding mode (0 by value, 1 `ref`, 2 `ref mut`).
    bool passt(Schritt& muster, const Wert& w, const Fundort& ort, int modus);
    Fundort fundortVon(Schritt& k);
    Wert wennLassAuswerten(Schritt& k);
    Wert solangeLassAuswerten(Schritt& k);
    Wert lassMusterAusfuehren(Schritt& k);
    Wert fragezeichen(Schritt& k);

    // varianten.cpp: tuples and variants as values.
    Wert tupelBauen(Schritt& k);
    Wert variantenLiteral(Schritt& k);
    const std::string* tupelname(size_t i);
    std::vector<const std::string*> tupelnamen_;
    Wert optionWert(bool some, Wert inhalt);
    Wert optionMethode(Schritt& k, const Wert& w);
    Wert zeichenAusZahl(Schritt& k);

    // operatoren.cpp
    Wert rechnen(Operator op, const Wert& l, const Wert& r, Schritt& k, bool zusammengesetzt);
    Wert verknuepfen(Operator op, const Wert& l, const Wert& r, Schritt& k, bool zusammengesetzt);
    Wert einstellig(Schritt& k);
    Wert zweistellig(Schritt& k);
    Wert logisch(Schritt& k);
    bool logischWahr(Schritt& k, bool& wahr);
    bool operandWahr(Schritt& k, Schritt& operand, bool& wahr);
    // A comparison of two numbers at hand, or `&&`/`||` of such, decided
    // without making values; false where the general rule must decide.
    bool vergleichWahr(Schritt& k, bool& wahr) {
        if (k.art != Knotenart::Zweistellig) return false;
        if (zahlen::istVergleich(k.op)) {
            if (k.blaetter) {
                const Wert* a = blatt(*k.kind[0]);
                const Wert* b = blatt(*k.kind[1]);
                if (a->art == Wertart::Ganzzahl && b->art == Wertart::Ganzzahl)
                    wahr = zahlen::vergleichen(k.op, a->zahl_, b->zahl_);
                else if (a->art == Wertart::Kommazahl && b->art == Wertart::Kommazahl)
                    wahr = zahlen::vergleichen(k.op, a->kommazahl_, b->kommazahl_);
                else
                    return false;
                return true;
            }
            Zahl x, y;
            if (!zahlLesen(*k.kind[0], x) || !zahlLesen(*k.kind[1], y) || x.ganz != y.ganz) return false;
            wahr = x.ganz ? zahlen::vergleichen(k.op, x.g, y.g) : zahlen::vergleichen(k.op, x.k, y.k);
            return true;
        }
        return (k.op == Operator::Und || k.op == Operator::Oder) && logikVergleichWahr(k, wahr);
    }
    bool logikVergleichWahr(Schritt& k, bool& wahr);
    Wert umwandeln(Schritt& k);

    // besitz_und_ausleihe.cpp
    Wert nameLesen(Schritt& k, bool verschiebend);
    Wert ausleihen(Schritt& k) { return ausleihenVon(*k.kind[0], k.mut, k); }
    // `&x` or `&mut x` (`mut`) of the place `x`; errors stand at `k`.
    Wert ausleihenVon(Schritt& x, bool mut, Schritt& k);

    // orte.cpp
    Ort ortAufloesen(Schritt& k);
    Wert* zielPlatz(Zelle* z, Schritt& k);
    const Wert& zielwert(const Wert& w, Schritt& k);

    // aufrufe.cpp
    Wert aufruf(Schritt& k);
    Wert funktionAufrufen(Schritt& k, const Funktionsplan& f);
    Wert tauschen(Schritt& k);
    Wert vecMakro(Schritt& k);
    Wert strukturliteral(Schritt& k);

    // teilstuecke.cpp: slices `v[a..b]` of a Vec, an array or a slice.
    // The elements as a Vec of their own (`v[a..b].len()`, `&v[a..b]`).
    Wert teilstueckLesen(Schritt& k);
    // `&v[a..b]` and `&mut v[a..b]`; a `&mut` writes back when it goes.
    Wert teilstueckAusleihen(Schritt& x, bool mut, Schritt& k);
    // The bounds of the range `bereich` on `laenge` elements; panics with
    // Rust's texts where they do not fit. False while a jump is pending.
    bool grenzen(Schritt& bereich, size_t laenge, size_t& von, size_t& bis);
    // The bounds an index range writes (`a..b`, `..b`, `a..`) into grenze,
    // the others left as they are. False while a jump is pending.
    bool grenzwerte(Schritt& bereich, Schritt& k, uint64_t grenze[2]);

    // methodenaufruf.cpp: methods of the program's `impl` blocks.
    // The receiver as the method's `self` takes it: borrowed, moved or copied.
    Wert empfaengerAuswerten(Schritt& k);

    // methoden.cpp
    Wert methode(Schritt& k);
    Wert veraendernd(Schritt& k);
    Wert lesend(Schritt& k);
    Wert zahlMethode(Schritt& k, const Wert& w);
    const std::string* textLesen(Schritt& argument, Schritt& k, std::string& puffer, Wert& halt);

    // texte.cpp
    // `s[a..b]` and its open forms on the text `t`: the `&str` between two
    // byte offsets.
    Wert textAusschnitt(Schritt& index, const Wert& t);

    // textmethoden.cpp: the methods of texts and chars.
    // Fixes what the receiver's checked type decides: `lines` of a text
    // rather than of standard input, what `collect` builds.
    void textmethodeWaehlen(Schritt& k, const Knoten& knoten) const;
    Wert textMethode(Schritt& k);
    Wert zeichenMethode(Schritt& k, const Wert& c);

    // iteratormethoden.cpp: `for` over an iterator, `rev`, `count`, `collect`;
    // a range as a value.
    Wert iteratorMethode(Schritt& k);
    Wert bereichswert(Schritt& k);
    Wert iteratorDurchlaufen(Schritt& forSchritt, Wert& iter);

    // eingabe.cpp
    Wert eingabeMethode(Schritt& k);
    Wert parseUnwrap(Schritt& k);
    Wert parseErgebnis(Schritt& k);

    // ausgabe.cpp
    Wert makro(Schritt& k);
    // The text of a macro's template with its arguments; empty while a
    // jump is pending.
    std::string vorlageFuellen(Schritt& k);
    void ausgabeAbgeben();

    // zahlwege.cpp: numbers computed straight from the values, without
    // side effects; false where the general rule of the node must decide.
    // The two commonest leaves, a variable and a literal, are read here
    // without the indirect call.
    bool zahlLesen(Schritt& k, Zahl& z) {
        if (k.zahlweg == zahlName) return alsZahl(rahmen_[k.platz], z);
        if (k.zahlweg == zahlLiteral) {
            z = k.konstante;
            return true;
        }
        return k.zahlweg && k.zahlweg(*this, k, z);
    }
    // The value of a leaf (see istBlatt), looked at where it is stored.
    const Wert* blatt(const Schritt& k) { return k.zahlweg == zahlName ? &rahmen_[k.platz] : &k.literal; }
    // A variable that is its slot, or a number literal: the commonest
    // operands, read without a Zahl.
    static bool istBlatt(const Schritt& k) { return k.zahlweg == zahlName || k.zahlweg == zahlLiteral; }
    // The value a pure read stands for, looked at where it is stored; null
    // where the general rule must decide. Valid until the next change.
    const Wert* reinLesen(Schritt& k);
    // Where a slot sits: the Vec or struct holding it (null for a variable)
    // and the index of the element or field.
    struct Stelle {
        Wert* behaelter = nullptr;
        int32_t index = -1;
        bool feld = false;
        bool gepackt = false;  // reinerOrt for writing: a packed element, whose copy it did not read
    };
    // The slot a pure place (a variable, `[..]`, `.feld`, `*` on such) stands
    // for and, when asked, where it sits; null where the general rule must
    // decide. `schreibend` gives up on `&` references on the way, and with
    // `stelle` leaves a packed element (also behind `*r`) to the caller
    // (Stelle::gepackt); without `stelle` a packed element is read into a
    // copy, and writing to one gives up.
    Wert* reinerOrt(Schritt& k, bool schreibend, Stelle* stelle = nullptr);
    const Wert* variable(const Schritt& name);
    const Elemente* elementStelle(const Wert* w, Schritt& index, size_t& stelle);
    const Wert* element(const Wert* w, Schritt& index);
    static Zahlweg zahlwegWaehlen(Schritt& k);
    static bool zahlLiteral(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlName(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlZellname(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlElement(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlElementElement(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlFeld(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlElementFeld(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlAufgeloest(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlGelesen(Deuter& d, Schritt& k, Zahl& z);
    Zahlart zahlartVon(const Knoten& knoten) const;
    Ablage ablageVon(const Knoten& knoten, bool element) const;
    template <Operator op, Zahlart art, bool blaetter>
    static bool zahlRechnen(Deuter& d, Schritt& k, Zahl& z);
    template <Operator op>
    static Zahlweg zahlRechnenFuer(Zahlart art, bool blaetter);
    static bool zahlNegiert(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlUmgewandelt(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlAusMethode(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlLaenge(Deuter& d, Schritt& k, Zahl& z);

    Programm programm_;
    const Typen& typen_;
    Namen namen_;
    std::map<std::string, Funktionsplan> plaene_;
    std::deque<Schritt> uebersetzt_;  // the compiled form of every function body
    std::deque<Literalplan> literalplaene_;
    std::map<std::string, Schritt*> konstanten_;  // compiled `const` initializers

    Rahmenstapel stapel_;
    Wert* rahmen_ = nullptr;  // the current call's slots
    Sprung sprung_ = Sprung::Keiner;
    // A packed element met as a place: its copy, written back after a write.
    Wert elementPuffer_;
    // The slice cell and element an assignment's target lies in, when it
    // lies in one: the write goes on to the sliced Vec (teilSchreiben).
    Zelle* teilzelle_ = nullptr;
    size_t teilstelle_ = 0;
    void teilSchreiben() {
        if (!teilzelle_) return;
        teilElementZurueckschreiben(teilzelle_, teilstelle_);
        teilzelle_ = nullptr;
    }
    Wert rueckgabe_;  // the value a pending `return` carries
    bool hauptFehlgeschlagen_ = false;
    std::string hauptFehlertext_;
    int32_t tiefe_ = 0;
    const Schritt* anweisung_ = nullptr;  // the statement running now, for memory exhaustion
    const char* stapelGrenze_ = nullptr;
#ifdef OXLET_SCHRITTGRENZE
    uint64_t schritte_ = 0;
#endif
};
