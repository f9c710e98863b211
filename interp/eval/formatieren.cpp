// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/formatieren.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "eval/zelle.h"
#include "front/fehler.h"

const std::string kKeineFormatangabe;

void ganzzahlAnzeigen(std::string& aus, int64_t z) {
    char puffer[24];
    char* ende = puffer + sizeof puffer;
    char* p = ende;
    uint64_t u = z < 0 ? uint64_t(0) - uint64_t(z) : uint64_t(z);
    do {
        *--p = char('0' + u % 10);
        u /= 10;
    } while (u);
    if (z < 0) *--p = '-';
    aus.append(p, size_t(ende - p));
}

void kommazahlAnzeigen(std::string& aus, double d) {
    if (std::isnan(d)) {
        aus += "nan";
        return;
    }
    if (std::isinf(d)) {
        aus += d < 0 ? "-inf" : "inf";
        return;
    }
    // Whole numbers below 1e15 print as %.15g prints them: digits only.
    if (d == std::trunc(d) && std::fabs(d) < 1e15 && !(d == 0 && std::signbit(d))) {
        ganzzahlAnzeigen(aus, int64_t(d));
        return;
    }
    char puffer[64];
    for (int stellen = 15; stellen <= 17; ++stellen) {
        std::snprintf(puffer, sizeof puffer, "%.*g", stellen, d);
        if (stellen == 17 || std::strtod(puffer, nullptr) == d) break;
    }
    aus += puffer;
}

namespace {

// printf-style %.*f and %e into 256 bytes; NaN shows as "nan" whatever its sign.
void mitPrintf(std::string& aus, const char* form, int genauigkeit, double d) {
    if (std::isnan(d)) {
        aus += "nan";
        return;
    }
    char puffer[256];
    if (genauigkeit >= 0)
        std::snprintf(puffer, sizeof puffer, form, genauigkeit, d);
    else
        std::snprintf(puffer, sizeof puffer, form, d);
    aus += puffer;
}

const Wert* folgen(const Wert* w) {
    while (w && w->art == Wertart::Verweis) {
        Zelle* z = w->ziel();
        w = z ? z->platz() : nullptr;
    }
    return w;
}

}  // namespace

void formatieren(std::string& aus, const Wert* w, const std::string& s, const Schritt& knoten) {
    formatieren(aus, w, s, knoten, 0);
}

void formatieren(std::string& aus, const Wert* w, const std::string& s, const Schritt& knoten, int tiefe) {
    // Values nested deeper than this are refused instead of overflowing the stack.
    if (tiefe > 10000) throw ZuTiefVerschachtelt{};
    w = folgen(w);
    if (!w) {
        aus += "()";
        return;
    }
    if (s.size() > 1 && s[0] == '.') {
        if (w->art == Wertart::Kommazahl) {
            int p = 0;
            for (size_t i = 1; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
                if (p < 100000) p = p * 10 + (s[i] - '0');
            mitPrintf(aus, "%.*f", p, w->kommazahl_);
            return;
        }
        if (w->art == Wertart::Ganzzahl)
            fehler(knoten.zeile, knoten.spalte,
                   "error[E0277]: `{:" + s + "}` gibt es nur für Kommazahlen -- eine Ganzzahl hat keine Nachkommastellen");
    }
    if (!s.empty() && (s.back() == 'e' || s.back() == 'E')) {
        double d = w->art == Wertart::Kommazahl ? w->kommazahl_ : double(w->zahl());
        mitPrintf(aus, "%e", -1, d);
        return;
    }
    switch (w->art) {
    case Wertart::Ganzzahl: ganzzahlAnzeigen(aus, w->zahl_); return;
    case Wertart::Kommazahl: kommazahlAnzeigen(aus, w->kommazahl_); return;
    case Wertart::Wahrheitswert: aus += w->wahr ? "true" : "false"; return;
    case Wertart::Text: aus += w->text(); return;
    case Wertart::Vec: {
        aus += '[';
        bool erstes = true;
        for (const Wert& e : w->elemente()) {
            if (!erstes) aus += ", ";
            erstes = false;
            formatieren(aus, &e, s, knoten, tiefe + 1);
        }
        aus += ']';
        return;
    }
    case Wertart::Strukturwert: {
        if (w->strukturname()) aus += *w->strukturname();
        aus += " { ";
        bool erstes = true;
        for (const Feldwert& f : w->inhalt->feldwerte) {
            if (!erstes) aus += ", ";
            erstes = false;
            aus += *f.name;
            aus += ": ";
            formatieren(aus, &f.wert, s, knoten, tiefe + 1);
        }
        aus += " }";
        return;
    }
    case Wertart::Einheit:
    case Wertart::Verweis: aus += "()"; return;
    }
}
