// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// `const` items: each value has its written type, and an integer constant's
// value is known before the run, as an array's length needs it.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "check/pruefer.h"
#include "check/typfehler.h"

void Pruefer::konstantenTypenPruefen() {
    std::vector<const Konstante*> reihe;
    for (const auto& [name, c] : programm_.konstanten) reihe.push_back(&c);
    std::sort(reihe.begin(), reihe.end(), [](const Konstante* a, const Konstante* b) { return a->zeile < b->zeile; });
    for (const Konstante* c : reihe) {
        std::set<std::string> besucht;
        if (kreisVon(c->name, *c->wert, besucht))
            typfehler::meldenAn(c->zeile, c->spalte, "E0391",
                                "der Wert der Konstante `" + c->name + "` hängt von ihr selbst ab");
    }
    for (const Konstante* c : reihe) {
        const TypId typ = typAus(c->typ);
        angleichen(typ, ausdruck(*c->wert, typ), *c->wert);
        funktionAbschliessen();
        // The value is computed before the run: where that fails, the
        // program is refused.
        const Typ& t = tabelle_[typ];
        int64_t wert = 0;
        std::string grund;
        if (t.art == Typart::Ganzzahl && !ganzzahlwert(*c->wert, wert, 0, t.zahl, grund) && !grund.empty())
            typfehler::melden(*c->wert, "E0080",
                                "der Wert der Konstante `" + c->name + "` lässt sich nicht ausrechnen: " + grund);
    }
}

bool Pruefer::kreisVon(const std::string& name, const Knoten& k, std::set<std::string>& besucht) {
    if (k.art == Knotenart::Name) {
        auto c = programm_.konstanten.find(k.text);
        if (c == programm_.konstanten.end()) return false;
        if (k.text == name) return true;
        // Each constant is looked into once: its names were followed then.
        return besucht.insert(k.text).second && kreisVon(name, *c->second.wert, besucht);
    }
    for (const KnotenZeiger& kind : k.kinder)
        if (kreisVon(name, *kind, besucht)) return true;
    return false;
}

bool Pruefer::konstantenwert(const std::string& name, int64_t& wert) {
    auto c = programm_.konstanten.find(name);
    std::string grund;
    return c != programm_.konstanten.end() && ganzzahlwert(*c->second.wert, wert, 0, Zahlart::Keine, grund);
}

bool Pruefer::ganzzahlwert(const Knoten& k, int64_t& wert, int tiefe, Zahlart art, std::string& grund) {
    // Constants that name each other in a circle have no value.
    if (tiefe > 64) return false;
    switch (k.art) {
    case Knotenart::Ganzzahl: wert = k.zahl; return true;
    case Knotenart::Name: {
        auto c = programm_.konstanten.find(k.text);
        if (c == programm_.konstanten.end()) return false;
        // Each constant is computed once per type: constants that use others
        // several times would otherwise cost exponential time.
        const auto schluessel = std::make_pair(k.text, art);
        auto bekannt = konstantenwerte_.find(schluessel);
        if (bekannt == konstantenwerte_.end()) {
            Konstantenwert neu;
            neu.gueltig = ganzzahlwert(*c->second.wert, neu.wert, tiefe + 1, art, neu.grund);
            bekannt = konstantenwerte_.emplace(schluessel, std::move(neu)).first;
        }
        wert = bekannt->second.wert;
        if (grund.empty()) grund = bekannt->second.grund;
        return bekannt->second.gueltig;
    }
    case Knotenart::Zweistellig: {
        int64_t a = 0, b = 0;
        if (!ganzzahlwert(*k.kinder[0], a, tiefe + 1, art, grund) ||
            !ganzzahlwert(*k.kinder[1], b, tiefe + 1, art, grund))
            return false;
        if ((k.op == Operator::Durch || k.op == Operator::Rest) && b == 0) {
            grund = "hier wird durch null geteilt";
            return false;
        }
        bool ueber = false;
        switch (k.op) {
        case Operator::Plus: ueber = __builtin_add_overflow(a, b, &wert); break;
        case Operator::Minus: ueber = __builtin_sub_overflow(a, b, &wert); break;
        case Operator::Mal: ueber = __builtin_mul_overflow(a, b, &wert); break;
        case Operator::Durch: ueber = b == -1 && a == INT64_MIN; wert = ueber ? 0 : a / b; break;
        case Operator::Rest: ueber = b == -1 && a == INT64_MIN; wert = ueber ? 0 : a % b; break;
        default: return false;
        }
        if (art != Zahlart::Keine && istGanzart(art) && !istVorzeichenlos64(art))
            ueber = ueber || wert < kleinsterWert(art) || wert > groessterWert(art);
        if (ueber) grund = "das Ergebnis passt nicht in `" + std::string(zahlartName(art)) + "`";
        return !ueber;
    }
    default: return false;
    }
}
