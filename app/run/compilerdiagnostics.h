// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of gcc and g++ about a learner's file, in German.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct Diagnostic {
    int line = 0;           // line in the learner's file, 0 when none
    bool warning = false;
    QString text;           // German, or the compiler's message when unknown
    QString original;       // the compiler's line without the file's path
};

/// Errors and warnings of `compilerOutput` (gcc's English messages) in the
/// order given; errors in other files (headers, the linker) carry line 0.
/// `source` is the learner's text: a missing ';' is placed at the end of the
/// line that lacks it, not at the next token.
QList<Diagnostic> compilerDiagnostics(const QByteArray& compilerOutput, const QString& source);

/// The German text of one gcc message ("expected ';' before 'return'"), or
/// an empty string when it is not among the known ones.
QString translateCompilerMessage(const QString& message);
