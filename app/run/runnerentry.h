// How one language is run: the runner program and the source file's extension.
#pragma once

#include <QString>

struct RunnerEntry {
    QString program;        // absolute path of the runner program
    QString extension;      // extension of the source file, with its dot
    bool compiles = false;  // the runner compiles first (and reports when it is done)
};
