// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The formatting macros: `print!` and `println!` through one output buffer,
// `eprint!` and `eprintln!` to standard error, `format!`, and the panics of
// `panic!`, `assert!`, `assert_eq!` and `assert_ne!` with Rust's messages.
#include <cstdio>

#include "eval/ausgabepuffer.h"
#include "eval/deuter.h"
#include "eval/diagnose.h"
#include "eval/formatieren.h"
#include "front/fehler.h"

std::string Deuter::vorlageFuellen(Schritt& k) {
    const Vorlage& v = *k.vorlage;
    // All values first, so references passed in keep their borrows until
    // the text is written.
    const size_t n = k.kinder.size() - v.erstesKind;
    Wert klein[8];
    std::vector<Wert> gross;
    Wert* werte = klein;
    if (n > 8) {
        gross.resize(n);
        werte = gross.data();
    }
    for (size_t i = 0; i < n; ++i) {
        Schritt& argument = *k.kinder[v.erstesKind + i];
        werte[i] = auswerten(argument, false);
        if (sprung_ != Sprung::Keiner) return std::string();
        // A reference to an element that has gone panics as reading it would.
        if (werte[i].art == Wertart::Verweis && werte[i].ziel()) zielPlatz(werte[i].ziel(), argument);
    }
    // A width or precision taken from an argument is a `usize`.
    auto zahlAus = [&](int32_t argument) {
        const Wert& w = zielwert(werte[argument], k);
        if (w.art != Wertart::Ganzzahl || w.zahl_ < 0)
            fehlerAn(k, "error[E0308]: Breite und Stellenzahl aus einem Argument sind `usize`, hier steht `" +
                            typname(w) + "`");
        if (w.zahl_ > 65535) fehlerAn(k, "panicked: Formatting argument out of range");
        return w.zahl_;
    };
    std::string aus;
    aus.reserve(64);
    aus += v.texte[0];
    for (size_t i = 0; i < v.platzhalter.size(); ++i) {
        const Platzhalter& p = v.platzhalter[i];
        // A value that cannot be formatted so is reported where it stands.
        const Schritt& argument = *k.kinder[v.erstesKind + p.argument];
        if (p.breiteAus < 0 && p.genauigkeitAus < 0) {
            formatieren(aus, &werte[p.argument], p.angabe, argument);
        } else {
            Formatangabe f = p.angabe;
            if (p.breiteAus >= 0) f.breite = zahlAus(p.breiteAus);
            if (p.genauigkeitAus >= 0) f.genauigkeit = zahlAus(p.genauigkeitAus);
            formatieren(aus, &werte[p.argument], f, argument);
        }
        aus += v.texte[i + 1];
    }
    return aus;
}

