// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Calls: functions of the program (E0061 argument count, the recursion
// limit, the call frame), the built-ins `String::from`, `Vec::new` and
// `std::mem::swap`, and the constructors `vec![..]` and struct literals
// (E0422, E0063).
#include "eval/deuter.h"

#include <algorithm>
#include <cstdio>

#include "eval/diagnose.h"
#include "eval/formatieren.h"
#include "eval/grenzen.h"

namespace {

// Never returns. `snprintf` truncates into the 200-byte buffer, and the message reads like "`f`
// nimmt 2 Argumente, hier stehen 3".
[[noreturn]] __attribute__((noinline, cold)) void anzahlFehler(const Schritt& k, size_t n) {
    char puffer[200];
    std::snprintf(puffer, sizeof puffer, "error[E0061]: `%s` nimmt %d Argumente, hier stehen %d", k.text.c_str(),
                  int(n), int(k.kinder.size()));
    fehlerAn(k, puffer);
}

[[noreturn]] __attribute__((noinline, cold)) void rekursionsFehler(const Schritt& k) { fehlerAn(k, kRekursion); }

}  // namespace

// Dispatches on the call kind already stored on the step. `String::from()` with no argument gives
// an empty string, and enum variants and tuple structs are both built by `tupelBauen`.
Wert Deuter::aufruf(Schritt& k) {
    switch (k.aufrufart) {
    case Aufrufart::StringNeu: {
        if (k.kinder.empty()) return text(std::string());
        Wert w = auswerten(*k.kind[0], false);
        SPRUNG_PRUEFEN();
        return text(zielwert(w, k).text());
    }
    case Aufrufart::VecNeu: return leererVec(k.ablage);
    case Aufrufart::Variante:
    case Aufrufart::Tupelstruktur: return tupelBauen(k);
    case Aufrufart::ZeichenAusZahl: return zeichenAusZahl(k);
    case Aufrufart::Tausch: return tauschen(k);
    case Aufrufart::Eigene: return funktionAufrufen(k, *k.funktion);
    // The handles carry nothing: their methods (eingabe.cpp) need no state.
    case Aufrufart::Standardeingabe:
    case Aufrufart::Standardausgabe: return einheit();
    // Any call kind not handled above is reported as an unknown function.
    default: fehlerAn(k, "error[E0425]: die Funktion `" + k.text + "` gibt es nicht");
    }
}

// Checks the argument count first, then the recursion limit, which is hit either by the depth
// counter or by a native frame address below `stapelGrenze_`. The arguments are evaluated while
// `rahmen_` is still the caller's frame, and the callee's frame becomes current only after all are
// bound.
Wert Deuter::funktionAufrufen(Schritt& k, const Funktionsplan& f) {
    const size_t n = f.parameterzahl;
    if (k.kinder.size() != n) anzahlFehler(k, n);
    if (tiefe_ >= kMaxTiefe || static_cast<const char*>(__builtin_frame_address(0)) < stapelGrenze_)
        rekursionsFehler(k);
    // The callee's frame is made at once and each argument is bound as soon
    // as it is evaluated: the callee's variables cannot be seen before its
    // body runs.
    const Rahmenstapel::Stand stand = stapel_.stand();
    Wert* rahmen = stapel_.anlegen(size_t(f.plaetze));
    for (size_t i = 0; i < n; ++i) {
        // For a method call, the first parameter is filled from the receiver.
        Wert a = i == 0 && k.empfang != Empfang::Keiner ? empfaengerAuswerten(k) : auswerten(*k.kinder[i], true);
        // A jump inside an argument clears the parameters bound so far and releases the frame.
        // `sprung_` stays set for the caller.
        if (sprung_ != Sprung::Keiner) {
            for (size_t j = 0; j < i; ++j) rahmen[j] = Wert();
            stapel_.zurueck(stand);
            return Wert();
        }
        // An empty `parameterInZelle` means no parameter lives in a cell.
        const bool inZelle = !f.parameterInZelle.empty() && f.parameterInZelle[i];
        (inZelle ? neueVariablenzelle(rahmen[i]) : rahmen[i]) = std::move(a);
    }
    ++tiefe_;
    Wert* const alterRahmen = rahmen_;
    rahmen_ = rahmen;
    Wert ergebnis = blockAusfuehren(*f.rumpf);
    rahmen_ = alterRahmen;
    --tiefe_;
    // A `return` ends here and does not travel past the call; other jump kinds stay set.
    if (sprung_ == Sprung::Rueckkehr) {
        sprung_ = Sprung::Keiner;
        ergebnis = std::move(rueckgabe_);
    }
    // The body's blocks have emptied their slots; the parameters go last.
    for (size_t i = 0; i < n; ++i) rahmen[i] = Wert();
    stapel_.zurueck(stand);
    return ergebnis;
}

