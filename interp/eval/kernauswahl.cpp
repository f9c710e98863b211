// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/kernauswahl.h"

#include <algorithm>
#include <iterator>

#include "eval/methodencodes.h"
#include "eval/rechenkern.h"

namespace {

// A slot qualifies only inside the fast path's fixed frame, from 0 up to kMaxPlaetze - 1; a
// negative slot fails.
bool platzGeht(int32_t platz) { return platz >= 0 && platz < Rechenkern::kMaxPlaetze; }
bool matchGeht(const Schritt& k, const Kandidaten& c);

// An if needs a condition and a block, with an optional else, so it has 2 or 3 children; an else
// that is itself an If (an else-if chain) is checked recursively, and any other else must be a
// block.
bool wennGeht(const Schritt& k, const Kandidaten& c) {
    if (k.kinder.size() < 2 || k.kinder.size() > 3) return false;
    if (!ausdruckGeht(*k.kind[0], c) || !blockGeht(*k.kind[1], c)) return false;
    if (k.kinder.size() == 2) return true;
    const Schritt& sonst = *k.kind[2];
    return sonst.art == Knotenart::If ? wennGeht(sonst, c) : blockGeht(sonst, c);
}

// A Block node counts as a pattern only when it is the wildcard; an Alternative such as `1 | 2 |
// 3` qualifies only if both sides do, checked recursively; anything else must pass as an
// expression.
bool musterGeht(const Schritt& m, const Kandidaten& c) {
    if (m.bindet) return false;  // binding a name is the general evaluator's
    if (m.art == Knotenart::Block) return m.wildcard;
    if (m.art == Knotenart::Zweistellig && m.op == Operator::Alternative)
        return m.kinder.size() == 2 && musterGeht(*m.kind[0], c) && musterGeht(*m.kind[1], c);
    return ausdruckGeht(m, c);
}

// The children are the scrutinee followed by pattern and arm pairs, so the count must be odd and
// at least 3: 5 children are the scrutinee plus two arms.
bool matchGeht(const Schritt& k, const Kandidaten& c) {
    if (k.kinder.size() < 3 || k.kinder.size() % 2 != 1 || !ausdruckGeht(*k.kind[0], c)) return false;
    for (size_t i = 1; i < k.kinder.size(); i += 2) {
        const Schritt& arm = *k.kinder[i + 1];
        if (!musterGeht(*k.kinder[i], c)) return false;
        if (arm.art == Knotenart::Block ? !blockGeht(arm, c) : !ausdruckGeht(arm, c)) return false;
    }
    return true;
}

}  // namespace

// A node qualifies only if it and all its children qualify; any kind not listed returns false and
// stays on the general evaluator.
bool ausdruckGeht(const Schritt& k, const Kandidaten& c) {
    switch (k.art) {
    case Knotenart::Ganzzahl:
    case Knotenart::Kommazahl:
    case Knotenart::Wahrheitswert: return k.literal != nullptr;
    case Knotenart::Name: return platzGeht(k.platz);
    case Knotenart::Zweistellig:
        // The operator is accepted by its position in the enum, from Plus through Oder.
        return k.kinder.size() == 2 && k.op >= Operator::Plus && k.op <= Operator::Oder &&
               ausdruckGeht(*k.kind[0], c) && ausdruckGeht(*k.kind[1], c);
    case Knotenart::Einstellig:
    case Knotenart::Umwandlung: return k.kinder.size() == 1 && ausdruckGeht(*k.kind[0], c);
    case Knotenart::Aufruf: {
        // Only calls to the program's own functions in the candidate set qualify, and the argument
        // count must equal the parameter count.
        if (k.aufrufart != Aufrufart::Eigene) return false;
        const Funktionsplan* f = k.funktion;
        if (!c.count(f) || k.kinder.size() != f->quelle->parameter.size()) return false;
        for (const auto& argument : k.kinder)
            if (!ausdruckGeht(*argument, c)) return false;
        return true;
    }
    case Knotenart::If: return wennGeht(k, c);
    case Knotenart::Block: return blockGeht(k, c);
    case Knotenart::Match: return matchGeht(k, c);
    default: return false;
    }
}

bool anweisungGeht(const Schritt& k, const Kandidaten& c) {
    switch (k.art) {
    case Knotenart::Let: return k.kinder.size() == 1 && platzGeht(k.platz) && ausdruckGeht(*k.kind[0], c);
    case Knotenart::Zuweisung: {
        static const char* const erlaubt[] = {"=", "+=", "-=", "*=", "/=", "%="};
        if (k.kinder.size() != 2 || std::find(std::begin(erlaubt), std::end(erlaubt), k.text) == std::end(erlaubt))
            return false;
        const Schritt& ziel = *k.kind[0];
        // Only a plain named slot can be assigned to, never a field or an index.
        return ziel.art == Knotenart::Name && platzGeht(ziel.platz) && ausdruckGeht(*k.kind[1], c);
    }
    case Knotenart::Ausdrucksanweisung: return k.kinder.size() == 1 && ausdruckGeht(*k.kind[0], c);
    case Knotenart::While:
        return k.kinder.size() == 2 && ausdruckGeht(*k.kind[0], c) && blockGeht(*k.kind[1], c);
    case Knotenart::Loop: return k.kinder.size() == 1 && blockGeht(*k.kind[0], c);
    case Knotenart::For: {
        // The loop variable needs a slot, and the source must be a range with two ends, as in `for
        // i in 0..n`.
        if (k.kinder.size() != 2 || !platzGeht(k.platz)) return false;
        const Schritt& quelle = *k.kind[0];
        return quelle.art == Knotenart::Bereich && quelle.kinder.size() == 2 && ausdruckGeht(*quelle.kind[0], c) &&
               ausdruckGeht(*quelle.kind[1], c) && blockGeht(*k.kind[1], c);
    }
    case Knotenart::Break:
    case Knotenart::Continue: return k.kinder.empty();
    case Knotenart::Return: return k.kinder.empty() || (k.kinder.size() == 1 && ausdruckGeht(*k.kind[0], c));
    default: return false;
    }
}

bool blockGeht(const Schritt& b, const Kandidaten& c) {
    // A block qualifies only if its slots end within the frame (platzEnde at most kMaxPlaetze) and
    // every statement qualifies, so an empty block passes.
    if (b.art != Knotenart::Block || b.wildcard || b.platzEnde > Rechenkern::kMaxPlaetze) return false;
    for (const auto& anweisung : b.kinder)
        if (!anweisungGeht(*anweisung, c)) return false;
    return true;
}
