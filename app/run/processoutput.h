// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the raw output of a finished child into output, error and plots.
#pragma once

#include <QByteArray>
#include <QString>

#include "run/runresult.h"

/// Output beyond this many bytes is cut off.
constexpr int kOutputLimit = 65536;

/// How the child ended.
struct RunEnd {
    QString language;
    int exitCode = 0;
    bool timedOut = false;     // the time limit ended it
    bool stopped = false;      // the runner killed it (time limit or stop)
    int timeoutSeconds = 10;
};

/// Fills output, error, errorLine, plots and timedOut of a result from the
/// merged bytes the child wrote (only the first kOutputLimit bytes count).
/// `seconds` stays 0.
RunResult processOutput(const QByteArray& raw, const RunEnd& end);
