// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The interpreter object: holds the program's tables and runs `main` by
// walking the syntax tree.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "eval/namen.h"
#include "eval/rechenkern.h"
#include "eval/wert.h"
#include "eval/zelle.h"
#include "front/knoten.h"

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
    // How `break`, `continue` and `return` travel: a pending jump that every
    // construct checks after evaluating a part and passes outward until the
    // loop or call that takes it.
    enum class Sprung : uint8_t { Keiner, Abbruch, Naechster, Rueckkehr };

    // A resolved place that is written to or mutated.
    struct Ort {
        ZelleRef zelle;           // the variable's cell, or the target of a followed `&mut`
        WertRef* platz = nullptr;  // the slot holding the value
        WertRef halter;           // keeps the Vec or struct holding the slot alive
        int32_t stelle = -1;      // element or field index within `halter`
        bool feld = false;
        bool durchVerweis = false;
    };

    // A struct literal's names, interned once.
    struct Literalplan {
        const Struktur* struktur = nullptr;
        const std::string* name = nullptr;
        std::vector<const std::string*> felder;
    };

    struct Sicht;
    void vorbereiten();
    void aufloesen(Knoten& k, Sicht& sicht);

    // Literals are answered here; everything else goes to auswertenVoll.
    WertRef auswerten(Knoten& k, bool verschiebend) {
        if (k.art == Knotenart::Ganzzahl || k.art == Knotenart::Kommazahl || k.art == Knotenart::Wahrheitswert)
            return WertRef(static_cast<Wert*>(const_cast<void*>(k.verweisAuf)));
        return auswertenVoll(k, verschiebend);
    }
    WertRef auswertenVoll(Knoten& k, bool verschiebend);
    WertRef rechnen(int op, const Wert* l, const Wert* r, Knoten& k, bool zusammengesetzt);
    WertRef ausfuehren(Knoten& k);
    WertRef blockAusfuehren(Knoten& block);
    WertRef ifAuswerten(Knoten& k, bool verschiebend);
    WertRef matchAuswerten(Knoten& k);
    bool passt(Knoten& muster, const Wert* w);
    WertRef letAusfuehren(Knoten& k);
    WertRef zuweisen(Knoten& k);
    WertRef zurueckkehren(Knoten& k);
    bool schnelleRueckkehr(Knoten& block);
    WertRef whileAusfuehren(Knoten& k);
    WertRef loopAusfuehren(Knoten& k);
    WertRef forAusfuehren(Knoten& k);
    WertRef schleifenEnde();
    void binden(size_t platz, Knoten& k, WertRef wert);
    void zaehlerBinden(size_t platz, Knoten& k, int64_t i);
    bool schleifenSprung();
    void schreibPruefung(Knoten& k, Zelle* z);  // E0384, E0506 before a direct write  // after a body: true when the loop must end

    Zelle* zelleVon(Knoten& name);
    const Wert* schnell(Knoten& k);
    const Wert* schnellZugriff(Knoten& k);
    const Wert* elementFeldLesen(Knoten& k);
    const Wert* elementIndex(const Knoten& index);
    struct Zahl {
        bool ganz = true;
        int64_t g = 0;
        double k = 0.0;
    };
    bool schnellRechnen(Knoten& k, Zahl& z);
    int zweiBlaetter(Knoten& k, Zahl& z);
    bool blattZahl(Knoten& k, Zahl& z);
    const Wert* schnellElement(Knoten& k);
    const Wert* schnellesElementVon(const Wert* b, Knoten& index);
    int schnelleBedingung(Knoten& k);
    int schnelleLogik(Knoten& k);
    WertRef* schnellPlatz(Knoten& k, Zelle*& wurzel, bool& durchVerweis);
    bool imPlatzRechnen(int op, Wert* alt, const Wert* r);
    WertRef nameLesen(Knoten& k, bool verschiebend);
    WertRef ausleihen(Knoten& k);
    Ort ortAufloesen(Knoten& k);
    WertRef* zielPlatz(Zelle* z, Knoten& k);
    const Wert* zielwert(const Wert* w, Knoten& k);

    WertRef verknuepfen(int op, const Wert* l, const Wert* r, Knoten& k, bool zusammengesetzt);
    WertRef einstellig(Knoten& k);
    WertRef zweistellig(Knoten& k);
    WertRef textLiteral(Knoten& k);
    WertRef dereferenzieren(Knoten& k);
    [[noreturn]] void bereichFehler(Knoten& k);
    WertRef logisch(Knoten& k);
    WertRef indexLesen(Knoten& k);
    WertRef feldLesen(Knoten& k);
    WertRef umwandeln(Knoten& k);

    WertRef aufruf(Knoten& k);
    WertRef funktionAufrufen(Knoten& k, const Funktion& f);
    WertRef rahmenAusfuehren(const Funktion& f, size_t neueBasis);
    WertRef kernVersuchen(const Funktion& f, size_t neueBasis);
    WertRef schleifeAusfuehren(Knoten& k);
    WertRef schleifeMitKern(Knoten& k);
    KernGrenzen kernGrenzen();
    bool kernSchleifeVersuchen(Knoten& k, WertRef& ergebnis);
    WertRef tauschen(Knoten& k);
    WertRef vecMakro(Knoten& k);
    WertRef strukturliteral(Knoten& k);

    WertRef methode(Knoten& k);
    WertRef veraendernd(Knoten& k);
    WertRef lesend(Knoten& k);
    WertRef zahlMethode(Knoten& k, const Wert* w);

    WertRef makro(Knoten& k);
    void ausgabeAbgeben();

    Programm programm_;
    Namen namen_;
    std::deque<Literalplan> literalplaene_;
    std::vector<WertRef> literale_;  // cached values of number and bool literals

    std::vector<ZelleRef> stapel_;  // the slots of every active call, innermost last
    size_t basis_ = 0;              // first slot of the current call
    size_t oben_ = 0;               // one past the current call's last slot
    Sprung sprung_ = Sprung::Keiner;
    WertRef rueckgabe_;  // the value a pending `return` carries
    int32_t tiefe_ = 0;
    const Knoten* anweisung_ = nullptr;  // the statement running now, for memory exhaustion
    const char* stapelGrenze_ = nullptr;
    Rechenkern kern_;
    // Above zero while a call the fast path gave up on runs again through
    // the general evaluator: everything it calls runs there too.
    int32_t kernGesperrt_ = 0;
    std::string ausgabe_;
#ifdef OXLET_SCHRITTGRENZE
    uint64_t schritte_ = 0;
#endif
};
