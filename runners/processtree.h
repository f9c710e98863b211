// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The processes below one process, read from /proc.
#pragma once

#include <sys/types.h>

#include <vector>

struct TreeProcess {
    pid_t pid = 0;
    long vmPeakKiB = 0;  // largest address space it has had
};

// Every living descendant of `root` (children, their children, ...), zombies
// left out. With `withMemory` also each one's peak address space.
std::vector<TreeProcess> descendantsOf(pid_t root, bool withMemory);

// Sends `signal` to every descendant of `root` until none is left to find.
// Returns how many processes got the signal.
int signalDescendants(pid_t root, int signal);
