// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/rechenkern.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "eval/kernauswahl.h"
#include "eval/methodencodes.h"
#include "eval/letpruefung.h"
#include "eval/sprung.h"
#include "eval/wert.h"
#include "eval/zahlenregeln.h"

namespace {

using Sorte = Skalar::Sorte;

// Thrown where the fast path gives up; caught in Rechenkern::aufrufen.
struct Aufgeben {};


// The state of one run on the fast path.
struct Lauf {
    // Copies the limits of the caller. `schritte` is a pointer, so the step count is shared with
    // the caller and kept after the run.
    explicit Lauf(const KernGrenzen& g)
        : tiefe(g.tiefe), maxTiefe(g.maxTiefe), stapelGrenze(g.stapelGrenze), schritte(g.schritte),
          maxSchritte(g.maxSchritte) {}
    // The slots of the function now running; `rumpfLaufen` swaps it on each call and restores it
    // afterwards.
    Skalar* rahmen = nullptr;
    // The pending jump. Handlers check it after each child and return an empty Skalar while it is
    // set, so the jump travels up to the loop or function that consumes it.
    Sprung sprung = Sprung::Keiner;
    Skalar rueckgabe{};
    int32_t tiefe;
    int32_t maxTiefe;
    // `hRuf` gives up once its own frame address falls below this bound.
    const char* stapelGrenze;
    // A null pointer turns step counting off; counting exists only when OXLET_SCHRITTGRENZE is
    // defined.
    uint64_t* schritte;
    uint64_t maxSchritte;
};

// Throws out of every nested handler at once, up to `schleife` or `aufrufen`, which then report
// that the general rules must run the code.
[[noreturn]] __attribute__((noinline, cold)) void aufgeben() { throw Aufgeben{}; }

// Each builder value-initialises the Skalar first, so fields of other sorts and the
// `veraenderlich` flag start cleared.
inline Skalar einheitS() {
    Skalar s{};
    s.sorte = Sorte::Einheit;
    return s;
}
inline Skalar ganz(int64_t g) {
    Skalar s{};
    s.sorte = Sorte::Ganz;
    s.g = g;
    return s;
}
inline Skalar komma(double k) {
    Skalar s{};
    s.sorte = Sorte::Komma;
    s.k = k;
    return s;
}
inline Skalar wahrheit(bool b) {
    Skalar s{};
    s.sorte = Sorte::Bool;
    s.wahr = b;
    return s;
}

// The arithmetic and comparison rules on two unboxed values; false where
// the full rules must decide (a diagnostic, or kinds they treat specially).
__attribute__((always_inline)) inline bool rechnen(Operator op, Zahlart art, const Skalar& l, const Skalar& r,
                                                  Skalar& e) {
    // Integer comparisons always succeed. Arithmetic that `zahlen::ganz` does not report as Gut
    // (overflow, division by zero) returns false, so the general rules produce the panic text.
    if (l.sorte == Sorte::Ganz && r.sorte == Sorte::Ganz) {
        if (zahlen::istVergleich(op)) {
            e = wahrheit(zahlen::vergleichen(op, l.g, r.g));
            return true;
        }
        int64_t g;
        if (zahlen::ganz(op, l.g, r.g, art, g) != zahlen::Ganzbefund::Gut) return false;
        e = ganz(g);
        return true;
    }
    if (l.sorte == Sorte::Komma && r.sorte == Sorte::Komma) {
        if (zahlen::istVergleich(op)) {
            e = wahrheit(zahlen::vergleichen(op, l.k, r.k));
            return true;
        }
        // Float operators that are neither comparisons nor arithmetic are left to the general
        // rules.
        if (!zahlen::istRechnung(op)) return false;
        e = komma(zahlen::komma(op, l.k, r.k));
        return true;
    }
    // Booleans compare only with `==` and `!=`; `true < false`, for example, returns false here.
    if (l.sorte == Sorte::Bool && r.sorte == Sorte::Bool && (op == Operator::Gleich || op == Operator::Ungleich)) {
        e = wahrheit(zahlen::vergleichen(op, l.wahr, r.wahr));
        return true;
    }
    // Mixed or other sorts go to the general rules, which give the diagnostic.
    return false;
}


}  // namespace

