// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where tarnxx finds the C++ compiler, seen from the directory that holds the
// runner programs: the toolchain beside bin/ in the build stage, or the one in
// the installed data directory.
#pragma once

#include <string>
#include <vector>

#include "installdirs.h"

inline std::vector<std::string> toolchainCompilers(const std::string& runnerDir) {
    const std::string compiler = "/toolchain/usr/bin/g++-4.4";
    return {runnerDir + "/.." + compiler, runnerDir + "/" QB_BASE_FROM_RUNNERS + compiler};
}
