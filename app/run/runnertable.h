// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The runner programs of this device, per language.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "run/runnerentry.h"

using RunnerTable = QMap<QString, RunnerEntry>;

/// The Python interpreters the app looks for, most preferred first.
QStringList pythonCandidates();

/// The runner table for runner programs in `appDir` (see appDirs()): "c"
/// always, "cpp" when tarnxx finds its compiler, "rust" when oxlet is there,
/// "python" with the first of `pythons` that exists.
RunnerTable runnerTable(const QString& appDir, const QStringList& pythons = pythonCandidates());