// One compiled operation: its handler and its operands.
struct KernOp {
    // The handler picked by Uebersetzer; `los` calls it with this operation.
    Skalar (*f)(const KernOp&, Lauf&) = nullptr;
    int32_t platz = 0;   // Name, Let, Zuweisung, For; the left name of a two-name operation
    int32_t platz2 = 0;  // the right name of a two-name operation
    Operator op = Operator::Keiner;  // the operator; Zuweisung: the compound one
    Umwandlungsziel umwandlung = Umwandlungsziel::Keins;
    Zahlart zahlart = Zahlart::Keine;  // the number type computed in; see Schritt
    uint8_t annotation = 0;  // Let: the classes of its type annotation
    bool schalter = false;  // Let: `mut`; For: `..=`; Ausdrucksanweisung: gives its value
    // The literal of `hKonstante`, or the right operand of the name/constant handlers.
    Skalar konstante{};
    // Children, with a meaning per handler: If has condition, then-branch and else-branch; While
    // has condition and body; For has start, body and end.
    const KernOp* a = nullptr;
    const KernOp* b = nullptr;
    const KernOp* c = nullptr;
    // Match keeps pattern and arm pairs here, the pattern at the even index.
    std::vector<const KernOp*> liste;  // block statements, call arguments
    const KernPlan* ziel = nullptr;    // the called function
};

// A compiled loop of a function that does not run on the fast path itself.
struct KernSchleife {
    const KernOp* op = nullptr;
    // Filled by `zieleSammeln` in the order the assignments appear in the tree.
    std::vector<int32_t> geschrieben;  // assignment targets, each once
};

// A compiled function.
struct KernPlan {
    // `plaetze` is the frame's slot count. The first `n` slots are the parameters, and `mut` gives
    // each parameter's flag.
    int32_t plaetze = 0;
    int32_t n = 0;
    std::vector<uint8_t> mut;  // per parameter
    const KernOp* rumpf = nullptr;
};

