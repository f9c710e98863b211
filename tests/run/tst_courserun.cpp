// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The run flow of Course: clearing, the time-limit rule, the lesson's language,
// the signals, handing plots to the Plotter, and a code exercise judged by a
// real run with the exercise's input.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "skipaware.h"

#include "course/course.h"
#include "course/coursedocument.h"
#include "run/plotter.h"
#include "run/runner.h"

namespace {

// Drives Course end to end through a real Runner and Plotter. Each test gets fresh objects in
// init, sets a runner table, starts a run with runCode and waits on Runner::finished, then reads
// Course's output, error, line and plot state. The course document is loaded once from this JSON
// and shared by all tests. Chapter k1 sets no language, so its lesson runs as C. Chapter k2 is
// Python: its lesson p1 holds a code exercise whose input 21 must print 42, and p2's example
// imports numpy, which triggers a numpy check.
const char* const kCourse = R"json({
  "titel": "Test",
  "kapitel": [
    {"id": "k1", "titel": "C", "stufe": 1, "lektionen": [{"id": "c1", "titel": "Eins"}]},
    {"id": "k2", "titel": "Py", "stufe": 2, "sprache": "python",
     "lektionen": [{"id": "p1", "titel": "Zwei", "beispiel": "print(1)",
                    "aufgaben": [{"kind": "code", "q": "Verdopple die Zahl", "expect": "42",
                                  "eingabe": "21\n", "starter": "", "solution": ""}]},
                   {"id": "p2", "titel": "Drei", "beispiel": "import numpy as np"}]}
  ]
})json";

}  // namespace

class TestCourseRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void timeLimitRule_data();
    void timeLimitRule();
    void missingRunnerEndsAtOnce();
    void languageOfTheLesson_data();
    void languageOfTheLesson();
    void resultAndPlots();
    void secondRunWhileRunning();
    void canRunLanguage();
    void numpyLessonsNeedNumpy();
    void codeExerciseJudgedByARealRun_data();
    void codeExerciseJudgedByARealRun();

private:
    Runner* runner() { return runner_; }
    // Maps each language to a program and the file suffix of the saved code; an empty table leaves
    // every language without a runner.
    void setTable(const RunnerTable& table) { runner()->setRunners(table); }
    void runToEnd(const QString& code, int seconds, const QString& language);

    // Holds kurs.json, the runner's cache and the progress file; it is created with the test
    // object and removed with it.
    QTemporaryDir home_;
    // Loaded once in initTestCase and passed by pointer to each Course.
    CourseDocument document_;
    Plotter* plotter_ = nullptr;
    Runner* runner_ = nullptr;
    Course* course_ = nullptr;
};

void TestCourseRun::initTestCase() {
    QVERIFY(home_.isValid());
    const QString path = home_.path() + QStringLiteral("/kurs.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kCourse);
    file.close();
    QString error;
    // A load error aborts the whole test case, because every test needs the course.
    QVERIFY2(document_.load(path, &error), qPrintable(error));
}

void TestCourseRun::init() {
    plotter_ = new Plotter;
    runner_ = new Runner(home_.filePath(QStringLiteral("cache")));
    // Course receives the runner and plotter it uses, so both are built first.
    course_ = new Course(&document_, runner_, plotter_, home_.filePath(QStringLiteral("config/fortschritt.json")));
    // The guard program is looked up under the directory named by QB_STAGE.
    runner()->setGuard(QString::fromLocal8Bit(qgetenv("QB_STAGE")) + QStringLiteral("/bin/runguard"));
}

void TestCourseRun::cleanup() {
    // Course goes first, before the runner and plotter it refers to.
    delete course_;
    delete runner_;
    delete plotter_;
}

void TestCourseRun::runToEnd(const QString& code, int seconds, const QString& language) {
    QSignalSpy finished(runner(), &Runner::finished);
    course_->runCode(code, seconds, language);
    // A run that ends inside runCode has already emitted finished, so the count is checked before
    // waiting up to 15 seconds.
    QVERIFY(finished.count() == 1 || finished.wait(15000));
}

void TestCourseRun::timeLimitRule_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("limit");
    // Zero and negative seconds fall back to 10.
    QTest::newRow("0 means 10") << "c" << 0 << 10;
    QTest::newRow("negative means 10") << "c" << -4 << 10;
    QTest::newRow("1 stays") << "c" << 1 << 1;
    // Compiling has its own limit; the run's limit is the same for every language.
    QTest::newRow("C++ gets no more") << "cpp" << 5 << 5;
    QTest::newRow("C++ with 0") << "cpp" << 0 << 10;
}

void TestCourseRun::timeLimitRule() {
    QFETCH(QString, language);
    QFETCH(int, seconds);
    QFETCH(int, limit);
    // /bin/true accepts any code and exits 0, so the run ends without an error and only the limit
    // is tested.
    setTable({{language, {QStringLiteral("/bin/true"), QStringLiteral(".txt")}}});
    runToEnd(QStringLiteral("x"), seconds, language);
    QCOMPARE(runner()->timeoutSeconds(), limit);
    QCOMPARE(course_->error(), QString());
}

