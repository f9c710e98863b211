// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/runreport.h"

#include <QList>

#include "runprotocol.h"

void readRunReport(const QByteArray& report, RunEnd& end) {
    // Lost is only overwritten by a well-formed end line with exactly six words, so a report cut
    // off before that line stays Lost.
    end.how = RunEnd::Lost;
    qsizetype at = 0;
    while (at < report.size()) {
        qsizetype nl = report.indexOf('\n', at);
        // A last line without a newline is still read. Then at passes the end, and the loop stops.
        if (nl < 0) nl = report.size();
        const QByteArray line = report.mid(at, nl - at);
        at = nl + 1;
        const QList<QByteArray> words = line.split(' ');
        // split always yields at least one part, so first() exists even for an empty line.
        const QByteArray& key = words.first();
        if (key == runprotocol::kDiagnostics && words.size() == 2) {
            // The number gives how many raw bytes follow the header line, and those bytes may
            // contain newlines. For example, a size of 12 takes the next 12 bytes whole and skips
            // past them. A negative size stops reading. A size beyond the remaining bytes takes
            // what is left and ends the loop.
            const qsizetype size = words[1].toLongLong();
            if (size < 0) break;
            end.diagnostics += report.mid(at, size);
            at += size;
        } else if (key == runprotocol::kCompiled && words.size() == 2) {
            end.compiled = true;
            end.compileMs = words[1].toLongLong();
        } else if (key == runprotocol::kStack) {
            end.stackOverflow = true;
        } else if (key == runprotocol::kEnd && words.size() == 6) {
            // Any how word not listed here maps to Lost. A later end line overwrites an earlier
            // one, and its compile time replaces the one from a compiled line.
            const QByteArray& how = words[1];
            end.how = how == runprotocol::kExited         ? RunEnd::Exited
                      : how == runprotocol::kSignalled    ? RunEnd::Signalled
                      : how == runprotocol::kRunLimit     ? RunEnd::RunLimit
                      : how == runprotocol::kCompileLimit ? RunEnd::CompileLimit
                      : how == runprotocol::kStopped      ? RunEnd::Stopped
                      : how == runprotocol::kProcesses    ? RunEnd::Processes
                                                          : RunEnd::Lost;
            end.value = words[2].toInt();
            end.compileMs = words[3].toLongLong();
            end.runMs = words[4].toLongLong();
            end.nearMemoryLimit = words[5] == "1";
        }
    }
}
