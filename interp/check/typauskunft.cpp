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
    if (!struktur.empty() && struktur[0] == '(') {
        // `(A, B<C, D>)`: the elements, split at the commas outside brackets.
        size_t gesucht = 0, i = 0, anfang = 1;
        for (char c : feld) gesucht = gesucht * 10 + size_t(c - '0');
        int tiefe = 0;
        for (size_t p = 1; p < struktur.size(); ++p) {
            const char c = struktur[p];
            if (c == '<' || c == '(') ++tiefe;
            if ((c == '>' || c == ')') && tiefe > 0) {
                --tiefe;
                continue;
            }
            if ((c == ',' || c == ')') && tiefe == 0) {
                if (i++ == gesucht) return struktur.substr(anfang, p - anfang);
                anfang = p + 2;
            }
        }
        return "";
    }
    auto it = programm_.strukturen.find(struktur);
    if (it == programm_.strukturen.end()) return "";
    for (const auto& f : it->second.felder)
        if (f.name == feld) return typText(f.typ);
    return "";
}

bool Typauskunft::istVariante(const Knoten& muster) const { return typen_.varianten.count(&muster) > 0; }

std::string Typauskunft::teiltyp(const Knoten& muster, size_t i) const {
    auto it = typen_.knoten.find(&muster);
    if (it == typen_.knoten.end()) return "";
    const Typ& t = typen_.tabelle[it->second];
    auto v = typen_.varianten.find(&muster);
    if (t.art == Typart::Struktur && i < muster.kinder.size()) {
        if (!muster.mitFeldern) return i < t.struktur->felder.size() ? typText(t.struktur->felder[i].typ) : "";
        for (const Feld& f : t.struktur->felder)
            if (f.name == muster.kinder[i]->zusatz) return typText(f.typ);
    }
    if (v != typen_.varianten.end() && v->second.variante) {
        const Variante& decl = *v->second.variante;
        if (muster.mitFeldern) {
            for (const Feld& f : decl.felder)
                if (i < muster.kinder.size() && f.name == muster.kinder[i]->zusatz) return typText(f.typ);
            return "";
        }
        return i < decl.typen.size() ? typText(decl.typen[i]) : "";
    }
    size_t stelle = i;
    if (v != typen_.varianten.end() && v->second.name == "Err") stelle = 1;
    return stelle < t.argumente.size() ? typen_.anzeigen(t.argumente[stelle]) : "";
}

bool Typauskunft::istKopierbar(const std::string& typ) const {
    static const char* const kopierbar[] = {"i8",  "i16", "i32", "i64", "i128", "isize", "u8",  "u16",
                                            "u32", "u64", "u128", "usize", "f32",  "f64",   "bool", "char",
                                            "()",  "str"};
    if (typ.empty()) return true;
    for (const char* k : kopierbar)
        if (typ == k) return true;
    if (istVeraenderlicherVerweis(typ)) return false;
    if (istVerweis(typ)) return true;
    if (typ.compare(0, 7, "Option<") == 0) return istKopierbar(typ.substr(7, typ.size() - 8));
    if (typ == "String" || typ.compare(0, 4, "Vec<") == 0 || typ.compare(0, 5, "Iter<") == 0) return false;
    // Tuples, enums and Results: as the type check's table says.
    if (typ[0] == '(' || typ.compare(0, 7, "Result<") == 0 || programm_.aufzaehlungen.count(typ)) {
        auto it = kopierbar_.find(typ);
        if (it != kopierbar_.end()) return it->second;
        bool kopierbar = true;
        for (size_t i = 0; i < typen_.tabelle.groesse(); ++i) {
            const Typart art = typen_.tabelle[TypId(i)].art;
            if (art != Typart::Tupel && art != Typart::Result && art != Typart::Aufzaehlung) continue;
            if (typen_.anzeigen(TypId(i)) == typ) {
                kopierbar = typen_.istCopy(TypId(i));
                break;
            }
        }
        kopierbar_.emplace(typ, kopierbar);
        return kopierbar;
    }
    // The program's structs have no `Copy`; a name not known stays unknown.
    return programm_.strukturen.count(typ) == 0;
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
