// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/typschaetzung.h"

#include "check/typpruefung.h"
#include "eval/zahlenregeln.h"

namespace pruefung {

namespace {

// Exact matches only, including `()`. These are the texts whose values are always copied and carry
// no loans.
bool istZahlOderWahrheitswert(const std::string& t) {
    static const char* const arten[] = {"i8",  "i16", "i32", "i64", "i128", "isize", "u8",  "u16",
                                        "u32", "u64", "u128", "usize", "f32",  "f64",   "bool", "char",
                                        "()"};
    for (const char* a : arten)
        if (t == a) return true;
    return false;
}

}  // namespace

std::string Typschaetzung::ausTabelle(const Knoten& k) const {
    // Without the checker's table every lookup is "", so `ausdruck` falls back to its own
    // estimate.
    if (!typen_) return "";
    auto it = typen_->knoten.find(&k);
    // The error type is shown as "", which means not known.
    if (it == typen_->knoten.end() || typen_->tabelle[it->second].art == Typart::Fehler) return "";
    return typen_->anzeigen(it->second);
}

std::string Typschaetzung::parametertyp(const Parameter& p) const {
    if (typen_) {
        auto it = typen_->parameter.find(&p);
        if (it != typen_->parameter.end()) return typen_->anzeigen(it->second);
    }
    // The fallback is the parameter's written type, as `typText` renders it.
    return parameter(p);
}

// Only the table knows what a `let` or `for` binds, so without it this is always "".
std::string Typschaetzung::gebunden(const Knoten& k) const { return ausTabelle(k); }

bool Typschaetzung::istKopierbar(const std::string& typ) const {
    // Unknown ("") counts as copyable, so it never causes a move error.
    if (typ.empty() || istZahlOderWahrheitswert(typ)) return true;
    // For example, `Option<i32>` (11 characters) gives `substr(7, 3)` = `i32`. An Option is
    // copyable exactly when its content is.
    if (typ.compare(0, 7, "Option<") == 0) return istKopierbar(typ.substr(7, typ.size() - 8));
    // `&mut T` is tested before `&T`, because both start with `&` and only shared references are
    // copied.
    if (istVeraenderlicherVerweis(typ)) return false;
    if (istVerweis(typ)) return true;
    if (typ == "String" || typ.compare(0, 4, "Vec<") == 0) return false;
    // The program's structs have no `Copy`; a name not known stays unknown.
    return programm_.strukturen.count(typ) == 0;
}

bool Typschaetzung::kannVerweisTragen(const std::string& typ) {
    // `<>` is the text this estimate gives `Vec::new()`, whose element is not known yet, so such a
    // vector may hold references.
    return typ.empty() || typ.find('&') != std::string::npos || typ.find("<>") != std::string::npos;
}

std::string Typschaetzung::ziel(const std::string& typ) {
    if (istVeraenderlicherVerweis(typ)) return typ.substr(5);
    if (istVerweis(typ)) return typ.substr(1);
    return typ;
}

std::string Typschaetzung::element(const std::string& typ) {
    // Only vectors are handled here. `Vec<>` gives `substr(4, 0)` = "", which means not known.
    if (typ.compare(0, 4, "Vec<") != 0 || typ.back() != '>') return "";
    return typ.substr(4, typ.size() - 5);
}

std::string Typschaetzung::feld(const std::string& struktur, const std::string& feld) const {
    // Only the program's structs are looked up here; tuple element texts are not taken apart.
    auto it = programm_.strukturen.find(struktur);
    if (it == programm_.strukturen.end()) return "";
    for (const auto& f : it->second.felder)
        if (f.name == feld) return typText(f.typ);
    return "";
}

std::string Typschaetzung::rueckgabe(const std::string& funktion) const {
    auto it = programm_.funktionen.find(funktion);
    // A function that is not in the program, such as a built-in path, gives "".
    return it == programm_.funktionen.end() ? std::string() : rueckgabe(it->second);
}

std::string Typschaetzung::ausdruck(const Knoten& k,
                                    const std::function<std::string(const std::string&)>& variable) const {
    // The checker's answer, when there is one, takes precedence over every rule below.
    std::string bekannt = ausTabelle(k);
    if (!bekannt.empty()) return bekannt;
    auto kind = [&](size_t i) { return i < k.kinder.size() ? ausdruck(*k.kinder[i], variable) : std::string(); };
    auto ohneVerweise = [](std::string t) {
        while (istVerweis(t)) t = ziel(t);
        return t;
    };
    switch (k.art) {
    // Unsuffixed literals get the same defaults the checker gives them: `i32` and `f64`.
    case Knotenart::Ganzzahl: return "i32";
    case Knotenart::Kommazahl: return "f64";
    case Knotenart::Wahrheitswert: return "bool";
    case Knotenart::Zeichenkette: return "&str";
    case Knotenart::Name: return variable(k.text);
    case Knotenart::Aufruf:
        if (k.text == "String::from" || k.text == "String::new") return "String";
        // `Vec<>` marks a vector whose element is not yet known; see `kannVerweisTragen`.
        if (k.text == "Vec::new" || k.text == "Vec::with_capacity") return "Vec<>";
        return rueckgabe(k.text);
    case Knotenart::Methodenaufruf: {
        const std::string& m = k.text;
        std::string empfaenger = kind(0);
        std::string wert = ohneVerweise(empfaenger);
        if (m == "clone" || m == "to_vec") return wert;
        if (m == "to_string") return "String";
        if (m == "len") return "usize";
        if (m == "is_empty" || m == "is_nan") return "bool";
        if (m == "pop" || m == "sum") return element(wert);
        // The result is a reference to the receiver's value type, such as `&Vec<i32>`. It is not
        // an iterator text.
        if (m == "iter" || m == "as_slice") return "&" + wert;
        if (m == "as_str") return "&str";
        // The receiver's text is kept as it is, references included.
        if (m == "into_iter") return empfaenger;
        if (m == "push" || m == "push_str" || m == "clear" || m == "swap" || m == "sort" || m == "insert" ||
            m == "truncate")
            return "()";
        if (m == "remove") return element(wert);
        // The numeric methods keep their receiver's type.
        return istZahlOderWahrheitswert(wert) ? wert : std::string();
    }
    // Only vector texts yield an element here. Indexing anything else gives "".
    case Knotenart::Index: return element(ohneVerweise(kind(0)));
    case Knotenart::Feldzugriff: return feld(ohneVerweise(kind(0)), k.text);
    // `!` is taken as a boolean operator. Any other unary operator keeps its operand's type
    // without references.
    case Knotenart::Einstellig: return k.op == Operator::Nicht ? std::string("bool") : ohneVerweise(kind(0));
    case Knotenart::Zweistellig:
        // Comparisons, `&&` and `||` give `bool`. Arithmetic takes its left operand's type.
        if (zahlen::istVergleich(k.op) || k.op == Operator::Und || k.op == Operator::Oder) return "bool";
        return ohneVerweise(kind(0));
    case Knotenart::Ausleihe: {
        std::string t = kind(0);
        // With an unknown operand, the result is just "&" or "&mut ", which still counts as a
        // reference.
        return (k.mut ? "&mut " : "&") + t;
    }
    // A dereference strips exactly one level of reference.
    case Knotenart::Aufloesung: return ziel(kind(0));
    case Knotenart::Block: {
        if (k.kinder.empty()) return "()";
        const Knoten& letzte = *k.kinder.back();
        // A block's value is its last statement only when that statement is an expression without
        // a semicolon. Otherwise the block has type `()`.
        if (letzte.art == Knotenart::Ausdrucksanweisung && letzte.ohneSemikolon && !letzte.kinder.empty())
            return ausdruck(*letzte.kinder[0], variable);
        return "()";
    }
    // Only one child is consulted: child 1 for `if`, child 2 for `match`.
    case Knotenart::If: return kind(1);
    case Knotenart::Match: return kind(2);
    // A cast's node text is the target type, for example `u8` in `x as u8`.
    case Knotenart::Umwandlung: return k.text;
    // For example, `vec![0; n]` gives `Vec<i32>`, taken from its first child.
    case Knotenart::VecMakro: return "Vec<" + kind(0) + ">";
    case Knotenart::Bereich: return "Range<" + kind(0) + ">";
    case Knotenart::Strukturliteral: return k.text;
    // Every other expression is estimated as `()`. That text is copyable and carries no loans.
    default: return "()";
    }
}

}  // namespace pruefung
