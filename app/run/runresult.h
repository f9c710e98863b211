// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a finished run left behind.
#pragma once

#include <QString>

#include "run/plotseries.h"

struct RunResult {
    QString output;     // the program's output without its plot lines, trimmed
    QString error;      // empty when the run had no error
    int errorLine = 0;  // source line of the error, 0 when unknown
    PlotList plots;
    bool timedOut = false;
    double seconds = 0.0;
};
