// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compilerun.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runprotocol.h"

extern char** environ;

namespace {

// Returns the empty string when `s` is empty or holds only blanks, tabs, carriage returns and
// newlines.
std::string trim(const std::string& s) {
    const char* ws = " \t\r\n";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return std::string();
    const auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Text ending in '\n' yields a final empty line, and empty text yields one empty line; callers
// skip such lines because they do not parse or trim to nothing.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        auto nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

// Reads one to nine digits, so the value always fits in a long; "1234567890" is rejected and `pos`
// is left after the digits either way.
bool readNumber(const std::string& s, std::string::size_type& pos, long& out) {
    const auto begin = pos;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos;
    if (pos == begin || pos - begin > 9) return false;
    out = std::strtol(s.substr(begin, pos - begin).c_str(), nullptr, 10);
    return true;
}

// "FILE:LINE:COL: KIND: MESSAGE" as gcc and clang print it. `rest` receives
// "KIND: MESSAGE".
bool parseLocated(const std::string& line, const std::string& file, long& ln, long& col,
                  std::string& rest) {
    // The line must start with `source` exactly as the compiler was given it, e.g. "./a.c", which
    // is why compileAndRun passes the "./"-prefixed name.
    if (file.empty() || line.compare(0, file.size(), file) != 0) return false;
    auto pos = file.size();
    if (pos >= line.size() || line[pos] != ':') return false;
    ++pos;
    if (!readNumber(line, pos, ln) || pos >= line.size() || line[pos] != ':') return false;
    ++pos;
    if (!readNumber(line, pos, col) || pos >= line.size() || line[pos] != ':') return false;
    rest = trim(line.substr(pos + 1));
    return true;
}

// The message after "error: " or "fatal error: ", or empty if the text is no error.
std::string errorMessage(const std::string& rest) {
    // Warnings and notes give an empty result here, so firstError moves on to the next line.
    for (const char* kind : {"error: ", "fatal error: "}) {
        const std::string k(kind);
        if (rest.compare(0, k.size(), k) == 0) return trim(rest.substr(k.size()));
    }
    return std::string();
}

std::string located(const std::string& tool, long line, long col, const std::string& msg) {
    return tool + ":" + std::to_string(line) + ":" + std::to_string(col) + " " + msg;
}

// The working directory's name for the program built from `source`:
// its file name without the extension.
std::string outputPath(const std::string& source) {
    // "dir/prog.c" gives "prog" and "prog" gives "prog.out"; a name like ".profile" keeps its
    // leading dot because only a dot after position 0 counts as an extension.
    auto slash = source.rfind('/');
    std::string name = slash == std::string::npos ? source : source.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) {
        name.erase(dot);
    } else {
        name += ".out";
    }
    char cwd[PATH_MAX];
    // If getcwd fails, for example because the path exceeds PATH_MAX, the relative "./name" is
    // used instead.
    if (!getcwd(cwd, sizeof cwd)) return "./" + name;
    return std::string(cwd) + "/" + name;
}

// `started` is false when no compiler process could be spawned, which tells the caller to try the
// next candidate; a compiler that ran and failed still counts as started.
struct CompilerRun {
    bool started = false;
    int status = 0;  // exit code, or 128 + signal
    std::string output;
};

// The environment of the compiler: the caller's, with messages in plain English
// so that they can be read back reliably.
std::vector<std::string> compilerEnvironment() {
    std::vector<std::string> env;
    // Drops LC_ALL, LC_MESSAGES and LANGUAGE, then appends LC_ALL=C last, so error lines keep the
    // English "error: " text that errorMessage matches.
    for (char** e = environ; e && *e; ++e) {
        if (std::strncmp(*e, "LC_ALL=", 7) == 0 || std::strncmp(*e, "LC_MESSAGES=", 12) == 0 ||
            std::strncmp(*e, "LANGUAGE=", 9) == 0)
            continue;
        env.emplace_back(*e);
    }
    env.emplace_back("LC_ALL=C");
    return env;
}

CompilerRun runCompiler(const std::vector<std::string>& args) {
    CompilerRun run;
    int fds[2];
    // On pipe failure `run.started` stays false, the same result as a compiler that cannot be
    // found.
    if (pipe(fds) != 0) return run;

    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto envStrings = compilerEnvironment();
    std::vector<char*> envp;
    for (const auto& e : envStrings) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child: close the read end, send stdout and stderr into the write end, close the
    // original write end, and give stdin /dev/null so the compiler never waits for input.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end before reading, otherwise read() would never see end of
    // file.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return run;
    }
    run.started = true;

