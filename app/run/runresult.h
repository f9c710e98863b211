// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a finished run left behind.
#pragma once

#include <QString>

#include "run/plotseries.h"

struct RunResult {
    QString output;       // the program's output without its plot lines, trimmed
    QString error;        // German; empty when the run had no error
    QString errorDetail;  // the original message behind `error`, paths removed
    int errorLine = 0;    // source line of the error, 0 when unknown
    QString hints;        // the compiler's warnings in German, one per line
    QString note;         // how the run ended when that is no error (stop, cut output)
    PlotList plots;
    bool timedOut = false;
    double seconds = 0.0;         // the program's own run time
    double compileSeconds = 0.0;  // time spent compiling first
};