// Both arguments must be mutable references with a target. The two places are swapped, and each
// target is written back, as `ortZuweisen` does after an assignment.
Wert Deuter::tauschen(Schritt& k) {
    if (k.kinder.size() != 2) fehlerAn(k, "error: `swap` nimmt zwei `&mut`");
    Wert a = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    Wert b = auswerten(*k.kind[1], false);
    SPRUNG_PRUEFEN();
    auto tauglich = [](const Wert& w) { return w.art == Wertart::Verweis && w.veraenderlich && w.ziel(); };
    if (!tauglich(a) || !tauglich(b))
        fehlerAn(k, "error[E0308]: `swap` verlangt zwei veränderliche Ausleihen: `std::mem::swap(&mut a, &mut b)`");
    Wert* pa = zielPlatz(a.ziel(), k);
    Wert* pb = zielPlatz(b.ziel(), k);
    std::swap(*pa, *pb);
    a.ziel()->zurueckschreiben();
    b.ziel()->zurueckschreiben();
    return Wert();
}

// In `vec![x; n]`, `x` is evaluated once and copied `n` times, and `n` must be an integer. `n`
// above `kMaxElemente` is an error, while zero or a negative `n` gives an empty Vec.
Wert Deuter::vecMakro(Schritt& k) {
    Wert v = leererVec(k.ablage);
    Elemente& elemente = v.inhalt->elemente;
    if (k.mitAnzahl) {
        Wert x = auswerten(*k.kind[0], false);
        SPRUNG_PRUEFEN();
        Wert n = auswerten(*k.kind[1], false);
        SPRUNG_PRUEFEN();
        if (n.art != Wertart::Ganzzahl) fehlerAn(k, "error[E0308]: die Anzahl in `vec![x; n]` ist eine Ganzzahl");
        if (n.zahl_ > kMaxElemente) {
            std::string m = "error: `vec![x; n]` mit n = ";
            ganzzahlAnzeigen(m, n.zahl_);
            m += " ist zu groß -- mehr als ";
            ganzzahlAnzeigen(m, kMaxElemente);
            m += " Elemente passen nicht in den Speicher";
            fehlerAn(k, m);
        }
        if (n.zahl_ > 0) elemente.fuellen(size_t(n.zahl_), x);
        return v;
    }
    // The list form evaluates the elements in order, and any jump stops it midway.
    elemente.reservieren(k.kinder.size());
    for (auto& kind : k.kinder) {
        Wert e = auswerten(*kind, true);
        SPRUNG_PRUEFEN();
        elemente.anhaengen(std::move(e));
    }
    return v;
}

// Any count mismatch, too many values included, is reported as E0063.
Wert Deuter::strukturliteral(Schritt& k) {
    if (k.variante) return variantenLiteral(k);
    const Literalplan& plan = *k.strukturplan;
    if (!plan.struktur) fehlerAn(k, "error[E0422]: die Struktur `" + k.text + "` ist nicht erklärt");
    if (k.kinder.size() != plan.struktur->felder.size())
        fehlerAn(k, "error[E0063]: der Struktur `" + k.text + "` fehlen Felder -- in Rust wird jedes einzelne gesetzt");
    Wert s = strukturwert(plan.name);
    auto& felder = s.inhalt->feldwerte;
    // A slot whose name is null has not been filled yet.
    felder.resize(k.kinder.size(), Feldwert{nullptr, Wert()});
    // The values run in the literal's order and land in the declaration's.
    for (size_t i = 0; i < k.kinder.size(); ++i) {
        Wert w = auswerten(*k.kinder[i], true);
        SPRUNG_PRUEFEN();
        // The value is placed at the declaration's slot. For `struct P { x, y }`, the literal `P {
        // y: 1, x: 2 }` has `stellen` [1, 0]. A repeated field finds its slot filled and is
        // reported as E0560, as an unknown field is.
        const int32_t stelle = plan.stellen[i];
        if (stelle < 0 || felder[size_t(stelle)].name)
            fehlerAn(*k.kinder[i], "error[E0560]: die Struktur `" + k.text + "` hat kein Feld `" + *plan.felder[i] + "`");
        felder[size_t(stelle)] = Feldwert{plan.felder[i], std::move(w)};
    }
    return s;
}
