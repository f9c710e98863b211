// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Output and stopping: `println!` and `print!` with their template, written
// through one buffer; `panic!` and `assert!`.
#include <cstdio>

#include "eval/ausgabepuffer.h"
#include "eval/deuter.h"
#include "eval/diagnose.h"
#include "eval/formatieren.h"
#include "front/fehler.h"

Wert Deuter::makro(Schritt& k) {
    if (k.makro == Makroart::Panik) fehlerAn(k, "panicked: der Lauf wurde abgebrochen");
    if (k.makro == Makroart::Assert) {
        if (k.kinder.empty()) fehlerAn(k, "panicked: der Lauf wurde abgebrochen");
        Wert b = auswerten(*k.kind[0], false);
        SPRUNG_PRUEFEN();
        if (b.art != Wertart::Wahrheitswert)
            fehlerAn(k, "error[E0308]: `assert!` verlangt `bool`, hier steht `" + typname(b) + "`");
        if (!b.wahr) fehlerAn(k, "panicked: der Lauf wurde abgebrochen");
        return Wert();
    }
    // All values first, so references passed in keep their borrows until
    // the text is written.
    const size_t n = k.kinder.size();
    Wert klein[8];
    std::vector<Wert> gross;
    Wert* werte = klein;
    if (n > 8) {
        gross.resize(n);
        werte = gross.data();
    }
    for (size_t i = 0; i < n; ++i) {
        werte[i] = auswerten(*k.kinder[i], false);
        SPRUNG_PRUEFEN();
        // A reference to an element that has gone panics as reading it would.
        if (werte[i].art == Wertart::Verweis && werte[i].ziel()) zielPlatz(werte[i].ziel(), *k.kinder[i]);
    }
    const std::string& f = k.text;
    std::string aus;
    size_t benutzt = 0;
    for (size_t i = 0; i < f.size();) {
        const char c = f[i];
        if (c == '{') {
            if (i + 1 < f.size() && f[i + 1] == '{') {
                aus += '{';
                i += 2;
                continue;
            }
            const size_t zu = f.find('}', i);
            if (zu == std::string::npos) {
                aus += '{';
                ++i;
                continue;
            }
            if (benutzt >= n) fehlerAn(k, "error: in der Vorlage stehen mehr `{}` als Werte dahinter");
            const size_t doppelpunkt = f.find(':', i + 1);
            if (doppelpunkt != std::string::npos && doppelpunkt < zu)
                formatieren(aus, &werte[benutzt], f.substr(doppelpunkt + 1, zu - doppelpunkt - 1), k);
            else
                formatieren(aus, &werte[benutzt], kKeineFormatangabe, k);
            ++benutzt;
            i = zu + 1;
            continue;
        }
        if (c == '}' && i + 1 < f.size() && f[i + 1] == '}') {
            aus += '}';
            i += 2;
            continue;
        }
        aus += c;
        ++i;
    }
    if (benutzt < n) fehlerAn(k, "error: es stehen mehr Werte da, als die Vorlage `{}` hat");
    const size_t null = aus.find('\0');
    if (null != std::string::npos) aus.resize(null);
    if (!k.zeilenende && aus.empty()) return Wert();
    if (k.zeilenende) aus += '\n';
    if (!ausgabe::anhaengen(aus.data(), aus.size())) fehlerAn(k, ausgabe::fehlermeldung());
    return Wert();
}

void Deuter::ausgabeAbgeben() {
    if (!ausgabe::abgeben()) fehler(0, 0, ausgabe::fehlermeldung());
}
