// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// How one language is run: the runner program and the source file's extension.
#pragma once

#include <QString>

struct RunnerEntry {
    QString program;        // absolute path of the runner program
    QString extension;      // extension of the source file, with its dot
    bool compiles = false;  // the runner compiles first (and reports when it is done)
};
