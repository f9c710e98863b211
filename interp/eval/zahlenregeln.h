// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules for computing with numbers, each written once: arithmetic and
// comparison of two numbers of one kind, the division rule, the sign
// change, and the cast of a float to an integer. Every path that computes
// (the general evaluator, its shortcuts, the numeric fast path) calls these;
// the diagnostics these rules imply are raised in operatoren.cpp.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "check/typ.h"
#include "eval/methodencodes.h"
#include "front/knoten.h"

// The target of a cast `as T`: a float, an integer, or `char` (only from u8).
enum class Umwandlungsziel : uint8_t { Keins, Komma, Ganz, Zeichen };

namespace zahlen {

// A number of either kind, unboxed.
struct Zahl {
    bool ganz = true;
    int64_t g = 0;
    double k = 0.0;
};

inline bool istRechnung(Operator op) { return op >= Operator::Plus && op <= Operator::Rest; }
inline bool istVergleich(Operator op) { return op >= Operator::Gleich && op <= Operator::GroesserGleich; }

// How an integer step ended.
enum class Ganzbefund : uint8_t { Gut, Ueberlauf, DurchNull };

// `+ - * / %` exactly in T (int64_t or uint64_t): Ueberlauf when the
// result leaves T, or for `MIN / -1` and `MIN % -1` of a signed T.
template <class T>
__attribute__((always_inline)) inline Ganzbefund inBreite(Operator op, T a, T b, T& e) {
    switch (op) {
    case Operator::Plus: return __builtin_add_overflow(a, b, &e) ? Ganzbefund::Ueberlauf : Ganzbefund::Gut;
    case Operator::Minus: return __builtin_sub_overflow(a, b, &e) ? Ganzbefund::Ueberlauf : Ganzbefund::Gut;
    case Operator::Mal: return __builtin_mul_overflow(a, b, &e) ? Ganzbefund::Ueberlauf : Ganzbefund::Gut;
    default:
        if (b == 0) return Ganzbefund::DurchNull;
        if (T(-1) < 0 && b == T(-1) && a == std::numeric_limits<T>::min()) return Ganzbefund::Ueberlauf;
        e = op == Operator::Durch ? a / b : a % b;
        return Ganzbefund::Gut;
    }
}

// `+ - * / %` on two integers of the type `art` as a debug build does it:
// a result outside the type, and `MIN / -1` and `MIN % -1`, overflow; a
// division or remainder by zero is its own fault. The result is written
// only when the step succeeds. An integer of no known type counts as i64;
// the narrower types are computed in 64 bits and checked against their range.
__attribute__((always_inline)) inline Ganzbefund ganz(Operator op, int64_t a, int64_t b, Zahlart art, int64_t& r) {
    const Ganzgrenzen& g = grenzenVon(art);
    if (g.schmal) {
        // Both operands lie in the narrow range, so a sum or difference fits
        // 64 bits; only the product of two u32 may not.
        int64_t e;
        switch (op) {
        case Operator::Plus: e = a + b; break;
        case Operator::Minus: e = a - b; break;
        case Operator::Mal:
            if (__builtin_mul_overflow(a, b, &e)) return Ganzbefund::Ueberlauf;
            break;
        default:
            if (b == 0) return Ganzbefund::DurchNull;
            // `i32::MIN % -1` overflows in Rust though its result, 0, fits.
            if (b == -1 && a == g.kleinster && g.kleinster < 0) return Ganzbefund::Ueberlauf;
            e = op == Operator::Durch ? a / b : a % b;
            break;
        }
        if (e < g.kleinster || e > g.groesster) return Ganzbefund::Ueberlauf;
        r = e;
        return Ganzbefund::Gut;
    }
    if (istVorzeichenlos64(art)) {
        uint64_t e;
        const Ganzbefund befund = inBreite<uint64_t>(op, uint64_t(a), uint64_t(b), e);
        if (befund == Ganzbefund::Gut) r = int64_t(e);
        return befund;
    }
    int64_t e;
    const Ganzbefund befund = inBreite<int64_t>(op, a, b, e);
    if (befund == Ganzbefund::Gut) r = e;
    return befund;
}

// `+ - * / %` on two f64 (IEEE: no panic, `%` is fmod).
__attribute__((always_inline)) inline double komma(Operator op, double a, double b) {
    switch (op) {
    case Operator::Plus: return a + b;
    case Operator::Minus: return a - b;
    case Operator::Mal: return a * b;
    case Operator::Durch: return a / b;
    default: return std::fmod(a, b);
    }
}

// `a op= b` for two numbers of one kind, the integers in `art`; false, with
// a unchanged, where the rule gives no number (kinds differ, overflow,
// division by zero) and the operator rule must decide.
inline bool zuweisend(Operator op, Zahlart art, Zahl& a, const Zahl& b) {
    if (a.ganz != b.ganz) return false;
    if (!a.ganz) {
        a.k = komma(op, a.k, b.k);
        return true;
    }
    return ganz(op, a.g, b.g, art, a.g) == Ganzbefund::Gut;
}

// The six comparisons; op must be one of them.
template <class T>
__attribute__((always_inline)) inline bool vergleichen(Operator op, const T& a, const T& b) {
    switch (op) {
    case Operator::Gleich: return a == b;
    case Operator::Ungleich: return a != b;
    case Operator::Kleiner: return a < b;
    case Operator::KleinerGleich: return a <= b;
    case Operator::Groesser: return a > b;
    default: return a >= b;
    }
}

// Unary minus on a signed integer of the type `art`; false when it
// overflows (`-i32::MIN`).
inline bool negiert(int64_t a, Zahlart art, int64_t& r) {
    if (a == (art == Zahlart::Keine ? INT64_MIN : kleinsterWert(art))) return false;
    r = -a;
    return true;
}

// The value's low bits read as the type `art`: what `as` does between
// integer types, and what the wrapping methods give.
inline int64_t abgeschnitten(int64_t a, Zahlart art) {
    const Ganzbreite b = breiteVon(art);
    if (art == Zahlart::Keine || b.bits == 64) return a;
    const uint64_t maske = (uint64_t(1) << b.bits) - 1;
    const uint64_t u = uint64_t(a) & maske;
    if (b.vorzeichen && (u >> (b.bits - 1)) != 0) return int64_t(u | ~maske);
    return int64_t(u);
}

// `as` of a float to the integer type `art`: saturating at the ends of
// the range, NaN gives 0.
inline int64_t nachGanzzahl(double d, Zahlart art = Zahlart::I64) {
    if (std::isnan(d)) return 0;
    if (istVorzeichenlos64(art)) {
        if (d <= 0) return 0;
        if (d >= 18446744073709551615.0) return -1;
        return int64_t(uint64_t(d));
    }
    if (d >= 9223372036854775807.0) return art == Zahlart::Keine ? INT64_MAX : groessterWert(art);
    if (d <= -9223372036854775808.0) return art == Zahlart::Keine ? INT64_MIN : kleinsterWert(art);
    const int64_t g = int64_t(d);
    if (art == Zahlart::Keine) return g;
    return g < kleinsterWert(art) ? kleinsterWert(art) : g > groessterWert(art) ? groessterWert(art) : g;
}

// `as T` of a number to the number type `art` (integer or float) with
// rustc's rules: integers are cut to the target's bits, floats saturate;
// false when the target is no number type, which the caller reports.
inline bool umwandeln(Umwandlungsziel ziel, Zahlart art, Zahl& z) {
    if (ziel == Umwandlungsziel::Komma) {
        if (z.ganz) z.k = double(z.g);
        if (art == Zahlart::F32) z.k = double(float(z.k));
        z.ganz = false;
        return true;
    }
    if (ziel == Umwandlungsziel::Ganz) {
        z.g = z.ganz ? abgeschnitten(z.g, art) : nachGanzzahl(z.k, art);
        z.ganz = true;
        return true;
    }
    return false;
}

// `basis` to the power `exponent` in the type `art`, by squaring; false
// when a step overflows.
inline bool hoch(int64_t basis, int64_t exponent, Zahlart art, int64_t& r) {
    int64_t b = basis, e = 1;
    for (uint64_t n = uint64_t(exponent); n; n >>= 1) {
        if (n & 1 && ganz(Operator::Mal, e, b, art, e) != Ganzbefund::Gut) return false;
        if (n > 1 && ganz(Operator::Mal, b, b, art, b) != Ganzbefund::Gut) return false;
    }
    r = e;
    return true;
}

// Whether `methode` is one of the methods of numbers below.
inline bool istZahlMethode(Methode methode) {
    return (methode >= Methode::Sqrt && methode <= Methode::Min) ||
           (methode >= Methode::WrappingAdd && methode <= Methode::RemEuclid);
}

// The methods of numbers that give a number, on `w` of the type `art` with
// the argument `h` (of the same kind; unused without one). Ueberlauf: `abs`
// of the smallest value (a negation) or a power (a multiplication) left
// the type; DurchNull: `rem_euclid(0)`.
inline Ganzbefund methode(Methode methode, Zahlart art, const Zahl& w, const Zahl& h, Zahl& e) {
    const double m = w.ganz ? double(w.g) : w.k;
    const double hk = h.ganz ? double(h.g) : h.k;
    e.ganz = w.ganz;
    auto mitGrenze = [&](Operator op, bool saettigend) {
        if (ganz(op, w.g, h.g, art, e.g) == Ganzbefund::Gut) return Ganzbefund::Gut;
        if (!saettigend) {
            // Wrapping: the exact result's low bits.
            const uint64_t x = uint64_t(w.g), y = uint64_t(h.g);
            e.g = abgeschnitten(int64_t(op == Operator::Plus ? x + y : op == Operator::Minus ? x - y : x * y), art);
            return Ganzbefund::Gut;
        }
        const bool negativ = op == Operator::Mal ? ((w.g < 0) != (h.g < 0)) : op == Operator::Minus ? h.g > 0 : h.g < 0;
        e.g = istVorzeichenlos64(art) ? (op == Operator::Minus ? 0 : -1)
                                      : (negativ && breiteVon(art).vorzeichen ? kleinsterWert(art) : negativ ? 0 : groessterWert(art));
        return Ganzbefund::Gut;
    };
    if (!w.ganz) e.ganz = false;
    switch (methode) {
    case Methode::Sqrt: e.ganz = false; e.k = std::sqrt(m); break;
    case Methode::Sin: e.ganz = false; e.k = std::sin(m); break;
    case Methode::Cos: e.ganz = false; e.k = std::cos(m); break;
    case Methode::Tan: e.ganz = false; e.k = std::tan(m); break;
    case Methode::Exp: e.ganz = false; e.k = std::exp(m); break;
    case Methode::Ln: e.ganz = false; e.k = std::log(m); break;
    case Methode::Log10: e.ganz = false; e.k = std::log10(m); break;
    case Methode::Floor: e.ganz = false; e.k = std::floor(m); break;
    case Methode::Ceil: e.ganz = false; e.k = std::ceil(m); break;
    case Methode::Round: e.ganz = false; e.k = m >= 0 ? std::floor(m + 0.5) : -std::floor(0.5 - m); break;
    case Methode::Abs:
        if (!w.ganz) {
            e.k = std::fabs(m);
        } else if (w.g < 0) {
            if (!negiert(w.g, art, e.g)) return Ganzbefund::Ueberlauf;
        } else {
            e.g = w.g;
        }
        break;
    case Methode::Powi:
        if (!w.ganz) {
            e.k = std::pow(m, hk);
        } else if (!hoch(w.g, h.ganz ? h.g : nachGanzzahl(hk), art, e.g)) {
            return Ganzbefund::Ueberlauf;
        }
        break;
    case Methode::Powf: e.ganz = false; e.k = std::pow(m, hk); break;
    case Methode::Max:
    case Methode::Min: {
        const bool max = methode == Methode::Max;
        if (w.ganz)
            e.g = max ? std::max(w.g, h.g) : std::min(w.g, h.g);
        else
            e.k = max ? (hk < m ? m : hk) : (m < hk ? m : hk);
        break;
    }
    case Methode::WrappingAdd: return mitGrenze(Operator::Plus, false);
    case Methode::WrappingSub: return mitGrenze(Operator::Minus, false);
    case Methode::WrappingMul: return mitGrenze(Operator::Mal, false);
    case Methode::SaturatingAdd: return mitGrenze(Operator::Plus, true);
    case Methode::SaturatingSub: return mitGrenze(Operator::Minus, true);
    case Methode::SaturatingMul: return mitGrenze(Operator::Mal, true);
    case Methode::RemEuclid: {
        const Ganzbefund b = ganz(Operator::Rest, w.g, h.g, art, e.g);
        if (b != Ganzbefund::Gut) return b;
        if (e.g < 0) e.g += h.g < 0 ? -h.g : h.g;
        break;
    }
    default: break;
    }
    return Ganzbefund::Gut;
}

}  // namespace zahlen
