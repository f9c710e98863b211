// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Rust's integer types by name, with their ranges as far as an i64 holds
// them (i128, u64 and wider end at i64's limits).
#pragma once

#include <cstdint>
#include <string>

struct Ganzzahltyp {
    const char* name;
    int64_t min;
    int64_t max;
};

// The type of that name, or null for any other name.
inline const Ganzzahltyp* ganzzahltyp(const std::string& name) {
    static const Ganzzahltyp typen[] = {
        {"i8", -128, 127},
        {"i16", -32768, 32767},
        {"i32", -2147483648LL, 2147483647},
        {"i64", INT64_MIN, INT64_MAX},
        {"i128", INT64_MIN, INT64_MAX},
        {"isize", INT64_MIN, INT64_MAX},
        {"u8", 0, 255},
        {"u16", 0, 65535},
        {"u32", 0, 4294967295LL},
        {"u64", 0, INT64_MAX},
        {"u128", 0, INT64_MAX},
        {"usize", 0, INT64_MAX},
    };
    for (const auto& t : typen)
        if (name == t.name) return &t;
    return nullptr;
}
