// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The macros: each placeholder of `println!`/`print!` needs its value's type
// to be Display (`{}`) or Debug (`{:?}`) (E0277); `assert!` wants a `bool`
// (E0308); `panic!` never returns.
#include "check/merkmale.h"
#include "check/pruefer.h"
#include "check/typfehler.h"

namespace {

// Per placeholder of the template, in order: whether it asks for Debug.
std::vector<bool> platzhalter(const std::string& vorlage) {
    std::vector<bool> debug;
    for (size_t i = 0; i < vorlage.size(); ++i) {
        if (vorlage[i] != '{') continue;
        if (i + 1 < vorlage.size() && vorlage[i + 1] == '{') {
            ++i;
            continue;
        }
        const size_t zu = vorlage.find('}', i);
        if (zu == std::string::npos) break;
        const size_t doppelpunkt = vorlage.find(':', i);
        debug.push_back(doppelpunkt < zu && vorlage.find('?', doppelpunkt) < zu);
        i = zu;
    }
    return debug;
}

}  // namespace

TypId Pruefer::makro(const Knoten& k) {
    if (k.makro == Makroart::Panik) {
        for (const KnotenZeiger& a : k.kinder) ausdruck(*a);
        return tabelle_.nie();
    }
    if (k.makro == Makroart::Assert) {
        for (size_t i = 0; i < k.kinder.size(); ++i) {
            const TypId t = ausdruck(*k.kinder[i], i == 0 ? tabelle_.boolTyp() : -1);
            if (i == 0 && !vereinigen(tabelle_.boolTyp(), t))
                typfehler::melden(*k.kinder[0], "E0308", "`assert!` verlangt `bool`, hier steht `" + zeigen(t) + "`");
        }
        return tabelle_.einheit();
    }
    const std::vector<bool> debug = platzhalter(k.text);
    for (size_t i = 0; i < k.kinder.size(); ++i) {
        const Knoten& a = *k.kinder[i];
        const TypId t = ausdruck(a);
        if (i >= debug.size()) continue;
        const Merkmal m = debug[i] ? Merkmal::Debug : Merkmal::Display;
        if (hatMerkmal(tabelle_, tief(t), m)) continue;
        std::string meldung = "`" + zeigen(t) + "` lässt sich nicht mit `" + (debug[i] ? "{:?}" : "{}") +
                              "` ausgeben -- es fehlt `" + merkmalName(m) + "`";
        if (!debug[i] && hatMerkmal(tabelle_, tief(t), Merkmal::Debug)) meldung += "; `{:?}` zeigt den Wert";
        typfehler::melden(a, "E0277", meldung);
    }
    return tabelle_.einheit();
}
