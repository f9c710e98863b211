// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading input as a Rust beginner does: `io::stdin().read_line(&mut s)`,
// `io::stdin().lines()`, `io::stdout().flush()`, and `s.trim().parse()`
// with `.unwrap()` or `.expect("...")`. Until `Result` exists these chains
// are the only ones: `unwrap` and `expect` hand on the value, and `parse`
// turns a failure into the panic `unwrap` or `expect` would raise.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "eval/ausgabepuffer.h"
#include "eval/deuter.h"
#include "eval/diagnose.h"
#include "eval/formatieren.h"
#include "eval/leerraum.h"
#include "front/zahlarten.h"

namespace {

// Appends one line of standard input with its line break; the number of
// bytes read, 0 at the end of the input.
size_t zeileLesen(std::string& ziel) {
    size_t n = 0;
    for (int c; (c = std::getchar()) != EOF;) {
        ziel += char(c);
        ++n;
        if (c == '\n') break;
    }
    return n;
}

// Rust's `str::parse` for an integer type: an optional sign, then digits
// only. Empty when it succeeds, else the error's Debug form.
std::string ganzzahlParsen(std::string_view s, Zahlart typ, int64_t& wert) {
    const Ganzgrenzen& g = grenzenVon(typ);
    if (s.empty()) return "ParseIntError { kind: Empty }";
    bool negativ = false;
    size_t i = 0;
    if (s[0] == '+' || (s[0] == '-' && g.kleinster < 0)) {
        negativ = s[0] == '-';
        i = 1;
        if (s.size() == 1) return "ParseIntError { kind: InvalidDigit }";
    }
    uint64_t betrag = 0;
    const uint64_t grenze = negativ ? uint64_t(0) - uint64_t(g.kleinster) : uint64_t(g.groesster);
    bool ueberlauf = false;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return "ParseIntError { kind: InvalidDigit }";
        if (!ueberlauf) {
            const uint64_t z = uint64_t(s[i] - '0');
            if (betrag > (grenze - z) / 10)
                ueberlauf = true;
            else
                betrag = betrag * 10 + z;
        }
    }
    if (ueberlauf) return negativ ? "ParseIntError { kind: NegOverflow }" : "ParseIntError { kind: PosOverflow }";
    wert = negativ ? int64_t(uint64_t(0) - betrag) : int64_t(betrag);
    return std::string();
}

// Rust's `str::parse::<f64>`: decimal forms, `inf`, `infinity` and `nan`
// in any case; no hexadecimal and no white space.
std::string kommazahlParsen(std::string_view s, double& wert) {
    if (s.empty()) return "ParseFloatError { kind: Empty }";
    const std::string t(s);
    bool ok = true;
    for (char c : t)
        if (c == 'x' || c == 'X' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '(') ok = false;
    char* ende = nullptr;
    if (ok) wert = std::strtod(t.c_str(), &ende);
    if (!ok || ende != t.c_str() + t.size()) return "ParseFloatError { kind: Invalid }";
    return std::string();
}

}  // namespace

