// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// runguard [--compile-limit S] --run-limit S [--memory MIB] [--processes N]
//          -- PROGRAM ARGS...
//
// Runs PROGRAM as a learner's run: it is the subreaper of everything the
// program starts, so no process escapes by a new session or a double fork; it
// ends all of them at the time limit, on SIGTERM (stop, app quit) and when its
// own parent dies. The program's standard output and error share one pipe, in
// the order written. Reports go to runguard's standard error (runprotocol.h).
//
// With --compile-limit the run starts in the compile phase, which ends when the
// program reports "compiled"; only then the run limit applies.
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "processtree.h"
#include "runprotocol.h"

namespace {

constexpr int kTickMs = 20;
// A stopped program gets this long to write out what it still holds.
constexpr int kTermGraceMs = 150;

volatile sig_atomic_t gStopRequested = 0;

void onStopSignal(int) { gStopRequested = 1; }
void onChild(int) {}  // only wakes poll()

long long nowMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

void report(const std::string& line) {
    const std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(STDERR_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += size_t(n);
    }
}

void reportBytes(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(STDERR_FILENO, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += size_t(n);
    }
}

int removeEntry(const char* path, const struct stat*, int, FTW*) {
    remove(path);
    return 0;
}

struct Options {
    int compileLimit = 0;  // seconds; 0: no compile phase
    int runLimit = 10;
    long memoryMiB = 1024;
    int processes = 64;
    char** program = nullptr;
};

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            if (i + 1 >= argc) return false;
            o.program = argv + i + 1;
            return true;
        }
        if (i + 1 >= argc) return false;
        const long value = std::strtol(argv[++i], nullptr, 10);
        if (value < 0 || value > 1000000) return false;
        if (arg == "--compile-limit") o.compileLimit = int(value);
        else if (arg == "--run-limit") o.runLimit = int(value);
        else if (arg == "--memory") o.memoryMiB = value;
        else if (arg == "--processes") o.processes = int(value);
        else return false;
    }
    return false;
}

// Reads the reports of the runner program and the program's start-up object.
class ReportReader {
public:
    explicit ReportReader(int fd) : fd_(fd) {}
    int fd() const { return fd_; }

    // Reads what is there; true when the compile phase ended with this read.
    bool read(long long compileStartMs) {
        char buf[4096];
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n <= 0) {
            if (n == 0 || (errno != EINTR && errno != EAGAIN)) closeFd();
            return false;
        }
        pending_.append(buf, size_t(n));
        return parse(compileStartMs);
    }

    // Reads the rest once every writer has ended; true as read().
    bool drain(long long compileStartMs) {
        if (fd_ < 0) return false;
        fcntl(fd_, F_SETFL, O_NONBLOCK);
        bool compiled = false;
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            pending_.append(buf, size_t(n));
            compiled = parse(compileStartMs) || compiled;
        }
        closeFd();
        return compiled;
    }

private:
    void closeFd() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

    bool parse(long long compileStartMs) {
        bool compiled = false;
        for (;;) {
            if (bodyLeft_ > 0) {
                const size_t take = std::min(bodyLeft_, pending_.size());
                reportBytes(pending_.substr(0, take));
                pending_.erase(0, take);
                bodyLeft_ -= take;
                if (bodyLeft_ > 0) return compiled;
            }
            const auto nl = pending_.find('\n');
            if (nl == std::string::npos) return compiled;
            const std::string line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            const std::string diagnostics = std::string(runprotocol::kDiagnostics) + " ";
            if (line == runprotocol::kCompiled) {
                report(line + " " + std::to_string(nowMs() - compileStartMs));
                compiled = true;
            } else if (line == runprotocol::kStack) {
                report(line);
            } else if (line.compare(0, diagnostics.size(), diagnostics) == 0) {
                const long size = std::strtol(line.c_str() + diagnostics.size(), nullptr, 10);
                if (size > 0 && size < (64L << 20)) {
                    report(line);
                    bodyLeft_ = size_t(size);
                }
            }
        }
    }

    int fd_;
    std::string pending_;
    size_t bodyLeft_ = 0;
};

