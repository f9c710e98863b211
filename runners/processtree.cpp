// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "processtree.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace {

// Reads a small /proc file into `buf`; returns its length or -1.
ssize_t readSmall(const char* path, char* buf, size_t size) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    const ssize_t n = read(fd, buf, size - 1);
    close(fd);
    if (n >= 0) buf[n] = '\0';
    return n;
}

// Parent and state of a process from /proc/PID/stat; the command name may
// hold blanks and parentheses, so the fields are read after its last ')'.
bool parentOf(pid_t pid, pid_t& parent, char& state) {
    char path[64];
    char buf[1024];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    if (readSmall(path, buf, sizeof buf) <= 0) return false;
    const char* close = std::strrchr(buf, ')');
    if (!close || close[1] != ' ') return false;
    state = close[2];
    parent = pid_t(std::strtol(close + 4, nullptr, 10));
    return true;
}

long vmPeak(pid_t pid) {
    char path[64];
    char buf[4096];
    std::snprintf(path, sizeof path, "/proc/%d/status", int(pid));
    if (readSmall(path, buf, sizeof buf) <= 0) return 0;
    const char* line = std::strstr(buf, "VmPeak:");
    return line ? std::strtol(line + 7, nullptr, 10) : 0;
}

}  // namespace

std::vector<TreeProcess> descendantsOf(pid_t root, bool withMemory) {
    std::unordered_multimap<pid_t, pid_t> children;
    DIR* proc = opendir("/proc");
    if (!proc) return {};
    while (const dirent* entry = readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0') continue;
        pid_t parent = 0;
        char state = 0;
        if (parentOf(pid_t(pid), parent, state) && state != 'Z' && state != 'X')
            children.emplace(parent, pid_t(pid));
    }
    closedir(proc);

    std::vector<TreeProcess> found;
    std::vector<pid_t> todo{root};
    while (!todo.empty()) {
        const pid_t at = todo.back();
        todo.pop_back();
        const auto range = children.equal_range(at);
        for (auto it = range.first; it != range.second; ++it) {
            found.push_back({it->second, withMemory ? vmPeak(it->second) : 0});
            todo.push_back(it->second);
        }
    }
    return found;
}

int signalDescendants(pid_t root, int signal) {
    int sent = 0;
    // A process may fork between the scan and the signal; the next round finds
    // its child. Killed processes cannot fork any more, so this ends.
    for (int round = 0; round < 1000; ++round) {
        const auto tree = descendantsOf(root, false);
        if (tree.empty()) break;
        int now = 0;
        for (const TreeProcess& p : tree)
            if (kill(p.pid, signal) == 0) ++now;
        sent += now;
        if (now == 0 || signal != SIGKILL) break;
        usleep(1000);
    }
    return sent;
}
