// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one source file through a runner program, the way the app does.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct ProgramRun {
    bool started = false;
    bool timedOut = false;
    int exitCode = -1;
    QByteArray output;  // standard output and standard error, merged
};

/// Writes the code to "lauf" + extension in a fresh temporary directory and
/// starts `program` with that file's path as its one argument, in that
/// directory, with `input` as its standard input; kills it after `seconds`.
ProgramRun runProgram(const QString& program, const QString& extension, const QString& code, int seconds,
                      const QByteArray& input = {});