void TestCourseRun::missingRunnerEndsAtOnce() {
    setTable({});
    QSignalSpy changed(course_, &Course::runChanged);
    // With an empty table the run ends before runCode returns; Rust gets its own message, while
    // other languages get a general one.
    course_->runCode(QStringLiteral("fn main() {}"), 5, QStringLiteral("rust"));
    // Cleared, finished, and the end of runCode.
    QCOMPARE(changed.count(), 3);
    QVERIFY(!course_->running());
    QCOMPARE(course_->error(), QStringLiteral("Der Rust-Deuter oxlet fehlt neben der App. Ohne ihn lassen "
                                              "sich die Rust-Lektionen lesen, aber nicht ausführen."));
    QCOMPARE(course_->errorLine(), 0);
    QCOMPARE(course_->output(), QString());
    QVERIFY(!course_->hasPlot());

    // The two-argument form is the same method with an empty language.
    changed.clear();
    // The method is called by name through the meta-object system, so only an invokable
    // two-argument runCode passes. With no lesson started, the empty language falls back to c,
    // hence the message for c.
    QVERIFY(QMetaObject::invokeMethod(course_, "runCode", Q_ARG(QString, QStringLiteral("x")), Q_ARG(int, 1)));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(course_->error(), QStringLiteral("Für c gibt es auf diesem Gerät keinen Ausführer."));
}

void TestCourseRun::languageOfTheLesson_data() {
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("language");
    // No lesson, a chapter without sprache and an unknown id all give c.
    QTest::newRow("no lesson") << "" << "c";
    QTest::newRow("chapter without language") << "c1" << "c";
    QTest::newRow("python chapter") << "p1" << "python";
    QTest::newRow("unknown lesson") << "gibtsnicht" << "c";
}

void TestCourseRun::languageOfTheLesson() {
    QFETCH(QString, lesson);
    QFETCH(QString, language);
    // There is no runner at all, so each run ends at once while runner()->language() still records
    // the chosen language.
    setTable({});
    if (!lesson.isEmpty()) course_->startLesson(lesson);
    course_->runCode(QStringLiteral("x"), 1);
    QCOMPARE(runner()->language(), language);
    // An explicit language wins over the lesson's.
    course_->runCode(QStringLiteral("x"), 1, QStringLiteral("rust"));
    QCOMPARE(runner()->language(), QStringLiteral("rust"));
}

void TestCourseRun::resultAndPlots() {
    if (!QFile::exists(QStringLiteral("/usr/bin/python3"))) QSKIP("no /usr/bin/python3 on this machine");
    setTable({{QStringLiteral("python"), {QStringLiteral("/usr/bin/python3"), QStringLiteral(".py")}}});

    // Lines starting with plot are taken out of the output, and both together make one plot, so
    // the revision is 1. Exit status 4 becomes the German status message.
    runToEnd(QStringLiteral("print('a')\nprint('plot 1 2')\nprint('plot 2 3')\nraise SystemExit(4)\n"), 5,
             QStringLiteral("python"));
    QCOMPARE(course_->output(), QStringLiteral("a"));
    QCOMPARE(course_->error(), QStringLiteral("Das Programm endete mit dem Status 4 statt 0 (0 heißt: alles in Ordnung)."));
    QVERIFY(course_->hasPlot());
    QCOMPARE(course_->plotRevision(), 1);
    QCOMPARE(plotter_->plots().size(), 1);
    QVERIFY(course_->seconds() > 0.0);

    // A run without plot lines keeps the old picture but has no plot itself.
    QSignalSpy changed(course_, &Course::runChanged);
    runToEnd(QStringLiteral("x = [1]\nprint('oops')\nprint(x[3])\n"), 5, QStringLiteral("python"));
    QVERIFY(!course_->hasPlot());
    QCOMPARE(course_->plotRevision(), 1);
    QCOMPARE(plotter_->plots().size(), 1);
    QCOMPARE(course_->output(), QStringLiteral("oops"));
    QCOMPARE(course_->error(), QStringLiteral("Der Index liegt außerhalb der Liste (Zählung beginnt bei 0)."));
    QCOMPARE(course_->errorLine(), 3);
    QVERIFY2(course_->errorDetail().endsWith(QStringLiteral("IndexError: list index out of range")),
             qPrintable(course_->errorDetail()));
    QCOMPARE(course_->runLanguage(), QStringLiteral("python"));
    // Each completed run emits runChanged three times.
    QCOMPARE(changed.count(), 3);
}

