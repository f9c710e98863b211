// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines a supervised run reports. The runner program (tarn, tarnxx) and
// the program's start-up object write to the descriptor named in
// kReportFdVariable; runguard forwards them on its standard error, adds its
// own and ends with one "end" line. The app reads that stream.
#pragma once

// Shared with the C start-up object.
#define RUNPROTOCOL_REPORT_FD_VARIABLE "QB_REPORT_FD"
#define RUNPROTOCOL_STACK "stack"

#ifdef __cplusplus
namespace runprotocol {

// Environment variable holding the report descriptor's number.
constexpr const char* kReportFdVariable = RUNPROTOCOL_REPORT_FD_VARIABLE;

// "diagnostics N\n" followed by N bytes: the compiler's messages.
constexpr const char* kDiagnostics = "diagnostics";
// "compiled\n" from tarn; runguard forwards it as "compiled MS\n" with the
// milliseconds the compile took. The run's clock starts here.
constexpr const char* kCompiled = "compiled";
// "stack\n": the program ran out of stack.
constexpr const char* kStack = RUNPROTOCOL_STACK;
// "end HOW VALUE COMPILE_MS RUN_MS MEMORY\n", the last line of every run.
// MEMORY is 1 when a process of the program used half its memory limit or more.
constexpr const char* kEnd = "end";

// The ways a run can end (HOW of the end line).
constexpr const char* kExited = "exit";          // VALUE: exit status
constexpr const char* kSignalled = "signal";     // VALUE: signal number
constexpr const char* kRunLimit = "runlimit";    // the run's time limit ended it
constexpr const char* kCompileLimit = "compilelimit";  // compiling took too long
constexpr const char* kStopped = "stopped";      // stopped from outside (SIGTERM)
constexpr const char* kProcesses = "processes";  // too many processes at once

}  // namespace runprotocol
#endif
