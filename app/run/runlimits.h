// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The limits every learner's run gets.
#pragma once

/// Seconds a program may run, in every language, unless an exercise says otherwise.
constexpr int kRunLimitSeconds = 10;
/// Seconds compiling (C, C++) may take; not counted as run time.
constexpr int kCompileLimitSeconds = 45;
/// Address space of each process of a run, in MiB.
constexpr int kMemoryLimitMiB = 1024;
/// Processes a run may have at the same time.
constexpr int kProcessLimit = 64;