    char buf[4096];
    // Reads all output before waitpid, so a compiler that fills the pipe is not left blocked while
    // the parent waits for it.
    for (;;) {
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n > 0) {
            run.output.append(buf, static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    close(fds[0]);

    int wstatus = 0;
    // A waitpid failure other than EINTR reports status 1, which callers treat as a failed
    // compile.
    while (waitpid(pid, &wstatus, 0) < 0) {
        if (errno != EINTR) {
            run.status = 1;
            return run;
        }
    }
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return run;
}

// The descriptor runguard reads reports from, or -1 outside a supervised run.
int reportDescriptor() {
    const char* value = std::getenv(runprotocol::kReportFdVariable);
    if (!value || !*value) return -1;
    const int fd = std::atoi(value);
    // A number that is not an open descriptor above stderr gives -1; atoi of non-numeric text
    // gives 0, which is rejected too.
    return fd > STDERR_FILENO && fcntl(fd, F_GETFD) >= 0 ? fd : -1;
}

// Stops silently on any error or zero-byte write other than EINTR, so the report may be shorter
// than the text.
void writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += size_t(n);
    }
}

void reportDiagnostics(int fd, const std::string& compilerOutput) {
    // The first messages matter; a flood of template errors is cut at a line end.
    constexpr size_t kMostBytes = 256 * 1024;
    std::string text = compilerOutput;
    if (text.size() > kMostBytes) {
        // For 300 KiB of output, text is cut just after the last newline at or before byte 262144,
        // or at exactly that byte if there is none; N in the header is the kept length, and
        // runguard forwards exactly N bytes after it.
        const auto nl = text.rfind('\n', kMostBytes);
        text.resize(nl == std::string::npos ? kMostBytes : nl + 1);
    }
    if (text.empty()) return;
    writeAll(fd, std::string(runprotocol::kDiagnostics) + " " + std::to_string(text.size()) + "\n" + text);
}

// The start-up object makes the program's output reach the app up to a
// crash; see runstart.c. It lies in lib/ of the build stage, or beside the
// runner programs once installed. The loader splits LD_PRELOAD at blanks and
// colons, so a path holding one is not preloaded at all.
void preloadStartUp() {
    std::string object;
    // The first readable candidate wins, so a build-stage library shadows one installed beside the
    // runner.
    for (const std::string& candidate : {ownDirectory() + "/../lib/libqbrunstart.so",
                                         ownDirectory() + "/libqbrunstart.so"}) {
        if (access(candidate.c_str(), R_OK) == 0) {
            object = candidate;
            break;
        }
    }
    if (object.empty() || object.find_first_of(" :") != std::string::npos) return;
    const char* old = std::getenv("LD_PRELOAD");
    // Prepends to any existing LD_PRELOAD and changes only this process's environment, which the
    // later execv of the learner's program inherits.
    const std::string value = old && *old ? object + ":" + old : object;
    setenv("LD_PRELOAD", value.c_str(), 1);
}