namespace {

inline Skalar los(const KernOp* o, Lauf& l) { return o->f(*o, l); }

// A slot of sort Leer has nothing the fast path can use, so reading it gives up rather than
// compute with it.
inline const Skalar& slot(Lauf& l, int32_t platz) {
    const Skalar& s = l.rahmen[platz];
    if (__builtin_expect(s.sorte == Sorte::Leer, 0)) aufgeben();
    return s;
}

// Expressions.

Skalar hKonstante(const KernOp& o, Lauf&) { return o.konstante; }
Skalar hName(const KernOp& o, Lauf& l) { return slot(l, o.platz); }

// Left, then right, with a jump check after each, so a `return` inside the left operand skips the
// right one.
Skalar hRechnen(const KernOp& o, Lauf& l) {
    const Skalar x = los(o.a, l);
    if (l.sprung != Sprung::Keiner) return Skalar{};
    const Skalar y = los(o.b, l);
    if (l.sprung != Sprung::Keiner) return Skalar{};
    Skalar e;
    if (!rechnen(o.op, o.zahlart, x, y, e)) aufgeben();
    return e;
}
// These specialised forms read names and constants directly, without a handler call per operand.
Skalar hRechnenNameKonstante(const KernOp& o, Lauf& l) {
    Skalar e;
    if (!rechnen(o.op, o.zahlart, slot(l, o.platz), o.konstante, e)) aufgeben();
    return e;
}
Skalar hRechnenNameName(const KernOp& o, Lauf& l) {
    Skalar e;
    if (!rechnen(o.op, o.zahlart, slot(l, o.platz), slot(l, o.platz2), e)) aufgeben();
    return e;
}
Skalar hRechnenKonstante(const KernOp& o, Lauf& l) {
    const Skalar x = los(o.a, l);
    if (l.sprung != Sprung::Keiner) return Skalar{};
    Skalar e;
    if (!rechnen(o.op, o.zahlart, x, o.konstante, e)) aufgeben();
    return e;
}
// Short-circuits: for `&&` a false left operand is the result, and for `||` a true one is.
// Otherwise the right operand decides. Non-bool operands give up.
Skalar hLogik(const KernOp& o, Lauf& l) {
    const Skalar x = los(o.a, l);
    if (l.sprung != Sprung::Keiner) return Skalar{};
    if (x.sorte != Sorte::Bool) aufgeben();
    if (o.op == Operator::Und ? !x.wahr : x.wahr) return x;
    const Skalar y = los(o.b, l);
    if (l.sprung != Sprung::Keiner) return Skalar{};
    if (y.sorte != Sorte::Bool) aufgeben();
    return wahrheit(y.wahr);
}
// A negation that `zahlen::negiert` rejects (an overflow) gives up, and so does `!` on anything
// but a bool; the general rules handle integer `!` and the panic.
Skalar hEinstellig(const KernOp& o, Lauf& l) {
    const Skalar w = los(o.a, l);
    if (l.sprung != Sprung::Keiner) return Skalar{};
    if (o.op == Operator::Minus) {
        int64_t g;
        if (w.sorte == Sorte::Ganz && zahlen::negiert(w.g, o.zahlart, g)) return ganz(g);
        if (w.sorte == Sorte::Komma) return komma(-w.k);
    } else if (w.sorte == Sorte::Bool) {
        return wahrheit(!w.wahr);
    }
    aufgeben();
}
// Only integer and float sources are cast here; `bool` and `char` casts, and any target
// `zahlen::umwandeln` refuses, give up.
Skalar hUmwandeln(const KernOp& o, Lauf& l) {
    const Skalar w = los(o.a, l);
    if (l.sprung != Sprung::Keiner) return Skalar{};
    zahlen::Zahl z;
    z.ganz = w.sorte == Sorte::Ganz;
    if (w.sorte == Sorte::Ganz)
        z.g = w.g;
    else if (w.sorte == Sorte::Komma)
        z.k = w.k;
    else
        aufgeben();
    if (!zahlen::umwandeln(o.umwandlung, o.zahlart, z)) aufgeben();
    return z.ganz ? ganz(z.g) : komma(z.k);
}

// Saves and restores the frame pointer and depth around the body. A pending return is consumed
// here and its value becomes the result; a `break` or `continue` escaping the body gives up.
Skalar rumpfLaufen(const KernPlan& p, Skalar* rahmen, Lauf& l) {
    Skalar* alt = l.rahmen;
    l.rahmen = rahmen;
    ++l.tiefe;
    Skalar w = los(p.rumpf, l);
    --l.tiefe;
    l.rahmen = alt;
    if (l.sprung != Sprung::Keiner) {
        // `break` or `continue` outside a loop: the general rules decide.
        if (l.sprung != Sprung::Rueckkehr) aufgeben();
        l.sprung = Sprung::Keiner;
        w = l.rueckgabe;
    }
    return w;
}

Skalar hRuf(const KernOp& o, Lauf& l) {
    const KernPlan& p = *o.ziel;
    // Depth and native stack are checked before `alloca`, because the new frame is taken from the
    // native stack and lives until this handler returns.
    if (l.tiefe >= l.maxTiefe || static_cast<const char*>(__builtin_frame_address(0)) < l.stapelGrenze) aufgeben();
    Skalar* rahmen = static_cast<Skalar*>(__builtin_alloca(sizeof(Skalar) * size_t(p.plaetze)));
    // The arguments are evaluated in the caller's frame.
    for (int32_t i = 0; i < p.n; ++i) {
        rahmen[i] = los(o.liste[size_t(i)], l);
        if (l.sprung != Sprung::Keiner) return Skalar{};
        // Each argument takes its parameter's `mut` flag, which `hZuweisung` later checks.
        rahmen[i].veraenderlich = p.mut[size_t(i)];
    }
    // Slots past the parameters start as default Skalars.
    for (int32_t i = p.n; i < p.plaetze; ++i) rahmen[i] = Skalar{};
    return rumpfLaufen(p, rahmen, l);
}

// A non-bool condition gives up; an `if` without `else` that is not taken yields unit.
Skalar hWenn(const KernOp& o, Lauf& l) {
    const Skalar b = los(o.a, l);
    if (l.sprung != Sprung::Keiner) return Skalar{};
    if (b.sorte != Sorte::Bool) aufgeben();
    if (b.wahr) return los(o.b, l);
    if (!o.c) return einheitS();
    return los(o.c, l);
}

// A pattern value matches when it has the scrutinee's kind and equals it;
// a null alternative is `_`.
bool passt(const KernOp& muster, const Skalar& s, Lauf& l) {
    // Each alternative is evaluated anew on every test and matches only a value of the same sort.
    // So `1 | 2` against 2 fails on 1 and matches on 2, and 1 never matches 1.0.
    for (const KernOp* alternative : muster.liste) {
        if (!alternative) return true;
        const Skalar m = los(alternative, l);
        if (l.sprung != Sprung::Keiner) return false;
        if (m.sorte != s.sorte) continue;
        if (s.sorte == Sorte::Ganz ? m.g == s.g
                                   : s.sorte == Sorte::Komma ? m.k == s.k : s.sorte == Sorte::Bool && m.wahr == s.wahr)
            return true;
    }
    return false;
}

// `match`: the arms in order; no arm matching is for the general rules.
Skalar hMatch(const KernOp& o, Lauf& l) {
    // `liste` holds pattern/arm pairs. The first arm whose pattern matches gives the value.
    const Skalar s = los(o.a, l);
    if (l.sprung != Sprung::Keiner) return Skalar{};
    for (size_t i = 0; i < o.liste.size(); i += 2) {
        const bool getroffen = passt(*o.liste[i], s, l);
        if (l.sprung != Sprung::Keiner) return Skalar{};
        if (getroffen) return los(o.liste[i + 1], l);
    }
    aufgeben();
}

// A block's value is its last statement's when that is an expression
// without a semicolon (`schalter`), else unit; the other statements'
// values are dropped.
Skalar hBlock(const KernOp& o, Lauf& l) {
    Skalar wert{};
    for (const KernOp* anweisung : o.liste) {
#ifdef OXLET_SCHRITTGRENZE
        // Counts one step per statement and gives up past the limit.
        if (l.schritte && ++*l.schritte > l.maxSchritte) aufgeben();
#endif
        wert = los(anweisung, l);
        if (l.sprung != Sprung::Keiner) return Skalar{};
    }
    return o.schalter ? wert : einheitS();
}

// The common block of one statement, as in `{ return n; }`.
Skalar hBlockEins(const KernOp& o, Lauf& l) {
#ifdef OXLET_SCHRITTGRENZE
    if (l.schritte && ++*l.schritte > l.maxSchritte) aufgeben();
#endif
    const Skalar wert = los(o.a, l);
    if (l.sprung != Sprung::Keiner) return Skalar{};
    return o.schalter ? wert : einheitS();
}

// Statements.

Skalar hLet(const KernOp& o, Lauf& l) {
    Skalar w = los(o.a, l);
    if (l.sprung != Sprung::Keiner) return Skalar{};
    // A value whose kind the `let` annotation rejects gives up, so the general rules report the
    // mismatch.
    if (letPruefen(o.annotation, w.sorte == Sorte::Ganz, w.sorte == Sorte::Komma) != LetBefund::Passt) aufgeben();
    w.veraenderlich = o.schalter;
    l.rahmen[o.platz] = w;
    return einheitS();
}

Skalar hZuweisung(const KernOp& o, Lauf& l) {
    Skalar w = los(o.a, l);
    if (l.sprung != Sprung::Keiner) return Skalar{};
    Skalar& ziel = l.rahmen[o.platz];
    // The target must hold a value and be mutable. For `x += 1` with x = 4, `rechnen` gives 5,
    // which replaces x.
    if (ziel.sorte == Sorte::Leer || !ziel.veraenderlich) aufgeben();
    if (o.op != Operator::Keiner) {
        Skalar e;
        if (!rechnen(o.op, o.zahlart, ziel, w, e)) aufgeben();
        w = e;
    }
    // The stored value gets the mutable flag again, because `w` or the computed `e` may carry a
    // cleared flag.
    w.veraenderlich = true;
    ziel = w;
    return einheitS();
}


// Called once `schleifenSprung` has decided that the loop ends. A jump still pending (a return)
// passes on with an empty value; otherwise the loop's value is unit.
inline Skalar schleifenEnde(Lauf& l) { return l.sprung != Sprung::Keiner ? Skalar{} : einheitS(); }

Skalar hWhile(const KernOp& o, Lauf& l) {
    for (;;) {
        const Skalar b = los(o.a, l);
        if (l.sprung != Sprung::Keiner) return Skalar{};
        if (b.sorte != Sorte::Bool) aufgeben();
        if (!b.wahr) return einheitS();
        los(o.b, l);
        if (schleifenSprung(l.sprung)) return schleifenEnde(l);
    }
}

// Only a jump ends this loop; `o.b` is the body and `o.a` stays unused.
Skalar hLoop(const KernOp& o, Lauf& l) {
    for (;;) {
        los(o.b, l);
        if (schleifenSprung(l.sprung)) return schleifenEnde(l);
    }
}

// Both bounds are evaluated once, before the first pass. `3..3` and `4..=3` run the body zero
// times.
Skalar hFor(const KernOp& o, Lauf& l) {
    const Skalar a = los(o.a, l);
    if (l.sprung != Sprung::Keiner) return Skalar{};
    const Skalar e = los(o.c, l);
    if (l.sprung != Sprung::Keiner) return Skalar{};
    if (a.sorte != Sorte::Ganz || e.sorte != Sorte::Ganz) aufgeben();
    const bool einschliesslich = o.schalter;
    if (einschliesslich ? a.g > e.g : a.g >= e.g) return einheitS();
    for (int64_t i = a.g;; ++i) {
        // The loop variable is set anew each pass, so assignments to it in the body do not change
        // the count.
        l.rahmen[o.platz] = ganz(i);
        los(o.b, l);
        // The end test compares `i` with the end before incrementing. For `0..3` the body runs for
        // 0, 1 and 2 and stops when i + 1 == 3, and `..=e` stops at i == e without stepping past
        // it.
        if (schleifenSprung(l.sprung) || (einschliesslich ? i == e.g : i + 1 == e.g)) return schleifenEnde(l);
    }
}

// `break` and `continue` only set the jump; the enclosing handlers carry it to the loop.
Skalar hBreak(const KernOp&, Lauf& l) {
    l.sprung = Sprung::Abbruch;
    return Skalar{};
}
Skalar hContinue(const KernOp&, Lauf& l) {
    l.sprung = Sprung::Naechster;
    return Skalar{};
}
Skalar hReturn(const KernOp& o, Lauf& l) {
    // A bare `return` gives unit.
    const Skalar w = o.a ? los(o.a, l) : einheitS();
    if (l.sprung != Sprung::Keiner) return Skalar{};
    l.rueckgabe = w;
    l.sprung = Sprung::Rueckkehr;
    return Skalar{};
}

// Only called on nodes `istLiteral` accepts, so anything not an integer or float is a bool.
Skalar literal(const Schritt& k) {
    const Wert* w = k.literal;
    switch (w->art) {
    case Wertart::Ganzzahl: return ganz(w->zahl_);
    case Wertart::Kommazahl: return komma(w->kommazahl_);
    default: return wahrheit(w->wahr);
    }
}

bool istLiteral(const Schritt& k) {
    return k.art == Knotenart::Ganzzahl || k.art == Knotenart::Kommazahl || k.art == Knotenart::Wahrheitswert;
}

// Compiles checked syntax trees into operations.
class Uebersetzer {
public:
    // Operations are owned by `ops_`, which holds unique pointers, so the raw pointers handed out
    // stay valid. `plaene_.at` requires every called function to have a plan.
    Uebersetzer(std::vector<std::unique_ptr<KernOp>>& ops, const std::map<const Funktionsplan*, KernPlan*>& plaene)
        : ops_(ops), plaene_(plaene) {}

