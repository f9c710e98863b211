// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "front/zahlarten.h"

namespace {

// In the order of Zahlart.
const struct {
    // zahlartName indexes this table by the Zahlart value, so the entries must stay in enum order,
    // one per kind before Keine.
    const char* name;
    Zahlart art;
} kZahlarten[] = {
    {"i8", Zahlart::I8},   {"i16", Zahlart::I16}, {"i32", Zahlart::I32}, {"i64", Zahlart::I64},
    {"isize", Zahlart::Isize}, {"u8", Zahlart::U8},   {"u16", Zahlart::U16}, {"u32", Zahlart::U32},
    {"u64", Zahlart::U64}, {"usize", Zahlart::Usize}, {"f32", Zahlart::F32}, {"f64", Zahlart::F64},
};

}  // namespace

// Keine gives "?" rather than reading past the table.
const char* zahlartName(Zahlart z) { return z < Zahlart::Keine ? kZahlarten[size_t(z)].name : "?"; }

// Exact, case-sensitive lookup, so "u8" gives U8, and any other text, such as "U8" or "int", gives
// Keine.
Zahlart zahlartVon(const std::string& name) {
    for (const auto& e : kZahlarten)
        if (name == e.name) return e.art;
    return Zahlart::Keine;
}