bool isExecutableFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string firstError(const std::string& tool, const std::string& source,
                       const std::string& compilerOutput) {
    // Four passes in falling priority: a located error in `source`, a linker "undefined
    // reference", any other error line, then the last non-blank line.
    const auto lines = splitLines(compilerOutput);
    long ln = 0, col = 0;
    std::string rest;

    // The first error that points into the learner's file.
    for (const auto& line : lines) {
        if (!parseLocated(line, source, ln, col, rest)) continue;
        const auto msg = errorMessage(rest);
        // With tool "tarn" and source "./a.c", "./a.c:3:5: error: expected ';'" becomes "tarn:3:5
        // expected ';'".
        if (!msg.empty()) return located(tool, ln, col, msg);
    }
    // An error elsewhere (a header, the linker): its message, without a place.
    for (const auto& line : lines) {
        const auto t = trim(line);
        const auto undef = t.find("undefined reference to ");
        // Keeps the text from "undefined reference to " onward, dropping the object file and
        // function prefix the linker puts before it.
        if (undef != std::string::npos) return located(tool, 0, 0, t.substr(undef));
    }
    for (const auto& line : lines) {
        for (const char* kind : {": fatal error: ", ": error: "}) {
            const auto at = line.find(kind);
            if (at != std::string::npos) {
                const auto msg = trim(line.substr(at + std::strlen(kind)));
                if (!msg.empty()) return located(tool, 0, 0, msg);
            }
        }
    }
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const auto t = trim(*it);
        // No recognisable error: the last non-blank line is the best summary; only output that is
        // entirely blank gives the empty string.
        if (!t.empty()) return located(tool, 0, 0, t);
    }
    return std::string();
}

std::string ownDirectory() {
    char buf[PATH_MAX];
    // readlink does not add a terminator; one byte is kept free and the length `n` is used
    // directly.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

int compileAndRun(const CompileJob& job, int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "%s\n", job.usage.c_str());
        return 2;
    }
    // A relative name that starts with '-' must not read as a compiler option.
    const std::string source = argv[1][0] == '/' ? std::string(argv[1]) : "./" + std::string(argv[1]);
    // The message is shown in German to the learner and uses line and column 0 because no place in
    // the file applies.
    if (access(source.c_str(), R_OK) != 0) {
        std::printf("%s:0:0 %s laesst sich nicht oeffnen\n", job.tool.c_str(), source.c_str());
        return 1;
    }
    const std::string program = outputPath(source);
    unlink(program.c_str());  // never run a stale build

    CompilerRun run;
    std::string compiler;
    for (const auto& candidate : job.compilers) {
        // Paths are checked in advance, while a bare name is left to posix_spawnp's PATH search; a
        // failed spawn moves on to the next candidate, but a compile that failed does not.
        if (candidate.find('/') != std::string::npos && !isExecutableFile(candidate)) continue;
        std::vector<std::string> args{candidate, "-o", program, source};
        args.insert(args.end(), job.flags.begin(), job.flags.end());
        run = runCompiler(args);
        if (run.started) {
            compiler = candidate;
            break;
        }
    }
    if (!run.started) {
        std::printf("%s:0:0 kein Compiler gefunden\n", job.tool.c_str());
        return 1;
    }
    const int reportFd = reportDescriptor();
    // Under runguard, compiler output goes only to the report descriptor, and a failed compile
    // returns without printing anything of its own.
    if (reportFd >= 0) {
        // Under runguard the app explains the compiler's messages itself.
        reportDiagnostics(reportFd, run.output);
        if (run.status != 0 || !isExecutableFile(program)) return 1;
        // This line ends runguard's compile phase and starts the run's time limit.
        writeAll(reportFd, std::string(runprotocol::kCompiled) + "\n");
        // Set only after the compiler has finished, so the start-up object is preloaded into the
        // learner's program and not into the compiler.
        preloadStartUp();
    } else if (run.status != 0 || !isExecutableFile(program)) {
        std::string out = run.output;
        if (!out.empty() && out.back() != '\n') out += '\n';
        // The full output comes first and the one-line summary last; when nothing can be
        // extracted, the compiler's name and exit status are shown instead.
        std::string last = firstError(job.tool, source, run.output);
        if (last.empty())
            last = job.tool + ":0:0 " + compiler + " endete mit Fehler " + std::to_string(run.status);
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::printf("%s\n", last.c_str());
        return 1;
    }

    // Buffered stdout would be lost by the exec.
    std::fflush(stdout);
    char* const args[] = {const_cast<char*>(program.c_str()), nullptr};
    // execv returns only on failure, with errno describing the cause.
    execv(program.c_str(), args);
    std::printf("%s:0:0 %s laesst sich nicht starten: %s\n", job.tool.c_str(), program.c_str(),
                std::strerror(errno));
    return 1;
}
