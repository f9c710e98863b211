// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Codes for operators and built-in methods, fixed once per node before the
// run so that evaluation dispatches on integers instead of texts.
#pragma once

#include <string>

enum : int {
    kOpUnbekannt = 0,
    kOpPlus,
    kOpMinus,
    kOpMal,
    kOpDurch,
    kOpRest,
    kOpGleich,
    kOpUngleich,
    kOpKleiner,
    kOpKleinerGleich,
    kOpGroesser,
    kOpGroesserGleich,
    kOpUnd,
    kOpOder,
    kOpMuster,
};

inline int operatorCode(const std::string& t) {
    static const char* const texte[] = {"",   "+",  "-",  "*", "/",  "%",  "==",      "!=",
                                        "<",  "<=", ">",  ">=", "&&", "||", "|muster|"};
    for (int i = 1; i <= kOpMuster; ++i)
        if (t == texte[i]) return i;
    return kOpUnbekannt;
}

enum : int {
    kMUnbekannt = 0,
    // The mutating group: the receiver is resolved as a place.
    kMPush,
    kMPushStr,
    kMClear,
    kMPop,
    kMSwap,
    kMSort,
    kMInsert,
    // The reading group.
    kMClone,
    kMLen,
    kMIsEmpty,
    kMSelbst,  // iter, into_iter, as_str, to_vec, as_slice
    kMSum,
    kMToString,
    // Numbers.
    kMSqrt,
    kMSin,
    kMCos,
    kMTan,
    kMExp,
    kMLn,
    kMLog10,
    kMFloor,
    kMCeil,
    kMRound,
    kMAbs,
    kMPowi,
    kMPowf,
    kMMax,
    kMMin,
    kMIsNan,
};

inline bool istVeraendernd(int code) { return code >= kMPush && code <= kMInsert; }

inline int methodenCode(const std::string& t) {
    static const struct {
        const char* name;
        int code;
    } tabelle[] = {
        {"push", kMPush},     {"push_str", kMPushStr}, {"clear", kMClear},         {"pop", kMPop},
        {"swap", kMSwap},     {"sort", kMSort},        {"insert", kMInsert},       {"clone", kMClone},
        {"len", kMLen},       {"is_empty", kMIsEmpty}, {"iter", kMSelbst},         {"into_iter", kMSelbst},
        {"as_str", kMSelbst}, {"to_vec", kMSelbst},    {"as_slice", kMSelbst},     {"sum", kMSum},
        {"to_string", kMToString}, {"sqrt", kMSqrt},   {"sin", kMSin},             {"cos", kMCos},
        {"tan", kMTan},       {"exp", kMExp},          {"ln", kMLn},               {"log10", kMLog10},
        {"floor", kMFloor},   {"ceil", kMCeil},        {"round", kMRound},         {"abs", kMAbs},
        {"powi", kMPowi},     {"pow", kMPowi},         {"powf", kMPowf},           {"max", kMMax},
        {"min", kMMin},       {"is_nan", kMIsNan},
    };
    for (const auto& e : tabelle)
        if (t == e.name) return e.code;
    return kMUnbekannt;
}

// A `Block` node standing for the wildcard pattern `_`.
constexpr int kWildcard = 1;

// Annotation classes of `let` (bits in the node's kennzahl).
constexpr int kKommaArtig = 1, kGanzArtig = 2, kMitVec = 4;
// Cast targets.
constexpr int kNachKomma = 1, kNachGanz = 2;
// Built-in callees.
constexpr int kStringNeu = 1, kVecNeu = 2, kTausch = 3, kEigene = 4, kUnbekannt = 5;

// Kinds of `Makro` nodes.
enum : int { kMakroAusgabe = 0, kMakroPanik, kMakroAssert };

// The largest `vec![x; n]` the evaluator builds.
#ifdef OXLET_SCHRITTGRENZE
constexpr long long kMaxElemente = 1000000;
#else
constexpr long long kMaxElemente = 100000000;
#endif
