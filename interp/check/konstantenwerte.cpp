// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// `const` items: each value has its written type, and an integer constant's
// value is known before the run, as an array's length needs it.
#include <algorithm>
#include <cstdint>

#include "check/pruefer.h"
#include "check/typfehler.h"

void Pruefer::konstantenTypenPruefen() {
    std::vector<const Konstante*> reihe;
    for (const auto& [name, c] : programm_.konstanten) reihe.push_back(&c);
    std::sort(reihe.begin(), reihe.end(), [](const Konstante* a, const Konstante* b) { return a->zeile < b->zeile; });
    for (const Konstante* c : reihe) {
        const TypId typ = typAus(c->typ);
        angleichen(typ, ausdruck(*c->wert, typ), *c->wert);
        funktionAbschliessen();
    }
}

bool Pruefer::konstantenwert(const std::string& name, int64_t& wert) {
    auto c = programm_.konstanten.find(name);
    return c != programm_.konstanten.end() && ganzzahlwert(*c->second.wert, wert, 0);
}

bool Pruefer::ganzzahlwert(const Knoten& k, int64_t& wert, int tiefe) {
    // Constants that name each other in a circle have no value.
    if (tiefe > 64) return false;
    switch (k.art) {
    case Knotenart::Ganzzahl: wert = k.zahl; return true;
    case Knotenart::Name: {
        auto c = programm_.konstanten.find(k.text);
        return c != programm_.konstanten.end() && ganzzahlwert(*c->second.wert, wert, tiefe + 1);
    }
    case Knotenart::Zweistellig: {
        int64_t a = 0, b = 0;
        if (!ganzzahlwert(*k.kinder[0], a, tiefe + 1) || !ganzzahlwert(*k.kinder[1], b, tiefe + 1)) return false;
        switch (k.op) {
        case Operator::Plus: return !__builtin_add_overflow(a, b, &wert);
        case Operator::Minus: return !__builtin_sub_overflow(a, b, &wert);
        case Operator::Mal: return !__builtin_mul_overflow(a, b, &wert);
        case Operator::Durch: return b != 0 && !(b == -1 && a == INT64_MIN) && (wert = a / b, true);
        case Operator::Rest: return b != 0 && !(b == -1 && a == INT64_MIN) && (wert = a % b, true);
        default: return false;
        }
    }
    default: return false;
    }
}
