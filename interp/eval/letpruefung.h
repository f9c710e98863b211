// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The type check of `let x: T = wert;`: which kinds of number the
// annotation admits. The annotation is classified once when compiling;
// the check runs on every `let`.
#pragma once

#include <cstdint>
#include <string>

// Classes of an annotation (bits).
constexpr uint8_t kKommaArtig = 1, kGanzArtig = 2, kMitVec = 4;

inline uint8_t annotationsklassen(const std::string& a) {
    auto enthaelt = [&a](const char* t) { return a.find(t) != std::string::npos; };
    return uint8_t((enthaelt("f64") || enthaelt("f32") ? kKommaArtig : 0) |
                   (enthaelt("i64") || enthaelt("i32") || enthaelt("usize") || enthaelt("u64") ? kGanzArtig : 0) |
                   (enthaelt("Vec") ? kMitVec : 0));
}

enum class LetBefund : uint8_t { Passt, GanzStattKomma, KommaStattGanz };

// Whether a value that is an integer (`ganz`) or a float (`komma`) fits.
inline LetBefund letPruefen(uint8_t klassen, bool ganz, bool komma) {
    if (ganz && (klassen & kKommaArtig) && !(klassen & kMitVec)) return LetBefund::GanzStattKomma;
    if (komma && (klassen & kGanzArtig)) return LetBefund::KommaStattGanz;
    return LetBefund::Passt;
}