[[noreturn]] void execProgram(const Options& o, int reportFd) {
    // The program's errors go where its output goes, in one order.
    dup2(STDOUT_FILENO, STDERR_FILENO);
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
    signal(SIGCHLD, SIG_DFL);
    signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    prctl(PR_SET_PDEATHSIG, 0);
    if (o.memoryMiB > 0) {
        const rlim_t bytes = rlim_t(o.memoryMiB) << 20;
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_AS, &limit);
    }
    if (reportFd >= 0) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", reportFd);
        setenv(runprotocol::kReportFdVariable, number, 1);
    }
    execv(o.program[0], o.program);
    _exit(127);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseOptions(argc, argv, o)) {
        std::fprintf(stderr,
                     "Aufruf: runguard [--compile-limit S] --run-limit S [--memory MIB] "
                     "[--processes N] -- PROGRAMM ARGUMENTE...\n");
        return 2;
    }

    // Orphans of the program become our children, whatever session they are in.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t parent = getppid();
    struct sigaction stop {};
    stop.sa_handler = onStopSignal;
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGHUP, &stop, nullptr);
    struct sigaction child {};
    child.sa_handler = onChild;
    child.sa_flags = SA_NOCLDSTOP;
    sigaction(SIGCHLD, &child, nullptr);
    signal(SIGPIPE, SIG_IGN);
    // When the app dies, so does the run.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) gStopRequested = 1;

    // Compilers and programs put their temporary files here; it goes with the run.
    const char* base = getenv("TMPDIR");
    std::string tmp = std::string(base && *base ? base : "/tmp") + "/quellbrett-lauf-XXXXXX";
    const bool haveTmp = mkdtemp(&tmp[0]) != nullptr;
    if (haveTmp) setenv("TMPDIR", tmp.c_str(), 1);

    int reportPipe[2] = {-1, -1};
    if (pipe2(reportPipe, O_CLOEXEC) != 0) reportPipe[0] = reportPipe[1] = -1;

    const bool compiling = o.compileLimit > 0;
    const long long startMs = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        if (reportPipe[0] >= 0) close(reportPipe[0]);
        // Only a compiling runner reports; it survives the exec, and the
        // program's start-up object keeps it from grandchildren.
        const int fd = compiling && reportPipe[1] >= 0 ? fcntl(reportPipe[1], F_DUPFD, 10) : -1;
        execProgram(o, fd);
    }
    if (reportPipe[1] >= 0) close(reportPipe[1]);
    if (pid < 0) {
        report(std::string(runprotocol::kEnd) + " " + runprotocol::kExited + " 127 0 0 0");
        return 0;
    }
    ReportReader reports(reportPipe[0]);

    bool inRun = !compiling;
    long long runStartMs = startMs;
    long long compileMs = 0;
    std::string how;
    int value = 0;
    bool nearMemoryLimit = false;
    const long memoryKiB = o.memoryMiB << 10;
    bool childDone = false;
    int status = 0;

    auto endWith = [&](const char* reason) {
        if (how.empty()) how = reason;
    };

    while (!childDone) {
        if (gStopRequested) endWith(runprotocol::kStopped);

        const long long now = nowMs();
        if (inRun && now - runStartMs >= o.runLimit * 1000LL) endWith(runprotocol::kRunLimit);
        if (!inRun && now - startMs >= o.compileLimit * 1000LL) endWith(runprotocol::kCompileLimit);

        const auto tree = descendantsOf(getpid(), inRun);
        if (int(tree.size()) > o.processes) endWith(runprotocol::kProcesses);
        // Containers grow by doubling: the request that fails may be twice the
        // last size seen, so half the limit counts as close.
        for (const TreeProcess& p : tree)
            if (memoryKiB > 0 && p.vmPeakKiB >= memoryKiB / 2) nearMemoryLimit = true;
        if (!how.empty()) break;

        pollfd fds[1] = {{reports.fd(), POLLIN, 0}};
        const int ready = poll(fds, reports.fd() >= 0 ? 1 : 0, kTickMs);
        if (ready > 0 && reports.read(startMs) && !inRun) {
            inRun = true;
            runStartMs = nowMs();
            compileMs = runStartMs - startMs;
        }
        // Reaps the program and adopted orphans alike; the program's status is kept.
        int anyStatus = 0;
        for (pid_t done; (done = waitpid(-1, &anyStatus, WNOHANG)) > 0;) {
            if (done == pid) {
                status = anyStatus;
                childDone = true;
            }
        }
    }

    if (!childDone) {
        // Stop, time limit or too many processes: the program first gets the
        // chance to write out its buffered output, then everything ends.
        signalDescendants(getpid(), SIGTERM);
        const long long until = nowMs() + kTermGraceMs;
        while (nowMs() < until) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                childDone = true;
                break;
            }
            usleep(5000);
        }
    }
    signalDescendants(getpid(), SIGKILL);
    if (!childDone) waitpid(pid, &status, 0);
    while (waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {}
    const long long endMs = nowMs();
    // Reports written before the end (e.g. the stack overflow) still count.
    if (reports.drain(startMs) && !inRun) {
        inRun = true;
        runStartMs = endMs;
    }
    if (haveTmp) nftw(tmp.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);

    if (how.empty()) {
        if (WIFSIGNALED(status)) {
            how = runprotocol::kSignalled;
            value = WTERMSIG(status);
        } else {
            how = runprotocol::kExited;
            value = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
        }
    }
    if (!inRun) compileMs = endMs - startMs;
    const long long runMs = inRun ? endMs - runStartMs : 0;
    report(std::string(runprotocol::kEnd) + " " + how + " " + std::to_string(value) + " " +
           std::to_string(compileMs) + " " + std::to_string(runMs) + " " + (nearMemoryLimit ? "1" : "0"));
    return 0;
}
