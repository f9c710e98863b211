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
#include "eval/rechenkern.h"
#include "eval/schritt.h"
#include "eval/sprung.h"
#include "eval/wert.h"
#include "eval/zelle.h"

class Deuter {
public:
    explicit Deuter(Programm programm);
    ~Deuter();

    // Runs `main`. Throws Fehler (also when there is no `main`), Abbruch or
    // Naechster; a `return` in `main` ends the run normally. Output goes to
    // C stdio's stdout and is handed over before this returns or throws.
    void starten();

    // The evaluation itself, on a stack of `stapelBytes`; public only for
    // the thread that runs it.
    void mainAusfuehren(size_t stapelBytes);

private:

    // A resolved place that is written to or mutated.
    struct Ort {
        ZelleRef zelle;           // the variable's cell, or the target of a followed `&mut`
        WertRef* platz = nullptr;  // the slot holding the value
        WertRef halter;           // keeps the Vec or struct holding the slot alive
        int32_t stelle = -1;      // element or field index within `halter`
        bool feld = false;
        bool durchVerweis = false;
    };

    // uebersetzen.cpp: the resolver and compiler.
    struct Sicht;
    void vorbereiten();
    Schritt* uebersetzen(const Knoten& knoten, Sicht& sicht);

    // auswerten.cpp: the evaluator. Literals are answered here; everything
    // else goes to auswertenVoll.
    WertRef auswerten(Schritt& k, bool verschiebend) {
        if (k.art == Knotenart::Ganzzahl || k.art == Knotenart::Kommazahl || k.art == Knotenart::Wahrheitswert)
            return WertRef(const_cast<Wert*>(k.literal));
        return auswertenVoll(k, verschiebend);
    }
    WertRef auswertenVoll(Schritt& k, bool verschiebend);
    WertRef ausfuehren(Schritt& k);
    WertRef blockAusfuehren(Schritt& block);
    WertRef ifAuswerten(Schritt& k, bool verschiebend);
    WertRef textLiteral(Schritt& k);
    WertRef dereferenzieren(Schritt& k);
    [[noreturn]] void bereichFehler(Schritt& k);
    WertRef indexLesen(Schritt& k);
    WertRef feldLesen(Schritt& k);

    // anweisungen.cpp
    WertRef letAusfuehren(Schritt& k);
    WertRef zuweisen(Schritt& k);
    WertRef zurueckkehren(Schritt& k);

    // schleifen.cpp
    WertRef schleifeAusfuehren(Schritt& k);
    WertRef whileAusfuehren(Schritt& k);
    WertRef loopAusfuehren(Schritt& k);
    WertRef forAusfuehren(Schritt& k);
    WertRef schleifenEnde();
    void binden(size_t platz, Schritt& k, WertRef wert);
    void zaehlerBinden(size_t platz, Schritt& k, int64_t i);

    // muster.cpp
    WertRef matchAuswerten(Schritt& k);
    bool passt(Schritt& muster, const Wert* w);

    // operatoren.cpp
    WertRef verknuepfen(Operator op, const Wert* l, const Wert* r, Schritt& k, bool zusammengesetzt);
    WertRef einstellig(Schritt& k);
    WertRef zweistellig(Schritt& k);
    WertRef logisch(Schritt& k);
    WertRef umwandeln(Schritt& k);

    // besitz_und_ausleihe.cpp
    WertRef nameLesen(Schritt& k, bool verschiebend);
    WertRef ausleihen(Schritt& k);
    void schreibPruefung(Schritt& k, Zelle* z);

    // orte.cpp
    Zelle* zelleVon(Schritt& name);
    Ort ortAufloesen(Schritt& k);
    WertRef* zielPlatz(Zelle* z, Schritt& k);
    const Wert* zielwert(const Wert* w, Schritt& k);

    // aufrufe.cpp
    WertRef aufruf(Schritt& k);
    WertRef funktionAufrufen(Schritt& k, const Funktionsplan& f);
    WertRef rahmenAusfuehren(const Funktionsplan& f, size_t neueBasis);
    WertRef tauschen(Schritt& k);
    WertRef vecMakro(Schritt& k);
    WertRef strukturliteral(Schritt& k);

