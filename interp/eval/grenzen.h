// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The limits that keep a learner's program from exhausting the machine, and
// the diagnostics that end a run that reaches one.
#pragma once

#include <cstddef>
#include <cstdint>

// Learners' recursion stays far below this; an endless recursion ends with a
// diagnostic instead of a stack overflow. The evaluation runs on its own
// thread whose stack is large enough for this depth, also with sanitizers.
constexpr int32_t kMaxTiefe = 100000;
constexpr size_t kStapelBytes = size_t(1) << 30;
constexpr size_t kStapelReserve = size_t(1) << 20;

// The largest `vec![x; n]` the evaluator builds.
#ifdef OXLET_SCHRITTGRENZE
constexpr long long kMaxElemente = 1000000;
#else
constexpr long long kMaxElemente = 100000000;
#endif

// Builds for fuzzing stop a run after this many statements.
#ifdef OXLET_SCHRITTGRENZE
constexpr uint64_t kMaxSchritte = OXLET_SCHRITTGRENZE;
#endif

constexpr const char* kRekursion =
    "error: zu tiefe Rekursion -- die Funktion ruft sich zu oft ineinander auf. Fehlt ein Fall, in dem sie ohne "
    "neuen Aufruf zurückkehrt?";
constexpr const char* kSpeicher =
    "error: der Speicher ist voll -- das Programm legt mehr Daten an, als hier Platz haben";