    const KernOp* uebersetzen(const Schritt& k) {
        // An expression statement is its expression; the block decides
        // whether the value counts.
        if (k.art == Knotenart::Ausdrucksanweisung) return uebersetzen(*k.kind[0]);
        KernOp& o = neu();
        o.zahlart = k.zahlart;
        switch (k.art) {
        case Knotenart::Ganzzahl:
        case Knotenart::Kommazahl:
        case Knotenart::Wahrheitswert:
            o.f = hKonstante;
            o.konstante = literal(k);
            break;
        case Knotenart::Name:
            o.f = hName;
            o.platz = k.platz;
            break;
        case Knotenart::Zweistellig: {
            o.op = k.op;
            const Schritt& x = *k.kind[0];
            const Schritt& y = *k.kind[1];
            if (o.op == Operator::Und || o.op == Operator::Oder) {
                o.f = hLogik;
                o.a = uebersetzen(x);
                o.b = uebersetzen(y);
            } else if (x.art == Knotenart::Name && istLiteral(y)) {
                o.f = hRechnenNameKonstante;
                o.platz = x.platz;
                o.konstante = literal(y);
            } else if (x.art == Knotenart::Name && y.art == Knotenart::Name) {
                o.f = hRechnenNameName;
                o.platz = x.platz;
                o.platz2 = y.platz;
            } else if (istLiteral(y)) {
                o.f = hRechnenKonstante;
                o.a = uebersetzen(x);
                o.konstante = literal(y);
            } else {
                o.f = hRechnen;
                o.a = uebersetzen(x);
                o.b = uebersetzen(y);
            }
            break;
        }
        case Knotenart::Einstellig:
            o.f = hEinstellig;
            o.op = k.op;
            o.a = uebersetzen(*k.kind[0]);
            break;
        case Knotenart::Umwandlung:
            o.f = hUmwandeln;
            o.umwandlung = k.umwandlungsziel;
            o.a = uebersetzen(*k.kind[0]);
            break;
        case Knotenart::Aufruf:
            o.f = hRuf;
            o.ziel = plaene_.at(k.funktion);
            for (const auto& argument : k.kinder) o.liste.push_back(uebersetzen(*argument));
            break;
        case Knotenart::If:
            o.f = hWenn;
            o.a = uebersetzen(*k.kind[0]);
            o.b = uebersetzen(*k.kind[1]);
            if (k.kinder.size() == 3) o.c = uebersetzen(*k.kind[2]);
            break;
        case Knotenart::Match:
            o.f = hMatch;
            o.a = uebersetzen(*k.kind[0]);
            // Children are the scrutinee followed by pattern/arm pairs. The pattern operation gets
            // no handler; `passt` reads its `liste` directly.
            for (size_t i = 1; i < k.kinder.size(); i += 2) {
                KernOp& muster = neu();
                alternativen(*k.kinder[i], muster.liste);
                o.liste.push_back(&muster);
                o.liste.push_back(uebersetzen(*k.kinder[i + 1]));
            }
            break;
        case Knotenart::Block: {
            for (const auto& anweisung : k.kinder) o.liste.push_back(uebersetzen(*anweisung));
            const Schritt* letzte = k.kinder.empty() ? nullptr : k.kinder.back();
            // The block gives its last statement's value only when that is an expression statement
            // flagged `wahr`.
            o.schalter = letzte && letzte->art == Knotenart::Ausdrucksanweisung && letzte->wahr;
            o.f = hBlock;
            // A block of one statement switches to the handler without a loop.
            if (o.liste.size() == 1) {
                o.f = hBlockEins;
                o.a = o.liste[0];
            }
            break;
        }
        case Knotenart::Let:
            o.f = hLet;
            o.platz = k.platz;
            o.annotation = k.annotation;
            o.schalter = k.mut;
            o.a = uebersetzen(*k.kind[0]);
            break;
        case Knotenart::Zuweisung:
            o.f = hZuweisung;
            o.platz = k.kind[0]->platz;
            o.op = k.op;
            o.a = uebersetzen(*k.kind[1]);
            break;
        case Knotenart::While:
            o.f = hWhile;
            o.a = uebersetzen(*k.kind[0]);
            o.b = uebersetzen(*k.kind[1]);
            break;
        case Knotenart::Loop:
            o.f = hLoop;
            o.b = uebersetzen(*k.kind[0]);
            break;
        case Knotenart::For: {
            const Schritt& quelle = *k.kind[0];
            o.f = hFor;
            o.platz = k.platz;
            // The source is a range node: its `wahr` flag marks `..=`, and its two children are
            // the bounds.
            o.schalter = quelle.wahr;
            o.a = uebersetzen(*quelle.kind[0]);
            o.c = uebersetzen(*quelle.kind[1]);
            o.b = uebersetzen(*k.kind[1]);
            break;
        }
        case Knotenart::Break: o.f = hBreak; break;
        case Knotenart::Continue: o.f = hContinue; break;
        case Knotenart::Return:
            o.f = hReturn;
            if (!k.kinder.empty()) o.a = uebersetzen(*k.kind[0]);
            break;
        default: break;  // the check let nothing else through
        }
        return &o;
    }

private:
    // The alternatives of a pattern, in order; null for `_`.
    void alternativen(const Schritt& m, std::vector<const KernOp*>& liste) {
        // A Block node in pattern position is the wildcard and becomes null; nested `|` is
        // flattened, left before right.
        if (m.art == Knotenart::Block) {
            liste.push_back(nullptr);
        } else if (m.art == Knotenart::Zweistellig && m.op == Operator::Alternative) {
            alternativen(*m.kind[0], liste);
            alternativen(*m.kind[1], liste);
        } else {
            liste.push_back(uebersetzen(m));
        }
    }

