// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Lifetimes as far as the language reaches: a struct holds no references
// and a returned reference comes from exactly one reference parameter
// (E0106, both without lifetime parameters), never from a local of the
// function (E0515), and no reference may outlive the block of what it
// borrows (E0597, reported at the borrow, as rustc does).
#include <algorithm>

#include "check/lebendigkeit.h"
#include "check/pruefungen.h"
#include "check/typauskunft.h"

namespace pruefung {

namespace {

// Whether a reference inside the written type has no lifetime named.
bool ohneLebensdauer(const Typausdruck& t) {
    // A reference with no written lifetime answers at once. Any other node, including a reference
    // that names a lifetime, falls through to its arguments.
    if (t.verweis && t.lebensdauer.empty()) return true;
    // The recursion finds elision at any depth. `Vec<&i32>` and `Option<&'a &u8>` are both true,
    // while `&'a i32` is false.
    for (const Typausdruck& a : t.argumente)
        if (ohneLebensdauer(a)) return true;
    return false;
}

// The first lifetime written in the type that its item does not declare.
const Typausdruck* unerklaert(const Typausdruck& t, const std::vector<std::string>& erklaert) {
    // `'static` always passes, so only other names must appear in `erklaert`. The node is tested
    // before its arguments. For `&'a Vec<&'b i32>` with only `'a` declared, the outer node passes
    // and the inner `&'b i32` is returned.
    if (!t.lebensdauer.empty() && t.lebensdauer != "'static" &&
        std::find(erklaert.begin(), erklaert.end(), t.lebensdauer) == erklaert.end())
        return &t;
    for (const Typausdruck& a : t.argumente)
        if (const Typausdruck* u = unerklaert(a, erklaert)) return u;
    return nullptr;
}

void unerklaertMelden(const Typausdruck* t, Befunde& befunde) {
    // Takes the result of `unerklaert` directly, so a null pointer simply reports nothing and
    // callers need no test of their own.
    if (!t) return;
    befunde.melden(t->zeile, t->spalte,
                   "error[E0261]: die Lebensdauer `" + t->lebensdauer + "` ist nicht erklärt -- schreibe sie "
                   "hinter den Namen, etwa `fn f<" + t->lebensdauer + ">(..)` oder `struct S<" + t->lebensdauer +
                   "> {..}`");
}

// The expressions whose value a function returns: its body's tail (through
// `if`, `match` and blocks) and every `return`.
void rueckgaben(const Knoten& k, bool schwanz, std::vector<const Knoten*>& aus) {
    // Only bare names in tail position are recorded. Every other node is still walked, so a
    // `return` nested anywhere, even inside a loop or a call, is found.
    switch (k.art) {
    case Knotenart::Block:
        for (size_t i = 0; i < k.kinder.size(); ++i) {
            const Knoten& a = *k.kinder[i];
            // Only the last statement, written without a semicolon, carries the tail flag on. In
            // `{ a; b }` the name `b` is collected; in `{ a; b; }` nothing is.
            const bool letzte = schwanz && i + 1 == k.kinder.size() && a.art == Knotenart::Ausdrucksanweisung &&
                                a.ohneSemikolon;
            rueckgaben(a, letzte, aus);
        }
        return;
    case Knotenart::Ausdrucksanweisung:
        for (const KnotenZeiger& kind : k.kinder) rueckgaben(*kind, schwanz, aus);
        return;
    case Knotenart::If:
        rueckgaben(*k.kinder[0], false, aus);
        for (size_t i = 1; i < k.kinder.size(); ++i) rueckgaben(*k.kinder[i], schwanz, aus);
        return;
    case Knotenart::Match:
        // Child 0 and every odd index are visited as non-tail; the even indices from 2 on keep the
        // flag. With five children, only 2 and 4 can yield returned names.
        for (size_t i = 0; i < k.kinder.size(); ++i) rueckgaben(*k.kinder[i], schwanz && i % 2 == 0 && i > 0, aus);
        return;
    case Knotenart::Return:
        // Whatever a `return` carries is returned wherever the `return` stands, so the flag is
        // forced to true.
        for (const KnotenZeiger& kind : k.kinder) rueckgaben(*kind, true, aus);
        return;
    case Knotenart::Name:
        if (schwanz) aus.push_back(&k);
        return;
    default:
        // Any other expression hides its names from the tail, so the `x` in `&x` is not collected.
        for (const KnotenZeiger& kind : k.kinder) rueckgaben(*kind, false, aus);
        return;
    }
}

}  // namespace

void lebensdauerParameterPruefen(const Funktion& f, Befunde& befunde) {
    const Typausdruck& r = f.rueckgabetyp;
    // Needs a written return type (its line is not zero) that is a reference naming a lifetime
    // other than `'static`, and a body to search.
    if (!r.zeile || !r.verweis || r.lebensdauer.empty() || r.lebensdauer == "'static" || !f.rumpf) return;
    std::vector<const Knoten*> zurueck;
    rueckgaben(*f.rumpf, true, zurueck);
    for (const Knoten* k : zurueck)
        for (const Parameter& p : f.parameter) {
            // A parameter is reported when its name matches a returned name and its reference
            // lifetime differs. A name returned from two places is reported twice.
            if (p.name != k->text || !p.typ.verweis || p.typ.lebensdauer == r.lebensdauer) continue;
            // For an elided parameter lifetime, the suggestion is built from the reference's
            // target `argumente[0]`. For `fn f<'a>(x: &i32) -> &'a i32 { x }` it proposes `x: &'a
            // i32`.
            if (p.typ.lebensdauer.empty())
                befunde.melden(k->zeile, k->spalte,
                               "error[E0621]: `" + p.name + "` wird mit der Lebensdauer `" + r.lebensdauer +
                                   "` zurückgegeben, aber sein Typ `" + typText(p.typ) + "` nennt sie nicht -- schreibe `" +
                                   p.name + ": &" + r.lebensdauer + " " + typText(p.typ.argumente[0]) + "`");
            else
                befunde.melden(k->zeile, k->spalte,
                               "error: `" + p.name + "` lebt `" + p.typ.lebensdauer + "`, zurückgegeben wird aber `" +
                                   r.lebensdauer + "` verlangt -- Rust weiß nicht, dass `" + p.typ.lebensdauer +
                                   "` lange genug lebt");
        }
}

void rueckgabeVerweisPruefen(const Funktion& f, Befunde& befunde) {
    // Undeclared lifetimes are reported first, for every parameter and the written return type,
    // independently of the elision checks below.
    for (const Parameter& p : f.parameter) unerklaertMelden(unerklaert(p.typ, f.lebensdauern), befunde);
    if (f.rueckgabetyp.zeile) unerklaertMelden(unerklaert(f.rueckgabetyp, f.lebensdauern), befunde);
    const std::string typ = f.rueckgabetyp.zeile ? typText(f.rueckgabetyp) : "";
    // Goes on only when the return type holds a reference without a lifetime. An unwritten return
    // type gives an empty text, and `-> &'a str` returns here.
    if (typ.find('&') == std::string::npos || !ohneLebensdauer(f.rueckgabetyp)) return;
    // A method's reference result borrows from `&self` / `&mut self`.
    if (f.empfang == Empfang::Verweis || f.empfang == Empfang::VeraenderlicherVerweis) return;
    int verweise = 0;
    for (const auto& p : f.parameter)
        if (typText(p.typ).find('&') != std::string::npos) ++verweise;
    // With exactly one reference parameter the returned reference can only come from it, so
    // nothing is reported.
    if (verweise == 1) return;
    const int32_t zeile = f.rueckgabetyp.zeile;
    const int32_t spalte = f.rueckgabetyp.spalte;
    if (verweise == 0)
        befunde.melden(zeile, spalte,
                       "error[E0106]: `" + f.name + "` gibt einen Verweis `" + typ +
                           "` zurück, hat aber keinen Verweis-Parameter, von dem er stammen könnte -- gib den Wert "
                           "selbst zurück (`" + Typauskunft::ziel(typ) + "`)");
    else
        befunde.melden(zeile, spalte,
                       "error[E0106]: `" + f.name + "` gibt einen Verweis `" + typ +
                           "` zurück, und es ist nicht klar, von welchem der Verweis-Parameter er stammt -- Rust "
                           "braucht dafür eine Lebensdauer-Angabe wie `<'a>`");
}

void feldVerweisPruefen(const Struktur& s, Befunde& befunde) {
    for (const auto& f : s.felder) {
        unerklaertMelden(unerklaert(f.typ, s.lebensdauern), befunde);
        const std::string typ = typText(f.typ);
        // `&'a i32` in `struct S<'a>` passes here. An undeclared `&'b i32` was already reported as
        // E0261 and is not reported again, because it names a lifetime.
        if (typ.find('&') == std::string::npos || !ohneLebensdauer(f.typ)) continue;
        befunde.melden(f.typ.zeile, f.typ.spalte,
                       "error[E0106]: das Feld `" + f.name + "` von `" + s.name + "` ist ein Verweis `" + typ +
                           "` -- dafür braucht `" + s.name + "` eine Lebensdauer-Angabe wie `<'a>`; speichere den "
                           "Wert selbst (`" + Typauskunft::ziel(typ) + "`)");
    }
}

void lebensdauern(const Ablauf& a, Befunde& befunde) {
    leihenDurchlaufen(a, [&](const Ereignis& e, const Leihstand& stand) {
        if (e.art == Ereignis::Art::Rueckgabe) {
            // Each source of the returned value is looked up in the holdings before the return. A
            // variable that holds no loans has no entry and is skipped.
            for (int q : e.quellen) {
                auto it = stand.bestand.find(q);
                if (it == stand.bestand.end()) continue;
                for (int nr : it->second) {
                    const Leihe& l = a.leihen[nr];
                    // Loans whose place goes through a dereference are skipped. The first
                    // remaining one names the local whose reference would escape.
                    if (l.ort.hatDeref()) continue;
                    const std::string name = a.variablen[l.ort.variable].name;
                    befunde.melden(e.zeile, e.spalte,
                                   "error[E0515]: hier wird ein Verweis auf `" + name +
                                       "` zurückgegeben, aber `" + name +
                                       "` gehört der Funktion und verschwindet mit ihrem Ende -- gib den Wert "
                                       "selbst zurück");
                    // Leaves the whole event, so one return reports at most one E0515, even when
                    // several sources hold local loans.
                    return;
                }
            }
            return;
        }
        if (e.art != Ereignis::Art::Ende) return;
        // Only loans still alive after the block end, that is, held by a variable live afterwards,
        // can outlive `e.ziel`. Each one that borrows it directly gets its own report.
        for (int nr : stand.lebendeLeihen(true)) {
            const Leihe& l = a.leihen[nr];
            if (l.ort.variable != e.ziel || l.ort.hatDeref()) continue;
            const std::string name = a.variablen[e.ziel].name;
            befunde.melden(l.zeile, l.spalte,
                           "error[E0597]: `" + name + "` lebt nicht lange genug -- der Verweis von hier wird "
                           "noch gebraucht, wenn der Block von `" + name + "` schon zu Ende ist");
        }
    });
}

}  // namespace pruefung
