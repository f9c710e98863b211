// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/runnertable.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>

#include "toolchainpath.h"

// The order of this list is the order of preference, because runnerTable takes the first
// interpreter in it that exists.
QStringList pythonCandidates() {
    return {QStringLiteral("/opt/talvorn/bin/python3.11"), QStringLiteral("/opt/talvorn/bin/python3"),
            QStringLiteral("/usr/local/bin/python3"), QStringLiteral("/usr/bin/python3")};
}

RunnerTable runnerTable(const QString& appDir, const QStringList& pythons) {
    RunnerTable table;
    // The "c" entry is added without checking that its runner exists, so every table has it,
    // marked as compiling.
    table.insert(QStringLiteral("c"), {appDir + QStringLiteral("/tarn"), QStringLiteral(".c"), true});

    const QString tarnxx = appDir + QStringLiteral("/tarnxx");
    const auto compilers = toolchainCompilers(QFile::encodeName(appDir).toStdString());
    // C++ is offered only when tarnxx exists and at least one compiler path from
    // toolchainCompilers exists. Paths pass through encodeName and decodeName so that non-ASCII
    // directory names survive the std::string round trip.
    const bool hasCompiler = std::any_of(compilers.begin(), compilers.end(), [](const std::string& path) {
        return QFileInfo::exists(QFile::decodeName(path.c_str()));
    });
    if (QFileInfo::exists(tarnxx) && hasCompiler)
        table.insert(QStringLiteral("cpp"), {tarnxx, QStringLiteral(".cpp"), true});

    const QString oxlet = appDir + QStringLiteral("/oxlet");
    // The Rust entry leaves compiles at its default of false.
    if (QFileInfo::exists(oxlet)) table.insert(QStringLiteral("rust"), {oxlet, QStringLiteral(".rs")});

    // The loop stops at the first candidate that exists. An empty list, or one with no existing
    // file, leaves no "python" key.
    for (const QString& python : pythons) {
        if (QFileInfo::exists(python)) {
            table.insert(QStringLiteral("python"), {python, QStringLiteral(".py")});
            break;
        }
    }
    return table;
}