    KernOp& neu() {
        ops_.push_back(std::make_unique<KernOp>());
        return *ops_.back();
    }
    std::vector<std::unique_ptr<KernOp>>& ops_;
    const std::map<const Funktionsplan*, KernPlan*>& plaene_;
};

// The slots the assignments below k write to.
void zieleSammeln(const Schritt& k, std::vector<int32_t>& ziele) {
    // Walks the whole subtree, nested loops included, and lists each slot once.
    if (k.art == Knotenart::Zuweisung && std::find(ziele.begin(), ziele.end(), k.kind[0]->platz) == ziele.end())
        ziele.push_back(k.kind[0]->platz);
    for (const auto& kind : k.kinder) zieleSammeln(*kind, ziele);
}

// Compiles every outermost loop below k that the fast path can run.
void schleifenSuchen(Schritt& k, const Kandidaten& c, Uebersetzer& u,
                     std::vector<std::unique_ptr<KernSchleife>>& schleifen) {
    const bool schleife = k.art == Knotenart::While || k.art == Knotenart::Loop || k.art == Knotenart::For;
    // A qualifying loop is compiled whole and not searched further; a loop that does not qualify
    // is still searched for inner ones.
    if (schleife && anweisungGeht(k, c)) {
        schleifen.push_back(std::make_unique<KernSchleife>());
        KernSchleife& s = *schleifen.back();
        s.op = u.uebersetzen(k);
        zieleSammeln(k, s.geschrieben);
        k.kernSchleife = &s;
        return;
    }
    for (auto& kind : k.kinder) schleifenSuchen(*kind, c, u, schleifen);
}

}  // namespace

