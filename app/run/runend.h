// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// How a supervised run ended, as runguard reported it.
#pragma once

#include <QByteArray>
#include <QString>

struct RunEnd {
    enum How { Exited, Signalled, RunLimit, CompileLimit, Stopped, Processes, Lost };

    QString language;
    QString source;           // the program's text, to place messages
    How how = Exited;
    int value = 0;            // exit status or signal number
    bool compiles = false;    // the language is compiled before it runs
    bool compiled = false;    // compiling finished and the program started
    bool stackOverflow = false;
    bool nearMemoryLimit = false;  // a process used half its memory limit or more
    qint64 compileMs = 0;
    qint64 runMs = 0;
    QByteArray diagnostics;   // the compiler's messages
    int timeoutSeconds = 10;
};
