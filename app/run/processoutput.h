// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the raw output of a finished child into output, error and plots.
#pragma once

#include <QByteArray>
#include <QString>

#include "run/runend.h"
#include "run/runresult.h"

/// Output beyond this many bytes is cut off.
constexpr int kOutputLimit = 65536;

/// The result of a run from the merged bytes the program wrote (only the
/// first kOutputLimit bytes count) and how it ended.
RunResult processOutput(const QByteArray& raw, const RunEnd& end);

/// Output bytes as text: UTF-8, control bytes other than tab and newline as
/// visible symbols (NUL as ␀), "\r\n" as a newline.
QString visibleText(const QByteArray& bytes);
