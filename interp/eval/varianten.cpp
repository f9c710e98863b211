// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tuples and enum variants as values: `(a, b)`, `Some(x)`,
// `Form::Kreis(r)`, `Form::Rechteck { b, h }`, and the methods of Option
// and Result (`unwrap_or`, `is_some`, ...).
#include "eval/deuter.h"

#include "eval/diagnose.h"
#include "front/utf8.h"

const std::string* Deuter::tupelname(size_t i) {
    while (tupelnamen_.size() <= i) tupelnamen_.push_back(namen_.holen(std::to_string(tupelnamen_.size())));
    return tupelnamen_[i];
}

// A tuple, a tuple variant or a tuple struct: its parts, named "0", "1", ...
Wert Deuter::tupelBauen(Schritt& k) {
    Wert w = k.aufrufart == Aufrufart::Tupelstruktur ? strukturwert(k.variante)
             : k.variante                               ? variantenwert(k.variante)
                                                        : strukturwert(nullptr);
    w.inhalt->feldwerte.reserve(k.kinder.size());
    for (size_t i = 0; i < k.kinder.size(); ++i) {
        Wert teil = auswerten(*k.kinder[i], true);
        SPRUNG_PRUEFEN();
        w.inhalt->feldwerte.push_back(Feldwert{tupelname(i), std::move(teil)});
    }
    return w;
}

Wert Deuter::variantenLiteral(Schritt& k) {
    // Values in the order written; fields in the order declared, as Debug shows them.
    std::vector<Wert> werte;
    for (Schritt* kind : k.kinder) {
        werte.push_back(auswerten(*kind, true));
        SPRUNG_PRUEFEN();
    }
    Wert v = variantenwert(k.variante);
    for (const Feld& f : k.variantendecl->felder)
        for (size_t i = 0; i < k.kinder.size(); ++i)
            if (k.kinder[i]->zusatz == f.name) v.inhalt->feldwerte.push_back(Feldwert{namen_.holen(f.name), werte[i]});
    return v;
}

Wert Deuter::optionWert(bool some, Wert inhalt) {
    Wert v = variantenwert(namen_.holen(some ? "Some" : "None"));
    if (some) v.inhalt->feldwerte.push_back(Feldwert{tupelname(0), std::move(inhalt)});
    return v;
}

// The methods on Option and Result that read it, and the lookups of a
// Vec that give an Option. `w` is the receiver, references followed.
Wert Deuter::optionMethode(Schritt& k, const Wert& w) {
    const std::string* name = w.strukturname();
    const bool mitWert = name && (*name == "Some" || *name == "Ok");
    switch (k.methode) {
    case Methode::IsSome:
    case Methode::IsOk: return wahrheitswert(mitWert);
    case Methode::IsNone:
    case Methode::IsErr: return wahrheitswert(!mitWert);
    case Methode::OkOr: {
        // Some(x) becomes Ok(x), None the Err of the value given.
        Wert fehler = auswerten(*k.kind[1], true);
        SPRUNG_PRUEFEN();
        Wert r = variantenwert(namen_.holen(mitWert ? "Ok" : "Err"));
        r.inhalt->feldwerte.push_back(Feldwert{tupelname(0), mitWert ? w.inhalt->feldwerte[0].wert : fehler});
        return r;
    }
    case Methode::UnwrapOr: {
        Wert ersatz = auswerten(*k.kind[1], true);
        SPRUNG_PRUEFEN();
        return mitWert ? w.inhalt->feldwerte[0].wert : ersatz;
    }
    case Methode::Get:
    case Methode::First:
    case Methode::Last: {
        // A reference to the element, as `&v[i]` is.
        const Elemente& e = w.elemente();
        int64_t i = k.methode == Methode::First ? 0 : int64_t(e.size()) - 1;
        if (k.methode == Methode::Get) {
            Wert stelle = auswerten(*k.kind[1], false);
            SPRUNG_PRUEFEN();
            i = zielwert(stelle, k).zahl();
        }
        if (i < 0 || uint64_t(i) >= e.size()) return optionWert(false, Wert());
        ZelleRef zelle = neueZelle(Wert());
        zelle->behaelter = w;
        zelle->stelle = int32_t(i);
        return optionWert(true, verweis(std::move(zelle), false));
    }
    case Methode::Find: {
        // The byte position of the first match, as Rust counts in a str.
        std::string puffer;
        Wert halt;
        const std::string* gesucht = textLesen(*k.kind[1], k, puffer, halt);
        SPRUNG_PRUEFEN();
        const size_t p = gesucht ? w.text().find(*gesucht) : std::string::npos;
        return p == std::string::npos ? optionWert(false, Wert()) : optionWert(true, ganzzahl(int64_t(p)));
    }
    case Methode::ToDigit: {
        Wert basis = auswerten(*k.kind[1], false);
        SPRUNG_PRUEFEN();
        const int64_t b = zielwert(basis, k).zahl();
        if (b < 2 || b > 36) fehlerAn(k, "panicked: to_digit: invalid radix -- base is too high (maximum 36)");
        size_t i = 0;
        const char32_t c = w.text().empty() ? 0 : utf8::lesen(w.text(), i);
        int64_t ziffer = 99;
        if (c >= '0' && c <= '9') ziffer = c - '0';
        if (c >= 'a' && c <= 'z') ziffer = c - 'a' + 10;
        if (c >= 'A' && c <= 'Z') ziffer = c - 'A' + 10;
        return ziffer < b ? optionWert(true, ganzzahl(ziffer)) : optionWert(false, Wert());
    }
    default: break;
    }
    // checked_add and the rest: None where the operation fails.
    Wert a = auswerten(*k.kind[1], false);
    SPRUNG_PRUEFEN();
    const Operator op = k.methode == Methode::CheckedAdd   ? Operator::Plus
                        : k.methode == Methode::CheckedSub ? Operator::Minus
                        : k.methode == Methode::CheckedMul ? Operator::Mal
                                                           : Operator::Durch;
    int64_t e = 0;
    if (zahlen::ganz(op, w.zahl(), zielwert(a, k).zahl(), k.zahlart, e) != zahlen::Ganzbefund::Gut)
        return optionWert(false, Wert());
    return optionWert(true, ganzzahl(e));
}

// `char::from_u32(n)`: Some(char) for a Unicode scalar value, else None.
Wert Deuter::zeichenAusZahl(Schritt& k) {
    Wert n = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    const int64_t z = zielwert(n, k).zahl();
    if (z < 0 || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) return optionWert(false, Wert());
    std::string t;
    utf8::anhaengen(t, char32_t(z));
    Wert c = text(std::move(t));
    c.zeichen = true;
    return optionWert(true, std::move(c));
}
