// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Rust's number types by name, with their widths and ranges: what literal
// suffixes, casts, `parse`, the type check and the run time's arithmetic
// all read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The numeric kinds, signed before unsigned, narrow before wide.
enum class Zahlart : uint8_t { I8, I16, I32, I64, Isize, U8, U16, U32, U64, Usize, F32, F64, Keine };

// Width facts of a number kind (inline: the run time's arithmetic asks
// them on every step).
struct Ganzbreite {
    bool vorzeichen;
    int bits;
};
inline Ganzbreite breiteVon(Zahlart z) {
    switch (z) {
    case Zahlart::I8: return {true, 8};
    case Zahlart::I16: return {true, 16};
    case Zahlart::I32: return {true, 32};
    case Zahlart::U8: return {false, 8};
    case Zahlart::U16: return {false, 16};
    case Zahlart::U32: return {false, 32};
    case Zahlart::U64:
    case Zahlart::Usize: return {false, 64};
    case Zahlart::F32: return {true, 32};
    default: return {true, 64};
    }
}
inline bool istGanzart(Zahlart z) { return z <= Zahlart::Usize; }
// Whether every value of `eng` is a value of `weit` too (i32 in i64, u8 in
// i16, f32 in f64): converting `eng` to `weit` with `as` loses nothing.
inline bool fasstAlle(Zahlart weit, Zahlart eng) {
    if (!istGanzart(weit) || !istGanzart(eng)) return weit == eng || (weit == Zahlart::F64 && eng == Zahlart::F32);
    const Ganzbreite w = breiteVon(weit), e = breiteVon(eng);
    if (w.vorzeichen == e.vorzeichen) return w.bits >= e.bits;
    return w.vorzeichen && w.bits > e.bits;
}
inline bool istVorzeichenlos64(Zahlart z) { return z == Zahlart::U64 || z == Zahlart::Usize; }

// The range of an integer kind, looked up in one step. The run time holds
// u64 and usize as their bits in an int64_t: their largest reads as -1.
// Any other kind (floats, Keine) counts as i64.
struct Ganzgrenzen {
    int64_t kleinster, groesster;
    bool schmal;  // narrower than 64 bits
};
inline const Ganzgrenzen& grenzenVon(Zahlart z) {
    static constexpr Ganzgrenzen kGrenzen[] = {
        {-128, 127, true},           {-32768, 32767, true}, {INT32_MIN, INT32_MAX, true}, {INT64_MIN, INT64_MAX, false},
        {INT64_MIN, INT64_MAX, false}, {0, 255, true},      {0, 65535, true},             {0, UINT32_MAX, true},
        {0, -1, false},              {0, -1, false},        {INT64_MIN, INT64_MAX, false}, {INT64_MIN, INT64_MAX, false},
        {INT64_MIN, INT64_MAX, false},
    };
    return kGrenzen[size_t(z)];
}
inline int64_t kleinsterWert(Zahlart z) { return grenzenVon(z).kleinster; }
inline int64_t groessterWert(Zahlart z) { return grenzenVon(z).groesster; }

// The Rust name of a numeric kind (`u8`); Keine for any other text.
const char* zahlartName(Zahlart z);
Zahlart zahlartVon(const std::string& name);