Rechenkern::Rechenkern() = default;
Rechenkern::~Rechenkern() = default;

void Rechenkern::vorbereiten(std::map<std::string, Funktionsplan>& funktionen) {
    Kandidaten c;
    for (auto& eintrag : funktionen) {
        Funktionsplan& f = eintrag.second;
        f.kern = nullptr;
        // Functions without a body, with more parameters than `kMaxPlaetze`, or with a reference
        // parameter never become candidates.
        if (!f.rumpf || f.quelle->parameter.size() > size_t(kMaxPlaetze)) continue;
        bool geht = true;
        for (const Parameter& p : f.quelle->parameter) geht = geht && !p.istVerweis;
        if (geht) c.insert(&f);
    }
    // A function qualifies only if everything it calls does: drop the
    // others until nothing changes.
    for (bool geaendert = true; geaendert;) {
        geaendert = false;
        for (auto it = c.begin(); it != c.end();) {
            if (blockGeht(*(*it)->rumpf, c)) {
                ++it;
            } else {
                it = c.erase(it);
                geaendert = true;
            }
        }
    }
    // All plans exist before any body is compiled, so calls, recursive ones included, can point at
    // plans not yet filled.
    std::map<const Funktionsplan*, KernPlan*> plaene;
    for (const Funktionsplan* f : c) {
        plaene_.push_back(std::make_unique<KernPlan>());
        KernPlan& p = *plaene_.back();
        p.n = int32_t(f->quelle->parameter.size());
        p.plaetze = f->plaetze;
        for (const Parameter& q : f->quelle->parameter) p.mut.push_back(q.mut);
        plaene[f] = &p;
    }
    Uebersetzer uebersetzer(ops_, plaene);
    for (const Funktionsplan* f : c) {
        plaene[f]->rumpf = uebersetzer.uebersetzen(*f->rumpf);
        // The candidate set holds const pointers, hence the cast to record the plan.
        const_cast<Funktionsplan*>(f)->kern = plaene[f];
    }
    // The other functions may still hold loops that only compute.
    for (auto& eintrag : funktionen) {
        Funktionsplan& f = eintrag.second;
        if (f.kern || !f.rumpf) continue;
        if (f.plaetze > kMaxPlaetze) continue;
        schleifenSuchen(*f.rumpf, c, uebersetzer, schleifen_);
    }
}

