// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every program of the course in one language through the runner the
// app uses for it and compares the output with what the course claims, by
// the app's own rule for program output. A wrong but plausible version of
// each code exercise's solution (kept in falsche-programme.json) must fail
// that comparison: every exercise's check is able to fail. A program the
// course says is rejected must be rejected with the stated error code on the
// stated line. Rust programs that need what oxlet does not speak yet are
// named in oxlet-noch-nicht.txt: skipped by name, and a failure as soon as
// one of them runs as the course says, so that the list stays true.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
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

// "tag  what is missing" per line; lines starting with "#" are comments.
QHash<QString, QString> readPendingList(const QString& path, QString* error)
{
    QHash<QString, QString> pending;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return pending;
    }
    static const QRegularExpression entry(QStringLiteral("^(\\S+)\\s+(.+)$"));
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const auto m = entry.match(line);
        if (!m.hasMatch() || pending.contains(m.captured(1)))
            *error = QStringLiteral("%1: bad or repeated entry \"%2\"").arg(path, line);
        else
            pending.insert(m.captured(1), m.captured(2).trimmed());
    }
    return pending;
}

}  // namespace

class KursCode : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void programOutput_data();
    void programOutput();
    void everyCodeExerciseHasAWrongProgram();
    void pendingProgramsExist();

private:
    // Why the run does not meet what the course says; empty when it does.
    QString judge(const ProgramRun& run, const QString& expected, bool hasExpected, int drawsFlag, bool exact,
                  bool mustDiffer, const QString& errorCode, int errorLine) const;

    CourseDocument course_;
    QString runner_;
    QString extension_;
    int seconds_ = 60;
    QString missing_;      // why this language cannot run here; empty when it can
    bool hasNumpy_ = false;
    QList<CourseProgram> wrongPrograms_;
    QStringList wrongProgramProblems_;
    QHash<QString, QString> pending_;  // tag -> the construct oxlet lacks for it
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

    if (kLanguage == QLatin1String("rust")) {
        pending_ = readPendingList(QStringLiteral(QB_OXLET_NOCH_NICHT), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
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
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<int>("errorLine");
    int rows = 0;
    for (const CourseProgram& program : courseProgramsOf(course_) + wrongPrograms_) {
        if (program.language != kLanguage)
            continue;
        QTest::newRow(qPrintable(program.tag)) << program.code << program.expected << program.hasExpected
                                               << program.drawsFlag << program.exact << program.mustDiffer
                                               << program.input << program.errorCode << program.errorLine;
        ++rows;
    }
    if (rows == 0)
        QTest::newRow("none") << QString() << QString() << false << -1 << false << false << QString() << QString() << 0;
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
    QFETCH(QString, errorCode);
    QFETCH(int, errorLine);
    if (qstrcmp(QTest::currentDataTag(), "none") == 0)
        QSKIP("the course has no programs in this language");
    if (!missing_.isEmpty())
        QSKIP(qPrintable(missing_));
    if (kLanguage == QLatin1String("python") && code.contains(QLatin1String("numpy")) && !hasNumpy_)
        QSKIP("numpy is not installed (scripts/install-deps installs python3-numpy)");

    const ProgramRun run = runProgram(runner_, extension_, code, seconds_, input.toUtf8());
    QVERIFY2(run.started, qPrintable(QStringLiteral("%1 did not start").arg(runner_)));
    const QString problem = run.timedOut ? QStringLiteral("still running after %1 s").arg(seconds_)
                                         : judge(run, expected, hasExpected, drawsFlag, exact, mustDiffer, errorCode,
                                                 errorLine);
    const QString pending = pending_.value(QString::fromUtf8(QTest::currentDataTag()));
    if (!pending.isEmpty()) {
        QVERIFY2(!problem.isEmpty(), "oxlet runs this program as the course says now: take it off oxlet-noch-nicht.txt");
        QSKIP(qPrintable(QStringLiteral("oxlet does not speak this yet: ") + pending));
    }
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QString KursCode::judge(const ProgramRun& run, const QString& expected, bool hasExpected, int drawsFlag, bool exact,
                        bool mustDiffer, const QString& errorCode, int errorLine) const
{
    RunEnd end;
    end.language = kLanguage;
    end.value = run.exitCode;
    const RunResult result = processOutput(run.output, end);
    const QString want = shownOutput(expected.toUtf8());
    if (mustDiffer) {
        // A failing run (say, a borrow error) is rejected as well.
        if (run.exitCode == 0 && textMatches(result.output, want, exact))
            return QStringLiteral("\nthe wrong program passes the check; it printed\n%1").arg(excerpt(result.output));
        return {};
    }
    if (!errorCode.isEmpty()) {
        static const QRegularExpression code(QStringLiteral("\\bE\\d{4}\\b"));
        const QString given = code.match(result.error).captured();
        if (run.exitCode == 0 || given != errorCode || (errorLine > 0 && result.errorLine != errorLine))
            return QStringLiteral("the course says %1 on line %2; the run ended with exit code %3, line %4: %5")
                .arg(errorCode).arg(errorLine).arg(run.exitCode).arg(result.errorLine).arg(result.error);
        return {};
    }
    if (run.exitCode != 0)
        return QStringLiteral("exit code %1, line %2: %3\n--- output ---\n%4")
            .arg(run.exitCode).arg(result.errorLine).arg(result.error, excerpt(result.output));
    // The app offers the plot of a code exercise by its "plot" flag.
    if (drawsFlag >= 0 && (drawsFlag == 1) == result.plots.isEmpty())
        return drawsFlag == 1 ? QStringLiteral("\"plot\": true, but the solution prints no plot lines")
                              : QStringLiteral("the solution prints plot lines, but the exercise lacks \"plot\": true");
    if (hasExpected && !textMatches(result.output, want, exact))
        return QStringLiteral("\n--- the course says ---\n%1\n--- the program printed ---\n%2")
            .arg(excerpt(want), excerpt(result.output));
    return {};
}

void KursCode::everyCodeExerciseHasAWrongProgram()
{
    QVERIFY2(wrongProgramProblems_.isEmpty(), qPrintable(QLatin1Char('\n') + wrongProgramProblems_.join(QLatin1Char('\n'))));
}

void KursCode::pendingProgramsExist()
{
    QSet<QString> tags;
    for (const CourseProgram& program : courseProgramsOf(course_))
        tags.insert(program.tag);
    QStringList unknown;
    for (auto it = pending_.constBegin(); it != pending_.constEnd(); ++it) {
        if (!tags.contains(it.key()))
            unknown << it.key();
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("oxlet-noch-nicht.txt names programs the course does not have: ")
                                               + unknown.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(KursCode)
#include "kurscode.moc"