void TestCourseRun::secondRunWhileRunning() {
    if (!QFile::exists(QStringLiteral("/usr/bin/python3"))) QSKIP("no /usr/bin/python3 on this machine");
    setTable({{QStringLiteral("python"), {QStringLiteral("/usr/bin/python3"), QStringLiteral(".py")}}});
    QSignalSpy changed(course_, &Course::runChanged);
    course_->runCode(QStringLiteral("import time\ntime.sleep(30)\n"), 30, QStringLiteral("python"));
    // Two signals arrive before runCode returns, while the process still sleeps.
    QCOMPARE(changed.count(), 2);
    QVERIFY(course_->running());
    // A second run started while one is running is ignored and emits nothing.
    course_->runCode(QStringLiteral("print(2)"), 5, QStringLiteral("python"));
    QCOMPARE(changed.count(), 2);

    QSignalSpy finished(runner(), &Runner::finished);
    course_->stopRun();
    QVERIFY(finished.count() == 1 || finished.wait(10000));
    QVERIFY(!course_->running());
    // Stopping a run is not reported as an error.
    QCOMPARE(course_->error(), QString());
}

void TestCourseRun::canRunLanguage() {
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/oxlet");
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file stays empty and is never made executable; its existence is enough for
    // canRunLanguage.
    file.close();
    setTable({{QStringLiteral("rust"), {program, QStringLiteral(".rs")}}});
    QVERIFY(course_->canRunLanguage(QStringLiteral("rust")));
    // Language names are compared case-sensitively.
    QVERIFY(!course_->canRunLanguage(QStringLiteral("Rust")));
    QVERIFY(!course_->canRunLanguage(QStringLiteral("c")));
    QVERIFY(QFile::remove(program));  // noticed at once, the table stays
    QVERIFY(!course_->canRunLanguage(QStringLiteral("rust")));
}

void TestCourseRun::numpyLessonsNeedNumpy() {
    // A stand-in Python that counts its calls and has no numpy.
    QTemporaryDir dir;
    const QString python = dir.path() + QStringLiteral("/python3");
    const QString calls = dir.path() + QStringLiteral("/aufrufe");
    QFile script(python);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script appends its arguments to the calls file and exits 1, so every numpy check fails.
    script.write(QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1'\nexit 1\n").arg(calls).toUtf8());
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    setTable({{QStringLiteral("python"), {python, QStringLiteral(".py")}}});

    auto runs = [this](const QString& lesson) {
        course_->startLesson(lesson);
        // The lesson map's laeuft flag is the result under test.
        return course_->lesson().value(QStringLiteral("laeuft")).toBool();
    };
    QVERIFY(runs(QStringLiteral("p1")));  // no numpy in the example: no check
    QVERIFY(!QFile::exists(calls));
    // p2 is checked on its first start only; the second start reuses the result, so the log holds
    // a single line.
    QVERIFY(!runs(QStringLiteral("p2")));
    QVERIFY(!runs(QStringLiteral("p2")));
    QVERIFY(!runs(QStringLiteral("c1")));  // C runner missing
    QFile log(calls);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("-c import numpy\n"));  // checked once

    if (QFile::exists(QStringLiteral("/usr/bin/python3"))) {
        // A fresh Course checks again, with the real interpreter.
        cleanup();
        init();
        setTable({{QStringLiteral("python"), {QStringLiteral("/usr/bin/python3"), QStringLiteral(".py")}}});
        QProcess probe;
        probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import numpy")});
        // Asks the real interpreter directly, so the expectation holds with or without numpy
        // installed.
        const bool hasNumpy = probe.waitForFinished(10000) && probe.exitCode() == 0;
        QCOMPARE(runs(QStringLiteral("p2")), hasNumpy);
    }
}

void TestCourseRun::codeExerciseJudgedByARealRun_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("right");
    // Only this program reads 21 from its input and prints 42 alone.
    QTest::newRow("reads the exercise's input") << "print(int(input()) * 2)\n" << true;
    // Prints 42 but then adds a line, so the output does not match.
    QTest::newRow("ignores the input") << "print(42 + 0 * 1)\nprint('mehr')\n" << false;
    // 21 / 0 raises ZeroDivisionError, so the run fails.
    QTest::newRow("fails on the input") << "print(int(input()) / 0)\n" << false;
}

void TestCourseRun::codeExerciseJudgedByARealRun() {
    QFETCH(QString, code);
    QFETCH(bool, right);
    if (!QFile::exists(QStringLiteral("/usr/bin/python3"))) QSKIP("no /usr/bin/python3 on this machine");
    setTable({{QStringLiteral("python"), {QStringLiteral("/usr/bin/python3"), QStringLiteral(".py")}}});
    course_->startLesson(QStringLiteral("p1"));
    course_->toExercises();
    const QVariantMap exercise = course_->exercise();
    QCOMPARE(exercise.value(QStringLiteral("eingabe")).toString(), QStringLiteral("21\n"));
    QSignalSpy finished(runner(), &Runner::finished);
    // Zero seconds means the default limit and the empty language means the lesson's python. The
    // exercise's input is fed to the program as its standard input.
    course_->runCode(code, 0, QString(), exercise.value(QStringLiteral("eingabe")).toString());
    QVERIFY(finished.count() == 1 || finished.wait(30000));
    // checkRun judges the finished run against the exercise's expected output.
    QCOMPARE(course_->checkRun(), right);
}

QB_TEST_GUI_MAIN(TestCourseRun)
#include "tst_courserun.moc"
