// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The integer rules at the edges of each type: what overflows, what a
// cast keeps, what the wrapping and saturating methods give.
#include <string>

#include "eval/zahlenregeln.h"
#include "pruefung.h"

namespace {

// Checks the integer rules by running zahlen::ganz for one operator on two operands and
// zahlen::methode for the named methods. Each result is reduced to a string, so a table row can
// compare numbers and failure kinds alike. Operands and results travel as int64_t, so a U64 value
// above INT64_MAX is held as its bit pattern and prints negative.
std::string schritt(Operator op, int64_t a, int64_t b, Zahlart art) {
    int64_t r = 0;
    switch (zahlen::ganz(op, a, b, art, r)) {
    case zahlen::Ganzbefund::Gut: return std::to_string(r);
    case zahlen::Ganzbefund::Ueberlauf: return "Ueberlauf";
    case zahlen::Ganzbefund::DurchNull: return "DurchNull";
    }
    // Reached only if ganz returns a value outside the three listed cases.
    return "?";
}

std::string methode(Methode m, Zahlart art, int64_t a, int64_t b) {
    // Only the g member of each Zahl is set and read; w and h go in as operands and e receives the
    // result.
    zahlen::Zahl w, h, e;
    w.g = a;
    h.g = b;
    // Every result other than Gut, DurchNull included, prints as Ueberlauf.
    if (zahlen::methode(m, art, w, h, e) != zahlen::Ganzbefund::Gut) return "Ueberlauf";
    return std::to_string(e.g);
}

}  // namespace

TEST(ganzzahlgrenzen) {
    using O = Operator;
    using Z = Zahlart;
    // One row per operation. As U64, -1 means u64::MAX, so -1 + 1 overflows and -1 / 2 gives
    // 9223372036854775807.
    const struct {
        O op;
        int64_t a, b;
        Z art;
        const char* erwartet;
    } faelle[] = {
        {O::Plus, 2147483647, 1, Z::I32, "Ueberlauf"},
        {O::Plus, 2147483647, 1, Z::I64, "2147483648"},
        {O::Mal, 200, 2, Z::U8, "Ueberlauf"},
        {O::Minus, 0, 1, Z::Usize, "Ueberlauf"},
        {O::Plus, INT64_MAX, 1, Z::U64, "-9223372036854775808"},  // 2^63 held as its bits
        {O::Plus, -1, 1, Z::U64, "Ueberlauf"},                    // u64::MAX + 1
        {O::Mal, 4294967295, 4294967295, Z::U32, "Ueberlauf"},
        {O::Durch, -128, -1, Z::I8, "Ueberlauf"},
        {O::Rest, INT32_MIN, -1, Z::I32, "Ueberlauf"},
        {O::Rest, INT64_MIN, -1, Z::I64, "Ueberlauf"},
        {O::Rest, 7, 0, Z::U16, "DurchNull"},
        {O::Durch, -7, 2, Z::I32, "-3"},
        {O::Rest, -7, 2, Z::I32, "-1"},
        {O::Durch, -1, 2, Z::U64, "9223372036854775807"},  // u64::MAX / 2
    };
    for (const auto& f : faelle)
        PRUEFE_GLEICH(std::to_string(f.a) + " op " + std::to_string(f.b) + " in " + zahlartName(f.art), f.erwartet,
                      schritt(f.op, f.a, f.b, f.art));
}

TEST(umwandlungenUndMethoden) {
    // abgeschnitten keeps the low bits of the type: 300 in U8 is 300 - 256 = 44, and -129 in I8 is
    // -129 + 256 = 127.
    const struct {
        int64_t wert;
        Zahlart art;
        int64_t erwartet;
    } schnitte[] = {{300, Zahlart::U8, 44}, {255, Zahlart::I8, -1}, {-1, Zahlart::U32, 4294967295}, {-129, Zahlart::I8, 127}};
    for (const auto& s : schnitte)
        PRUEFE_GLEICH(std::to_string(s.wert) + " as " + zahlartName(s.art), std::to_string(s.erwartet),
                      std::to_string(zahlen::abgeschnitten(s.wert, s.art)));
    // nachGanzzahl stops at the type's ends and maps NaN to 0.
    PRUEFE_GLEICH("1e10 as i32", "2147483647", std::to_string(zahlen::nachGanzzahl(1e10, Zahlart::I32)));
    PRUEFE_GLEICH("-1.5 as u8", "0", std::to_string(zahlen::nachGanzzahl(-1.5, Zahlart::U8)));
    PRUEFE_GLEICH("NaN as i64", "0", std::to_string(zahlen::nachGanzzahl(0.0 / 0.0, Zahlart::I64)));
    // Wrapping gives 250 + 10 = 260, minus 256 is 4; saturating stops at 255.
    PRUEFE_GLEICH("250u8.wrapping_add(10)", "4", methode(Methode::WrappingAdd, Zahlart::U8, 250, 10));
    PRUEFE_GLEICH("250u8.saturating_add(10)", "255", methode(Methode::SaturatingAdd, Zahlart::U8, 250, 10));
    PRUEFE_GLEICH("i32::MIN.wrapping_sub(1)", "2147483647", methode(Methode::WrappingSub, Zahlart::I32, INT32_MIN, 1));
    PRUEFE_GLEICH("i32::MIN.saturating_sub(1)", std::to_string(INT32_MIN),
                  methode(Methode::SaturatingSub, Zahlart::I32, INT32_MIN, 1));
    PRUEFE_GLEICH("5u8.saturating_sub(9)", "0", methode(Methode::SaturatingSub, Zahlart::U8, 5, 9));
    // -3 * 100 = -300 lies below -128, so the result is pinned at -128.
    PRUEFE_GLEICH("(-3i8).saturating_mul(100)", "-128", methode(Methode::SaturatingMul, Zahlart::I8, -3, 100));
    // rem_euclid never goes negative: -7 = -3 * 3 + 2, and -7 = 3 * -3 + 2.
    PRUEFE_GLEICH("(-7).rem_euclid(3)", "2", methode(Methode::RemEuclid, Zahlart::I64, -7, 3));
    PRUEFE_GLEICH("(-7).rem_euclid(-3)", "2", methode(Methode::RemEuclid, Zahlart::I64, -7, -3));
    PRUEFE_GLEICH("i32::MIN.abs()", "Ueberlauf", methode(Methode::Abs, Zahlart::I32, INT32_MIN, 0));
    // 10^10 exceeds 2^31 - 1, while 2^62 still fits in i64.
    PRUEFE_GLEICH("10i32.pow(10)", "Ueberlauf", methode(Methode::Powi, Zahlart::I32, 10, 10));
    PRUEFE_GLEICH("2i64.pow(62)", "4611686018427387904", methode(Methode::Powi, Zahlart::I64, 2, 62));
}