Wert Deuter::eingabeMethode(Schritt& k) {
    // The type check made sure of receivers and arguments: `read_line` and
    // `lines` are called on a Stdin, `flush` on a Stdout, `read_line` gets
    // a `&mut String`.
    Schritt& empfaenger = *k.kind[0];
    if (k.methode == Methode::ReadLine || k.methode == Methode::Lines || k.methode == Methode::Flush) {
        auswerten(empfaenger, false);
        SPRUNG_PRUEFEN();
    }
    switch (k.methode) {
    case Methode::ReadLine: {
        Wert ziel = auswerten(*k.kind[1], false);
        SPRUNG_PRUEFEN();
        Wert text = *zielPlatz(ziel.ziel(), k);
        // Output waiting for the reader (a prompt) goes out first.
        if (!ausgabe::abgeben()) fehlerAn(k, ausgabe::fehlermeldung());
        return ganzzahl(int64_t(zeileLesen(text.inhalt->text)));
    }
    case Methode::Lines: {
        // The whole input at once: the app hands it over before the run.
        Wert v = leererVec();
        std::string zeile;
        while (zeileLesen(zeile) > 0) {
            if (!zeile.empty() && zeile.back() == '\n') zeile.pop_back();
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            v.inhalt->elemente.anhaengen(text(std::move(zeile)));
            zeile.clear();
        }
        return v;
    }
    case Methode::Flush:
        if (!ausgabe::abgeben()) fehlerAn(k, ausgabe::fehlermeldung());
        return einheit();
    case Methode::Unwrap:
    case Methode::Expect: {
        if (empfaenger.art == Knotenart::Methodenaufruf && empfaenger.methode == Methode::Parse) return parseUnwrap(k);
        Wert w = auswerten(empfaenger, false);
        SPRUNG_PRUEFEN();
        Wert meldung;
        if (k.methode == Methode::Expect && k.kinder.size() >= 2) {
            meldung = auswerten(*k.kind[1], false);
            SPRUNG_PRUEFEN();
        }
        if (w.art != Wertart::Variante) return w;
        const std::string& name = *w.inhalt->strukturname;
        if (name == "Some" || name == "Ok") return w.inhalt->feldwerte[0].wert;
        const std::string text = k.methode == Methode::Expect ? zielwert(meldung, k).text() : std::string();
        if (name == "None") {
            if (k.methode == Methode::Expect) fehlerAn(k, "panicked: " + text);
            fehlerAn(k, "panicked: called `Option::unwrap()` on a `None` value");
        }
        const std::string fehler = alsDebug(w.inhalt->feldwerte[0].wert, k);
        if (k.methode == Methode::Expect) fehlerAn(k, "panicked: " + text + ": " + fehler);
        fehlerAn(k, "panicked: called `Result::unwrap()` on an `Err` value: " + fehler);
    }
    case Methode::Parse: return parseErgebnis(k);
    default: break;
    }
    fehlerAn(k, "error[E0599]: die Methode `" + k.text + "` kennt dieser Deuter nicht");
}

// `text.parse()` on its own: `Ok(n)`, or `Err` with the error Rust's
// `ParseIntError` / `ParseFloatError` is, `{ kind: .. }` and all.
Wert Deuter::parseErgebnis(Schritt& k) {
    Wert w = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    const Wert& t = zielwert(w, k);
    std::string fehler;
    Wert ergebnis;
    if (istGanzart(k.zahlart)) {
        int64_t z = 0;
        fehler = ganzzahlParsen(t.text(), k.zahlart, z);
        ergebnis = ganzzahl(z);
    } else {
        double d = 0;
        fehler = kommazahlParsen(t.text(), d);
        ergebnis = kommazahl(k.zahlart == Zahlart::F32 ? double(float(d)) : d);
    }
    if (fehler.empty()) {
        Wert ok = variantenwert(namen_.holen("Ok"));
        ok.inhalt->feldwerte.push_back(Feldwert{tupelname(0), std::move(ergebnis)});
        return ok;
    }
    // "ParseIntError { kind: InvalidDigit }" names the type and the kind.
    const size_t kind = fehler.find("kind: ");
    Wert e = strukturwert(namen_.holen(fehler.substr(0, fehler.find(' '))));
    e.inhalt->feldwerte.push_back(
        Feldwert{namen_.holen("kind"), variantenwert(namen_.holen(fehler.substr(kind + 6, fehler.size() - kind - 8)))});
    Wert err = variantenwert(namen_.holen("Err"));
    err.inhalt->feldwerte.push_back(Feldwert{tupelname(0), std::move(e)});
    return err;
}

// `text.parse().unwrap()` or `.expect("...")`; the type check gave parse
// its number type.
Wert Deuter::parseUnwrap(Schritt& k) {
    Schritt& parse = *k.kind[0];
    Wert w = auswerten(*parse.kind[0], false);
    SPRUNG_PRUEFEN();
    const Wert& t = zielwert(w, parse);
    if (t.art != Wertart::Text) fehlerAn(parse, "error[E0599]: `parse` gibt es an Zeichenketten");
    std::string fehler;
    Wert ergebnis;
    if (istGanzart(parse.zahlart)) {
        int64_t z = 0;
        fehler = ganzzahlParsen(t.text(), parse.zahlart, z);
        if (fehler.empty()) ergebnis = ganzzahl(z);
    } else {
        double d = 0;
        fehler = kommazahlParsen(t.text(), d);
        if (fehler.empty()) ergebnis = kommazahl(parse.zahlart == Zahlart::F32 ? double(float(d)) : d);
    }
    if (fehler.empty()) return ergebnis;
    if (k.methode == Methode::Expect && k.kinder.size() >= 2) {
        Wert meldung = auswerten(*k.kind[1], false);
        SPRUNG_PRUEFEN();
        fehlerAn(k, "panicked: " + zielwert(meldung, k).text() + ": " + fehler);
    }
    fehlerAn(k, "panicked: called `Result::unwrap()` on an `Err` value: " + fehler);
}
