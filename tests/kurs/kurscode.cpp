// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every program of the course in one language through the runner the
// app uses for it and compares the output with what the course claims, by
// the app's own rule for program output. A wrong but plausible version of
// each code exercise's solution (kept in falsche-programme.json) must fail
// that comparison: every exercise's check is able to fail.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "course/answercheck.h"
#include "course/coursedocument.h"
#include "courseprograms.h"
#include "programrun.h"
#include "run/processoutput.h"
#include "shell/json.h"
#include "shell/variants.h"

namespace {

const QString kLanguage = QStringLiteral(KURS_SPRACHE);

QString stageProgram(const QString& name)
{
    return QDir(qEnvironmentVariable("QB_STAGE")).filePath(QStringLiteral("bin/") + name);
}

bool isExecutable(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// What the app shows of a program's output: plot lines taken out, trimmed.
QString shownOutput(const QByteArray& raw)
{
    return processOutput(raw, RunEnd{}).output;
}

QString excerpt(const QString& text)
{
    return text.size() > 600 ? text.left(600) + QStringLiteral(" ...") : text;
}

}  // namespace

class KursCode : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void programOutput_data();
    void programOutput();
    void everyCodeExerciseHasAWrongProgram();

private:
    CourseDocument course_;
    QString runner_;
    QString extension_;
    int seconds_ = 60;
    QString missing_;      // why this language cannot run here; empty when it can
    bool hasNumpy_ = false;
    QList<CourseProgram> wrongPrograms_;
    QStringList wrongProgramProblems_;
};

void KursCode::initTestCase()
{
    QString error;
    QVERIFY2(course_.load(courseFile(), &error), qPrintable(error));

    if (kLanguage == QLatin1String("c")) {
        runner_ = stageProgram(QStringLiteral("tarn"));
        extension_ = QStringLiteral(".c");
    } else if (kLanguage == QLatin1String("cpp")) {
        runner_ = stageProgram(QStringLiteral("tarnxx"));
        extension_ = QStringLiteral(".cpp");
        seconds_ = 120;  // C++ compiles slowly on a busy machine
        if (QStandardPaths::findExecutable(QStringLiteral("g++")).isEmpty())
            missing_ = QStringLiteral("g++ is not installed; the C++ programs cannot be checked");
    } else if (kLanguage == QLatin1String("rust")) {
        runner_ = stageProgram(QStringLiteral("oxlet"));
        extension_ = QStringLiteral(".rs");
        seconds_ = 20;
    } else if (kLanguage == QLatin1String("python")) {
        runner_ = QStringLiteral("/usr/bin/python3");
        extension_ = QStringLiteral(".py");
        seconds_ = 30;
    }
    const QVariantMap table = readJsonFile(QStringLiteral(QB_FALSCHE_PROGRAMME), &error).toMap();
    QVERIFY2(!table.isEmpty(), qPrintable(error));
    for (const CourseProgram& program : wrongProgramsOf(course_, table, &wrongProgramProblems_)) {
        if (program.language == kLanguage)
            wrongPrograms_.append(program);
    }

    if (missing_.isEmpty() && !isExecutable(runner_))
        missing_ = QStringLiteral("runner %1 is missing; the %2 programs cannot be checked").arg(runner_, kLanguage);
    if (missing_.isEmpty() && kLanguage == QLatin1String("python")) {
        QProcess probe;
        probe.start(runner_, {QStringLiteral("-c"), QStringLiteral("import numpy")});
        hasNumpy_ = probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    }
}

void KursCode::programOutput_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("hasExpected");
    QTest::addColumn<int>("drawsFlag");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<bool>("mustDiffer");
    QTest::addColumn<QString>("input");
    int rows = 0;
    for (const CourseProgram& program : courseProgramsOf(course_) + wrongPrograms_) {
        if (program.language != kLanguage)
            continue;
        QTest::newRow(qPrintable(program.tag)) << program.code << program.expected << program.hasExpected
                                               << program.drawsFlag << program.exact << program.mustDiffer
                                               << program.input;
        ++rows;
    }
    if (rows == 0)
        QTest::newRow("none") << QString() << QString() << false << -1 << false << false << QString();
}

void KursCode::programOutput()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QFETCH(bool, hasExpected);
    QFETCH(int, drawsFlag);
    QFETCH(bool, exact);
    QFETCH(bool, mustDiffer);
    QFETCH(QString, input);
    if (qstrcmp(QTest::currentDataTag(), "none") == 0)
        QSKIP("the course has no programs in this language");
    if (!missing_.isEmpty())
        QSKIP(qPrintable(missing_));
    if (kLanguage == QLatin1String("python") && code.contains(QLatin1String("numpy")) && !hasNumpy_)
        QSKIP("numpy is not installed (scripts/install-deps installs python3-numpy)");

    const ProgramRun run = runProgram(runner_, extension_, code, seconds_, input.toUtf8());
    QVERIFY2(run.started, qPrintable(QStringLiteral("%1 did not start").arg(runner_)));
    QVERIFY2(!run.timedOut, qPrintable(QStringLiteral("still running after %1 s").arg(seconds_)));

    RunEnd end;
    end.language = kLanguage;
    end.value = run.exitCode;
    const RunResult result = processOutput(run.output, end);
    const QString want = shownOutput(expected.toUtf8());
    if (mustDiffer) {
        // A failing run (say, a borrow error) is rejected as well.
        QVERIFY2(run.exitCode != 0 || !textMatches(result.output, want, exact),
                 qPrintable(QStringLiteral("\nthe wrong program passes the check; it printed\n%1").arg(excerpt(result.output))));
        return;
    }
    QVERIFY2(run.exitCode == 0,
             qPrintable(QStringLiteral("exit code %1, line %2: %3\n--- output ---\n%4")
                            .arg(run.exitCode).arg(result.errorLine).arg(result.error, excerpt(result.output))));
    // The app offers the plot of a code exercise by its "plot" flag.
    if (drawsFlag >= 0)
        QVERIFY2((drawsFlag == 1) == !result.plots.isEmpty(),
                 drawsFlag == 1 ? "\"plot\": true, but the solution prints no plot lines"
                                : "the solution prints plot lines, but the exercise lacks \"plot\": true");
    if (!hasExpected)
        return;
    QVERIFY2(textMatches(result.output, want, exact),
             qPrintable(QStringLiteral("\n--- the course says ---\n%1\n--- the program printed ---\n%2")
                            .arg(excerpt(want), excerpt(result.output))));
}

void KursCode::everyCodeExerciseHasAWrongProgram()
{
    QVERIFY2(wrongProgramProblems_.isEmpty(), qPrintable(QLatin1Char('\n') + wrongProgramProblems_.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(KursCode)
#include "kurscode.moc"