Wert Deuter::makro(Schritt& k) {
    switch (k.makro) {
    case Makroart::Panik:
    case Makroart::Todo:
    case Makroart::Nichtimplementiert:
    case Makroart::Unerreichbar: {
        const char* grund = k.makro == Makroart::Todo                 ? "not yet implemented"
                            : k.makro == Makroart::Nichtimplementiert ? "not implemented"
                            : k.makro == Makroart::Unerreichbar       ? "internal error: entered unreachable code"
                                                                       : nullptr;
        std::string meldung = k.vorlage ? vorlageFuellen(k) : std::string();
        SPRUNG_PRUEFEN();
        if (grund) meldung = k.vorlage ? grund + (": " + meldung) : grund;
        fehlerAn(k, "panicked: " + (k.vorlage || grund ? meldung : "explicit panic"));
    }
    case Makroart::Assert: {
        Wert b = auswerten(*k.kind[0], false);
        SPRUNG_PRUEFEN();
        const Wert& bedingung = zielwert(b, k);
        if (bedingung.art != Wertart::Wahrheitswert)
            fehlerAn(k, "error[E0308]: `assert!` verlangt `bool`, hier steht `" + typname(bedingung) + "`");
        if (bedingung.wahr) return einheit();
        std::string meldung = k.vorlage ? vorlageFuellen(k) : "assertion failed: " + k.text;
        SPRUNG_PRUEFEN();
        fehlerAn(k, "panicked: " + meldung);
    }
    case Makroart::AssertGleich:
    case Makroart::AssertUngleich: {
        Wert links = auswerten(*k.kind[0], false);
        SPRUNG_PRUEFEN();
        Wert rechts = auswerten(*k.kind[1], false);
        SPRUNG_PRUEFEN();
        const bool gleich = k.makro == Makroart::AssertGleich;
        Wert ergebnis = verknuepfen(gleich ? Operator::Gleich : Operator::Ungleich, links, rechts, k, false);
        SPRUNG_PRUEFEN();
        if (ergebnis.wahr) return einheit();
        std::string meldung = std::string("assertion `left ") + (gleich ? "==" : "!=") + " right` failed";
        if (k.vorlage) {
            meldung += ": " + vorlageFuellen(k);
            SPRUNG_PRUEFEN();
        }
        Formatangabe debug;
        debug.art = Formatart::Debug;
        meldung += "\n  left: ";
        formatieren(meldung, &links, debug, *k.kind[0]);
        meldung += "\n right: ";
        formatieren(meldung, &rechts, debug, *k.kind[1]);
        fehlerAn(k, "panicked: " + meldung);
    }
    case Makroart::Dbg: {
        // rustc names the file as it was given; a learner's is src/main.rs.
        Wert w = auswerten(*k.kind[0], true);
        SPRUNG_PRUEFEN();
        Formatangabe huebsch;
        huebsch.art = Formatart::Debug;
        huebsch.alternativ = true;
        std::string aus = "[src/main.rs:" + std::to_string(k.zeile) + ":" + std::to_string(k.spalte) + "] " + k.text + " = ";
        formatieren(aus, &w, huebsch, *k.kind[0]);
        aus += '\n';
        if (!ausgabe::abgeben()) fehlerAn(k, ausgabe::fehlermeldung());
        std::fwrite(aus.data(), 1, aus.size(), stderr);
        std::fflush(stderr);
        return w;
    }
    case Makroart::Schreiben: {
        Wert ziel = auswerten(*k.kind[0], false);
        SPRUNG_PRUEFEN();
        std::string aus = vorlageFuellen(k);
        SPRUNG_PRUEFEN();
        if (k.zeilenende) aus += '\n';
        const Wert& z = zielwert(ziel, k);
        // A String shares its contents with the variable that holds it.
        if (z.art == Wertart::Text)
            z.inhalt->text += aus;
        else if (!ausgabe::anhaengen(aus.data(), aus.size()))
            fehlerAn(k, ausgabe::fehlermeldung());
        return einheit();  // Ok(())
    }
    case Makroart::Format: {
        std::string s = vorlageFuellen(k);
        SPRUNG_PRUEFEN();
        return text(std::move(s));
    }
    case Makroart::Ausgabe:
    case Makroart::Fehlerausgabe: break;
    }
    std::string aus = vorlageFuellen(k);
    SPRUNG_PRUEFEN();
    if (k.zeilenende) aus += '\n';
    if (aus.empty()) return einheit();
    if (k.makro == Makroart::Fehlerausgabe) {
        // Standard error is unbuffered in Rust; what stands in the output
        // buffer goes first, so the two streams keep their order.
        if (!ausgabe::abgeben()) fehlerAn(k, ausgabe::fehlermeldung());
        std::fwrite(aus.data(), 1, aus.size(), stderr);
        std::fflush(stderr);
        return einheit();
    }
    if (!ausgabe::anhaengen(aus.data(), aus.size())) fehlerAn(k, ausgabe::fehlermeldung());
    return einheit();
}

void Deuter::ausgabeAbgeben() {
    if (!ausgabe::abgeben()) fehler(0, 0, ausgabe::fehlermeldung());
}
