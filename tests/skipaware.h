// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A QTest main that tells ctest when checks were skipped: QSKIP alone exits
// with 0, so a test whose tools are missing would pass silently. With every
// check run green but some skipped, the program ends with kSkippedExitCode,
// which qb_add_qtest declares as ctest's SKIP_RETURN_CODE; the skipped
// checks are listed in the test's output.
#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

constexpr int kSkippedExitCode = 77;

inline int runSkipAware(QObject* test, int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QTemporaryDir dir;
    const QString log = dir.path() + QStringLiteral("/log.txt");
    // The usual text on the console, and a copy to count the skips in.
    args << QStringLiteral("-o") << log + QStringLiteral(",txt") << QStringLiteral("-o") << QStringLiteral("-,txt");
    const int result = QTest::qExec(test, args);
    QFile file(log);
    if (result != 0 || !file.open(QIODevice::ReadOnly)) return result;
    QStringList skipped;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("SKIP   :")) skipped << QString::fromUtf8(line.mid(8).trimmed());
    if (skipped.isEmpty()) return 0;
    std::printf("Skipped here (%lld):\n", qlonglong(skipped.size()));
    for (const QString& s : skipped) std::printf("  %s\n", qPrintable(s));
    return kSkippedExitCode;
}

#define QB_TEST_MAIN_IMPL(TestObject, App)          \
    int main(int argc, char** argv) {               \
        App app(argc, argv);                        \
        TestObject test;                            \
        return runSkipAware(&test, argc, argv);     \
    }

/// Like QTEST_GUILESS_MAIN, reporting skips to ctest.
#define QB_TEST_GUILESS_MAIN(TestObject) QB_TEST_MAIN_IMPL(TestObject, QCoreApplication)
/// Like QTEST_MAIN for tests that need a QGuiApplication, reporting skips to ctest.
#define QB_TEST_GUI_MAIN(TestObject) QB_TEST_MAIN_IMPL(TestObject, QGuiApplication)
