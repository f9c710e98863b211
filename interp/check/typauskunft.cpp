// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/typauskunft.h"

#include "check/typpruefung.h"

namespace pruefung {

std::string Typauskunft::von(const Knoten& k) const {
    auto it = typen_.knoten.find(&k);
    // The error type yields "" too, which callers treat as not known and therefore copyable.
    if (it == typen_.knoten.end() || typen_.tabelle[it->second].art == Typart::Fehler) return "";
    return typen_.anzeigen(it->second);
}

std::string Typauskunft::parameter(const Parameter& p) const {
    auto it = typen_.parameter.find(&p);
    // A parameter the checker never typed falls back to its written type text.
    return it == typen_.parameter.end() ? typText(p.typ) : typen_.anzeigen(it->second);
}

std::string Typauskunft::feld(const std::string& struktur, const std::string& feld) const {
    // Tuple texts begin with `(`, and `feld` is then the decimal index after the dot.
    if (!struktur.empty() && struktur[0] == '(') {
        // `(A, B<C, D>)`: the elements, split at the commas outside brackets.
        size_t gesucht = 0, i = 0, anfang = 1;
        // For example, "10" gives 10. The digits are not checked.
        for (char c : feld) gesucht = gesucht * 10 + size_t(c - '0');
        int tiefe = 0;
        // For `(i32, Vec<(u8, u8)>)` with index 1: the comma at 4 ends element 0, and `anfang`
        // becomes 6. The inner comma sits at depth 2 and is skipped. The last `)` at depth 0
        // returns `Vec<(u8, u8)>`.
        for (size_t p = 1; p < struktur.size(); ++p) {
            const char c = struktur[p];
            if (c == '<' || c == '(') ++tiefe;
            if ((c == '>' || c == ')') && tiefe > 0) {
                --tiefe;
                continue;
            }
            if ((c == ',' || c == ')') && tiefe == 0) {
                if (i++ == gesucht) return struktur.substr(anfang, p - anfang);
                // The `+ 2` skips the ", " that separates elements in the shown text.
                anfang = p + 2;
            }
        }
        // An index past the last element gives "".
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
    // Tuple structs match by position, braced patterns by field name. A braced name that is not
    // found falls through to the variant cases below.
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
    // Otherwise the part is the matched type's own argument. `Some(x)` and `Ok(x)` take argument
    // 0, tuple patterns take element `i`, and `Err(e)` takes argument 1, the Result's error type.
    size_t stelle = i;
    if (v != typen_.varianten.end() && v->second.name == "Err") stelle = 1;
    return stelle < t.argumente.size() ? typen_.anzeigen(t.argumente[stelle]) : "";
}

const Funktion* Typauskunft::methode(const Knoten& k) const { return typen_.methodeVon(k); }

bool Typauskunft::istKopierbar(const std::string& typ) const {
    // The text index is built once, on the first call. Inference variables are left out, and
    // `emplace` keeps the first id for a text that repeats.
    if (nachText_.empty())
        for (TypId t = 0; t < TypId(typen_.tabelle.groesse()); ++t)
            if (typen_.tabelle[t].art != Typart::Variable) nachText_.emplace(typen_.anzeigen(t), t);
    auto it = nachText_.find(typ);
    // A type not known (also "") never causes a move error.
    return it == nachText_.end() || typen_.istCopy(it->second);
}

bool Typauskunft::kannVerweisTragen(const std::string& typ) {
    // Any `&` counts, so `Vec<&str>` may carry loans, and so does "".
    return typ.empty() || typ.find('&') != std::string::npos;
}

std::string Typauskunft::ziel(const std::string& typ) {
    // "&mut " is five characters, so `&mut Punkt` gives `Punkt`. The `&mut` test must come first,
    // since both forms start with `&`.
    if (istVeraenderlicherVerweis(typ)) return typ.substr(5);
    if (istVerweis(typ)) return typ.substr(1);
    return typ;
}

std::string Typauskunft::element(const std::string& typ) {
    if (!typ.empty() && typ[0] == '[' && typ.back() == ']') {
        // `[T; N]` or `[T]`: the element ends at the last `;` outside brackets.
        int tiefe = 0;
        size_t ende = typ.size() - 1;
        // For `[[i32; 2]; 3]`, the `;` at 5 lies at depth 1 and is skipped, while the one at 9 is
        // at depth 0. The result is `substr(1, 8)` = `[i32; 2]`. For `[i32]` no `;` is found, and
        // `ende` stays at the closing bracket.
        for (size_t i = 1; i + 1 < typ.size(); ++i) {
            if (typ[i] == '[' || typ[i] == '<') ++tiefe;
            if (typ[i] == ']' || typ[i] == '>') --tiefe;
            if (typ[i] == ';' && tiefe == 0) ende = i;
        }
        return typ.substr(1, ende - 1);
    }
    if (typ.compare(0, 4, "Vec<") != 0 || typ.back() != '>') return "";
    // `Vec<String>` (11 characters) gives `substr(4, 6)` = `String`.
    return typ.substr(4, typ.size() - 5);
}

bool Typauskunft::istArray(const std::string& typ) {
    // A slice text `[T]` has no `;` at all.
    return !typ.empty() && typ[0] == '[' && typ.back() == ']' && typ.find(';') != std::string::npos;
}

}  // namespace pruefung