// Only valid for a node whose `kernSchleife` was set by `schleifenSuchen`.
const std::vector<int32_t>& Rechenkern::geschrieben(const Schritt& k) {
    return k.kernSchleife->geschrieben;
}

// Runs the compiled loop directly on the given frame.
Rechenkern::Ausgang Rechenkern::schleife(const Schritt& k, Skalar* rahmen, Skalar& rueckgabe,
                                         const KernGrenzen& grenzen) {
    const KernOp* op = k.kernSchleife->op;
    Lauf l(grenzen);
    l.rahmen = rahmen;
    try {
        los(op, l);
    } catch (const Aufgeben&) {
        return Ausgang::Aufgegeben;
    }
    // A return inside the loop passes its value to the caller.
    if (l.sprung == Sprung::Rueckkehr) {
        rueckgabe = l.rueckgabe;
        return Ausgang::Rueckkehr;
    }
    // A `break` or `continue` cannot leave the loop; anything else is for
    // the general rules.
    return l.sprung == Sprung::Keiner ? Ausgang::Fertig : Ausgang::Aufgegeben;
}

// Copies the arguments into a frame on the native stack and sets each parameter's `mut` flag. A
// false result means the general rules must run the call.
bool Rechenkern::aufrufen(const Funktionsplan& f, const Skalar* argumente, Skalar& ergebnis,
                          const KernGrenzen& grenzen) {
    const KernPlan& p = *f.kern;
    Lauf l(grenzen);
    try {
        Skalar* rahmen = static_cast<Skalar*>(__builtin_alloca(sizeof(Skalar) * size_t(p.plaetze)));
        for (int32_t i = 0; i < p.n; ++i) {
            rahmen[i] = argumente[i];
            rahmen[i].veraenderlich = p.mut[size_t(i)];
        }
        for (int32_t i = p.n; i < p.plaetze; ++i) rahmen[i] = Skalar{};
        ergebnis = rumpfLaufen(p, rahmen, l);
        return true;
    } catch (const Aufgeben&) {
        return false;
    }
}
