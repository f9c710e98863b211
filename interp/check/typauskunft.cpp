// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/typauskunft.h"

#include "check/typpruefung.h"

namespace pruefung {

std::string Typauskunft::von(const Knoten& k) const {
    auto it = typen_.knoten.find(&k);
    if (it == typen_.knoten.end() || typen_.tabelle[it->second].art == Typart::Fehler) return "";
    return typen_.anzeigen(it->second);
}

std::string Typauskunft::parameter(const Parameter& p) const {
    auto it = typen_.parameter.find(&p);
    return it == typen_.parameter.end() ? typText(p.typ) : typen_.anzeigen(it->second);
}

std::string Typauskunft::feld(const std::string& struktur, const std::string& feld) const {
    auto it = programm_.strukturen.find(struktur);
    if (it == programm_.strukturen.end()) return "";
    for (const auto& f : it->second.felder)
        if (f.name == feld) return typText(f.typ);
    return "";
}

bool Typauskunft::istKopierbar(const std::string& typ) const {
    if (nachText_.empty())
        for (TypId t = 0; t < TypId(typen_.tabelle.groesse()); ++t)
            if (typen_.tabelle[t].art != Typart::Variable) nachText_.emplace(typen_.anzeigen(t), t);
    auto it = nachText_.find(typ);
    // A type not known (also "") never causes a move error.
    return it == nachText_.end() || typen_.istCopy(it->second);
}

bool Typauskunft::kannVerweisTragen(const std::string& typ) {
    return typ.empty() || typ.find('&') != std::string::npos;
}

std::string Typauskunft::ziel(const std::string& typ) {
    if (istVeraenderlicherVerweis(typ)) return typ.substr(5);
    if (istVerweis(typ)) return typ.substr(1);
    return typ;
}

std::string Typauskunft::element(const std::string& typ) {
    if (typ.compare(0, 4, "Vec<") != 0 || typ.back() != '>') return "";
    return typ.substr(4, typ.size() - 5);
}

}  // namespace pruefung
