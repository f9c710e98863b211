// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The error at the end of a Python traceback, in German.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

struct PythonError {
    int line = 0;       // line of the last traceback entry in the learner's file
    QString name;       // the exception's name, e.g. "NameError"
    QString text;       // German, or the original when unknown
    QString original;   // the traceback's last line
};

/// The first line of every Python traceback.
inline constexpr QLatin1StringView kTracebackHeader("Traceback (most recent call last):");

/// The line of `lines` on which a traceback begins, -1 when there is none.
int tracebackStart(const QStringList& lines);

/// Reads the traceback at the end of `output`; false when there is none.
bool pythonError(const QString& output, PythonError* error);