    // methoden.cpp
    WertRef methode(Schritt& k);
    WertRef veraendernd(Schritt& k);
    WertRef lesend(Schritt& k);
    WertRef zahlMethode(Schritt& k, const Wert* w);
    const std::string* textLesen(Schritt& argument, Schritt& k, std::string& puffer, WertRef& halt);

    // eingabe.cpp
    WertRef eingabeMethode(Schritt& k);
    WertRef parseUnwrap(Schritt& k);

    // ausgabe.cpp
    WertRef makro(Schritt& k);
    // The text of a macro's template with its arguments; empty while a
    // jump is pending.
    std::string vorlageFuellen(Schritt& k);
    void ausgabeAbgeben();

    // schnellpfad.h, schnellpfad.cpp: shortcuts for pure reads.
    using Zahl = zahlen::Zahl;
    WertRef rechnen(Operator op, const Wert* l, const Wert* r, Schritt& k, bool zusammengesetzt);
    const Wert* schnell(Schritt& k);
    const Wert* schnellZugriff(Schritt& k);
    const Wert* elementFeldLesen(Schritt& k);
    const Wert* elementIndex(const Schritt& index);
    const Wert* schnellElement(Schritt& k);
    const Wert* schnellesElementVon(const Wert* b, Schritt& index);
    bool schnellerIndex(Schritt& index, int64_t& i);
    int schnelleBedingung(Schritt& k);
    int schnelleLogik(Schritt& k);
    bool schnelleRueckkehr(Schritt& block);
    WertRef* schnellPlatz(Schritt& k, Zelle*& wurzel, bool& durchVerweis);
    bool imPlatzRechnen(Operator op, Wert* alt, const Wert* r);
    bool imPlatzRechnen(Operator op, Wert* alt, const Zahl& r);
    bool imPlatzSetzen(Wert* alt, const Zahl& z);

    // zahlwege.cpp: numbers computed straight from the values.
    // The two commonest leaves, a variable and a literal, are read here
    // without the indirect call.
    bool zahlLesen(Schritt& k, Zahl& z) {
        if (k.zahlweg == zahlName) {
            const Zelle* c = stapel_[basis_ + size_t(k.platz)].get();
            return c && !c->verschoben && alsZahl(c->wert.get(), z);
        }
        if (k.zahlweg == zahlLiteral) {
            z = k.konstante;
            return true;
        }
        return k.zahlweg && k.zahlweg(*this, k, z);
    }
    static Zahlweg zahlwegWaehlen(Schritt& k);
    static bool zahlLiteral(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlName(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlElement(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlElementFeld(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlGelesen(Deuter& d, Schritt& k, Zahl& z);
    template <Operator op>
    static bool zahlRechnen(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlNegiert(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlUmgewandelt(Deuter& d, Schritt& k, Zahl& z);
    static bool zahlAusMethode(Deuter& d, Schritt& k, Zahl& z);

    // kernbruecke.cpp: the numeric fast path.
    WertRef kernVersuchen(const Funktionsplan& f, size_t neueBasis);
    WertRef schleifeMitKern(Schritt& k);
    KernGrenzen kernGrenzen();
    bool kernSchleifeVersuchen(Schritt& k, WertRef& ergebnis);

    Programm programm_;
    Namen namen_;
    std::map<std::string, Funktionsplan> plaene_;
    std::deque<Schritt> uebersetzt_;  // the compiled form of every function body
    std::deque<Literalplan> literalplaene_;
    std::vector<WertRef> literale_;  // cached values of number and bool literals

    std::vector<ZelleRef> stapel_;  // the slots of every active call, innermost last
    size_t basis_ = 0;              // first slot of the current call
    size_t oben_ = 0;               // one past the current call's last slot
    Sprung sprung_ = Sprung::Keiner;
    WertRef rueckgabe_;  // the value a pending `return` carries
    int32_t tiefe_ = 0;
    const Schritt* anweisung_ = nullptr;  // the statement running now, for memory exhaustion
    const char* stapelGrenze_ = nullptr;
    Rechenkern kern_;
    // Above zero while a call the fast path gave up on runs again through
    // the general evaluator: everything it calls runs there too.
    int32_t kernGesperrt_ = 0;
#ifdef OXLET_SCHRITTGRENZE
    uint64_t schritte_ = 0;
#endif
};
