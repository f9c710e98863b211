// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Codes for the built-in methods, fixed once per node when compiling so that
// the run dispatches on codes instead of texts.
#pragma once

#include <cstdint>
#include <string>

enum class Methode : uint8_t {
    Unbekannt = 0,
    // The mutating group: the receiver is resolved as a place.
    Push,
    PushStr,
    Clear,
    Pop,
    Swap,
    Sort,
    Insert,
    // The reading group.
    Clone,
    Len,
    IsEmpty,
    Selbst,  // iter, into_iter, as_str, to_vec, as_slice
    Sum,
    ToString,
    // Numbers.
    Sqrt,
    Sin,
    Cos,
    Tan,
    Exp,
    Ln,
    Log10,
    Floor,
    Ceil,
    Round,
    Abs,
    Powi,
    Powf,
    Max,
    Min,
    IsNan,
    // Strings.
    Trim,
    // Reading input: `stdin().read_line(&mut s)`, `stdin().lines()`,
    // `stdout().flush()`, and the `unwrap`/`expect` and `parse` of their chains.
    ReadLine,
    Lines,
    Flush,
    Unwrap,
    Expect,
    Parse,
};

inline bool istEingabemethode(Methode code) { return code >= Methode::ReadLine && code <= Methode::Parse; }

inline bool istVeraendernd(Methode code) { return code >= Methode::Push && code <= Methode::Insert; }

inline Methode methodenCode(const std::string& t) {
    static const struct {
        const char* name;
        Methode code;
    } tabelle[] = {
        {"push", Methode::Push},     {"push_str", Methode::PushStr}, {"clear", Methode::Clear},         {"pop", Methode::Pop},
        {"swap", Methode::Swap},     {"sort", Methode::Sort},        {"insert", Methode::Insert},       {"clone", Methode::Clone},
        {"len", Methode::Len},       {"is_empty", Methode::IsEmpty}, {"iter", Methode::Selbst},         {"into_iter", Methode::Selbst},
        {"as_str", Methode::Selbst}, {"to_vec", Methode::Selbst},    {"as_slice", Methode::Selbst},     {"sum", Methode::Sum},
        {"to_string", Methode::ToString}, {"sqrt", Methode::Sqrt},   {"sin", Methode::Sin},             {"cos", Methode::Cos},
        {"tan", Methode::Tan},       {"exp", Methode::Exp},          {"ln", Methode::Ln},               {"log10", Methode::Log10},
        {"floor", Methode::Floor},   {"ceil", Methode::Ceil},        {"round", Methode::Round},         {"abs", Methode::Abs},
        {"powi", Methode::Powi},     {"pow", Methode::Powi},         {"powf", Methode::Powf},           {"max", Methode::Max},
        {"min", Methode::Min},       {"is_nan", Methode::IsNan},     {"trim", Methode::Trim},
        {"read_line", Methode::ReadLine}, {"lines", Methode::Lines}, {"flush", Methode::Flush},
        {"unwrap", Methode::Unwrap}, {"expect", Methode::Expect},    {"parse", Methode::Parse},
    };
    for (const auto& e : tabelle)
        if (t == e.name) return e.code;
    return Methode::Unbekannt;
}
