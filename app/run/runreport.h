// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the report stream of runguard into a RunEnd.
#pragma once

#include <QByteArray>

#include "run/runend.h"

/// Fills how, value, compiled, stackOverflow, nearMemoryLimit, the times and
/// the diagnostics of `end` from runguard's reports. Without an end line (the
/// guard itself was killed) `how` becomes Lost.
void readRunReport(const QByteArray& report, RunEnd& end);
