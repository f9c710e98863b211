// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The Runner with real child processes: tarn, python3 and oxlet, time limits,
// stops, programs that start further processes, and every early failure.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

#include "run/runner.h"
#include "run/runnertable.h"

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

QString stageBin(const QString& name) {
    return QString::fromLocal8Bit(qgetenv("QB_STAGE")) + QStringLiteral("/bin/") + name;
}

bool alive(qint64 pid) {
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0) return false;
    // A zombie waiting for a parent that never reaps is gone for our purpose.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) != "Z";
}

// The pid a program wrote to `file`, 0 when none came within 15 seconds.
qint64 waitForPid(const QString& file) {
    for (int i = 0; i < 300; ++i) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) {
            const qint64 pid = f.readAll().trimmed().toLongLong();
            if (pid > 0) return pid;
        }
        QTest::qWait(50);
    }
    return 0;
}

}  // namespace

class TestRunner : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void table_data();
    void table();

    void earlyFailures_data();
    void earlyFailures();
    void failedToStart();
    void busyRunIsIgnored();

    void cProgram();
    void cCompileError();
    void cExitCodeWithoutOutput();
    void cppProgram();
    void pythonTraceback();
    void pythonSeesItsFileAndDirectory();
    void pythonStreamsKeepTheirOrder();
    void rustDiagnostic();
    void rustHello();

    void timeLimit();
    void stopByTheLearner();
    void timeLimitEndsForkedChildren();
    void stopEndsSubprocesses();
    void leftoverChildrenEndWithTheRun();
    void endlessOutputIsCapped();
    void destroyingTheRunnerEndsTheRun();

private:
    void needTarn();
    void needPython();
    bool runAndWait(const QString& code, int seconds, const QString& language, int waitMs = 60000);

    QTemporaryDir home_;
    QString cache_;
    Runner* runner_ = nullptr;
};

void TestRunner::initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toLocal8Bit());
    qunsetenv("PYTHONUNBUFFERED");  // the runner must see to it itself
    cache_ = home_.path() + QStringLiteral("/.cache/quellbrett");
}

void TestRunner::init() {
    delete runner_;
    runner_ = new Runner(this);
    runner_->setCacheDir(cache_);
    RunnerTable table;
    table.insert(QStringLiteral("c"), {stageBin(QStringLiteral("tarn")), QStringLiteral(".c")});
    table.insert(QStringLiteral("cpp"), {stageBin(QStringLiteral("tarnxx")), QStringLiteral(".cpp")});
    table.insert(QStringLiteral("rust"), {stageBin(QStringLiteral("oxlet")), QStringLiteral(".rs")});
    table.insert(QStringLiteral("python"), {kPython, QStringLiteral(".py")});
    runner_->setRunners(table);
}

void TestRunner::needTarn() {
    if (!QFileInfo::exists(stageBin(QStringLiteral("tarn"))))
        QSKIP("tarn is not staged; build the tarn target");
    if (QStandardPaths::findExecutable(QStringLiteral("cc")).isEmpty())
        QSKIP("no C compiler (cc) on this machine");
}

void TestRunner::needPython() {
    if (!QFileInfo::exists(kPython)) QSKIP("no /usr/bin/python3 on this machine");
}

bool TestRunner::runAndWait(const QString& code, int seconds, const QString& language, int waitMs) {
    QSignalSpy spy(runner_, &Runner::finished);
    runner_->run(code, seconds, language);
    if (spy.count() == 0 && !spy.wait(waitMs)) return false;
    QTest::qWait(50);  // a second finished() would arrive now
    return spy.count() == 1 && !runner_->isRunning();
}

void TestRunner::table_data() {
    QTest::addColumn<QStringList>("files");  // created below the app's parent directory
    QTest::addColumn<QString>("expected");   // language=program relative to the parent, sorted
    const QString c = QStringLiteral("c=bin/tarn");
    QTest::newRow("nothing beside the app: C only") << QStringList() << c;
    QTest::newRow("tarnxx without its compiler") << QStringList{QStringLiteral("bin/tarnxx")} << c;
    QTest::newRow("compiler without tarnxx")
        << QStringList{QStringLiteral("toolchain/usr/bin/g++-4.4")} << c;
    QTest::newRow("C++ with compiler, oxlet, second python")
        << QStringList{QStringLiteral("bin/tarnxx"), QStringLiteral("toolchain/usr/bin/g++-4.4"),
                       QStringLiteral("bin/oxlet"), QStringLiteral("py/b"), QStringLiteral("py/d")}
        << c + QStringLiteral(" cpp=bin/tarnxx python=py/b rust=bin/oxlet");
    QTest::newRow("first python of the list wins")
        << QStringList{QStringLiteral("py/d"), QStringLiteral("py/c"), QStringLiteral("py/a")}
        << c + QStringLiteral(" python=py/a");
}

void TestRunner::table() {
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir base;
    QDir(base.path()).mkpath(QStringLiteral("bin"));
    for (const QString& f : files) {
        QVERIFY(QDir(base.path()).mkpath(QFileInfo(f).path()));
        QFile file(base.path() + QLatin1Char('/') + f);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QStringList pythons{base.path() + QStringLiteral("/py/a"), base.path() + QStringLiteral("/py/b"),
                              base.path() + QStringLiteral("/py/c"), base.path() + QStringLiteral("/py/d")};
    const RunnerTable table = runnerTable(base.path() + QStringLiteral("/bin"), pythons);
    QStringList got;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        QString program = it->program;
        program.remove(base.path() + QLatin1Char('/'));
        got << it.key() + QLatin1Char('=') + program;
        const QString ext = it.key() == QLatin1String("python") ? QStringLiteral(".py")
                            : it.key() == QLatin1String("rust") ? QStringLiteral(".rs")
                                                                 : QLatin1Char('.') + it.key();
        QCOMPARE(it->extension, ext);
    }
    QCOMPARE(got.join(QLatin1Char(' ')), expected);
    QCOMPARE(pythonCandidates(),
             (QStringList{QStringLiteral("/opt/talvorn/bin/python3.11"), QStringLiteral("/opt/talvorn/bin/python3"),
                          QStringLiteral("/usr/local/bin/python3"), QStringLiteral("/usr/bin/python3")}));
}

void TestRunner::earlyFailures_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("error");
    QTest::newRow("no C++ compiler")
        << "cpp"
        << "Für C++ fehlt der Compiler. Er steckt im Paket quellbrett-cpp; ohne ihn lassen sich die "
           "C++-Lektionen lesen, aber nicht ausführen.";
    QTest::newRow("no oxlet") << "rust"
                              << "Der Rust-Deuter oxlet fehlt neben der App. Ohne ihn lassen sich die "
                                 "Rust-Lektionen lesen, aber nicht ausführen.";
    QTest::newRow("unknown key, exact case") << "Rust" << "Für Rust gibt es auf diesem Gerät keinen Ausführer.";
    QTest::newRow("empty key") << "" << "Für  gibt es auf diesem Gerät keinen Ausführer.";
    QTest::newRow("program gone") << "c" << "Der Ausführer fehlt: /nirgends/tarn";
    QTest::newRow("source not writable") << "python" << "Der Quelltext lässt sich nicht ablegen.";
}

void TestRunner::earlyFailures() {
    QFETCH(QString, language);
    QFETCH(QString, error);
    RunnerTable table;
    table.insert(QStringLiteral("c"), {QStringLiteral("/nirgends/tarn"), QStringLiteral(".c")});
    table.insert(QStringLiteral("python"), {kPython, QStringLiteral(".py")});
    runner_->setRunners(table);
    QTemporaryDir dir;
    if (language == QLatin1String("python")) {
        // The cache directory's place is taken by a file.
        const QString blocked = dir.path() + QStringLiteral("/datei");
        QFile f(blocked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        runner_->setCacheDir(blocked + QStringLiteral("/quellbrett"));
    }
    QSignalSpy spy(runner_, &Runner::finished);
    runner_->run(QStringLiteral("egal"), 5, language);
    QCOMPARE(spy.count(), 1);  // at once, before run() returns
    QVERIFY(!runner_->isRunning());
    QCOMPARE(runner_->error(), error);
    QCOMPARE(runner_->errorLine(), 0);
    QCOMPARE(runner_->output(), QString());
    QVERIFY(runner_->plots().isEmpty());
    QCOMPARE(runner_->language(), language);
}

void TestRunner::failedToStart() {
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/kein-programm");
    QFile f(program);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();  // exists, but may not be executed
    RunnerTable table;
    table.insert(QStringLiteral("c"), {program, QStringLiteral(".c")});
    runner_->setRunners(table);
    QVERIFY(runAndWait(QStringLiteral("int main(){}"), 5, QStringLiteral("c"), 10000));
    QCOMPARE(runner_->error(), QStringLiteral("Der Ausführer lässt sich nicht starten."));
    QCOMPARE(runner_->errorLine(), 0);
    QCOMPARE(runner_->output(), QString());
}

void TestRunner::busyRunIsIgnored() {
    needPython();
    QSignalSpy spy(runner_, &Runner::finished);
    runner_->run(QStringLiteral("import time\nprint('erster')\ntime.sleep(1)\n"), 10, QStringLiteral("python"));
    QVERIFY(runner_->isRunning());
    runner_->run(QStringLiteral("print('zweiter')\n"), 3, QStringLiteral("rust"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(runner_->language(), QStringLiteral("python"));
    QCOMPARE(runner_->timeoutSeconds(), 10);
    QFile source(cache_ + QStringLiteral("/lauf.py"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(source.readAll().contains("erster"));
    QVERIFY(spy.wait(15000));
    QTest::qWait(50);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(runner_->output(), QStringLiteral("erster"));
}

void TestRunner::cProgram() {
    needTarn();
    const QString code = QStringLiteral(
        "#include <stdio.h>\n#include <math.h>\n"
        "int main(void) {\n"
        "    printf(\"Wurzel %.3f – ä\\n\", sqrt(2.0));\n"
        "    for (int i = 0; i < 3; i++) printf(\"plot quadrat %d %d\\n\", i, i * i);\n"
        "    return 0;\n}\n");
    QVERIFY(runAndWait(code, 30, QStringLiteral("c")));
    QCOMPARE(runner_->output(), QStringLiteral("Wurzel 1.414 – ä"));
    QCOMPARE(runner_->error(), QString());
    QCOMPARE(runner_->plots().size(), 1);
    QCOMPARE(runner_->plots().at(0).name, QStringLiteral("quadrat"));
    QCOMPARE(runner_->plots().at(0).points.size(), 3);
    QCOMPARE(runner_->plots().at(0).points.at(2).y, 4.0);
    QVERIFY(runner_->seconds() > 0.0);
    QVERIFY(!runner_->timedOut());
}

void TestRunner::cCompileError() {
    needTarn();
    const QString code = QStringLiteral("#include <stdio.h>\n\nint main(void) {\n    int x = ;\n    return 0;\n}\n");
    QVERIFY(runAndWait(code, 30, QStringLiteral("c")));
    QCOMPARE(runner_->errorLine(), 4);
    QVERIFY2(runner_->error().contains(QStringLiteral("expected expression")), qPrintable(runner_->error()));
    QVERIFY(runner_->output().endsWith(QStringLiteral("tarn:4:13 ") + runner_->error()));
}

void TestRunner::cExitCodeWithoutOutput() {
    needTarn();
    QVERIFY(runAndWait(QStringLiteral("int main(void) { return 3; }\n"), 30, QStringLiteral("c")));
    QCOMPARE(runner_->error(), QStringLiteral("Das Programm endete mit Fehler 3."));
    QCOMPARE(runner_->output(), QString());
}

void TestRunner::cppProgram() {
    const QString compiler =
        QString::fromLocal8Bit(qgetenv("QB_STAGE")) + QStringLiteral("/toolchain/usr/bin/g++-4.4");
    if (!QFileInfo::exists(compiler) || !QFileInfo::exists(stageBin(QStringLiteral("tarnxx"))))
        QSKIP("no C++ toolchain staged (g++ missing on this machine)");
    const QString code = QStringLiteral(
        "#include <iostream>\n#include <vector>\nint main() {\n"
        "    std::vector<int> v{1, 2, 3};\n    std::cout << v.size() << std::endl;\n}\n");
    QVERIFY(runAndWait(code, 60, QStringLiteral("cpp")));
    QCOMPARE(runner_->output(), QStringLiteral("3"));
    QCOMPARE(runner_->error(), QString());

    QVERIFY(runAndWait(QStringLiteral("int main() {\n  undeclared();\n}\n"), 60, QStringLiteral("cpp")));
    QCOMPARE(runner_->errorLine(), 2);
    QVERIFY2(runner_->error().contains(QStringLiteral("undeclared")), qPrintable(runner_->error()));
}

void TestRunner::pythonTraceback() {
    needPython();
    // The line printed before the failure must not end up after the traceback.
    const QString code = QStringLiteral(
        "def teile(a):\n    return 1 / a\n\nprint('vorher')\nprint('plot 1 2')\nteile(0)\n");
    QVERIFY(runAndWait(code, 10, QStringLiteral("python")));
    QCOMPARE(runner_->error(), QStringLiteral("ZeroDivisionError: division by zero"));
    QCOMPARE(runner_->errorLine(), 2);
    QVERIFY(runner_->output().startsWith(QStringLiteral("vorher\nTraceback")));
    QCOMPARE(runner_->plots().size(), 1);
}

void TestRunner::pythonSeesItsFileAndDirectory() {
    needPython();
    // The code is stored as UTF-8 without BOM at the fixed path and runs there.
    const QString code = QStringLiteral(
        "import os, sys\nprint(os.getcwd())\nprint(sys.argv[0])\nprint(len(sys.argv))\n"
        "print(open(sys.argv[0], 'rb').read()[:3])\nprint('grüß')\n");
    QVERIFY(runAndWait(code, 10, QStringLiteral("python")));
    const QString cache = QDir(cache_).canonicalPath();
    QCOMPARE(runner_->output(), cache + QLatin1Char('\n') + cache_ + QStringLiteral("/lauf.py\n1\nb'imp'\ngrüß"));
    // The learner's code is theirs alone: 0600 in directories created 0700.
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    QCOMPARE(QFile(cache_ + QStringLiteral("/lauf.py")).permissions(), owner);
    QCOMPARE(QFileInfo(cache_).permissions(), owner | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

void TestRunner::pythonStreamsKeepTheirOrder() {
    needPython();
    // Both streams arrive as one, in the order written, also through a pipe.
    QVERIFY(runAndWait(QStringLiteral("import sys\nprint('a')\nprint('b', file=sys.stderr)\nprint('c')\n"
                                      "sys.exit('d')\n"),
                       10, QStringLiteral("python")));
    QCOMPARE(runner_->output(), QStringLiteral("a\nb\nc\nd"));
    QCOMPARE(runner_->error(), QStringLiteral("d"));
}

void TestRunner::rustDiagnostic() {
    if (!QFileInfo::exists(stageBin(QStringLiteral("oxlet")))) QSKIP("oxlet is not staged");
    QVERIFY(runAndWait(QStringLiteral("fn main() {\n    let x = ;\n}\n"), 10, QStringLiteral("rust")));
    QCOMPARE(runner_->errorLine(), 2);
    QVERIFY2(runner_->error().startsWith(QStringLiteral("error")), qPrintable(runner_->error()));
}

void TestRunner::rustHello() {
    if (!QFileInfo::exists(stageBin(QStringLiteral("oxlet")))) QSKIP("oxlet is not staged");
    QVERIFY(runAndWait(QStringLiteral("fn main() {\n    println!(\"Hallo, Welt!\");\n    println!(\"plot 1 2\");\n}\n"),
                       10, QStringLiteral("rust")));
    QCOMPARE(runner_->error(), QString());
    QCOMPARE(runner_->output(), QStringLiteral("Hallo, Welt!"));
    QCOMPARE(runner_->plots().size(), 1);
}

void TestRunner::timeLimit() {
    needPython();
    QVERIFY(runAndWait(QStringLiteral("print('los', flush=True)\nwhile True:\n    pass\n"), 1,
                       QStringLiteral("python"), 15000));
    QVERIFY(runner_->timedOut());
    QCOMPARE(runner_->error(), QStringLiteral("Das Programm lief länger als 1 Sekunden und wurde "
                                              "abgebrochen. Meist ist eine Schleife schuld, die nicht endet."));
    QCOMPARE(runner_->errorLine(), 0);
    QCOMPARE(runner_->output(), QStringLiteral("los"));
    QVERIFY(runner_->seconds() >= 0.9);
}

void TestRunner::stopByTheLearner() {
    needPython();
    QSignalSpy spy(runner_, &Runner::finished);
    // Reading input waits for ever: nothing is ever written to the child.
    runner_->run(QStringLiteral("print('frage', flush=True)\ninput()\n"), 30, QStringLiteral("python"));
    QTest::qWait(300);
    QVERIFY(runner_->isRunning());
    runner_->stop();
    QVERIFY(spy.count() == 1 || spy.wait(10000));
    QTest::qWait(50);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!runner_->timedOut());
    QCOMPARE(runner_->error(), QString());
    QCOMPARE(runner_->output(), QStringLiteral("frage"));
    runner_->stop();  // nothing left to stop
    QCOMPARE(spy.count(), 1);
}

void TestRunner::timeLimitEndsForkedChildren() {
    needTarn();
    const QString pidFile = home_.path() + QStringLiteral("/kind-c.pid");
    const QString code = QStringLiteral(
        "#include <stdio.h>\n#include <unistd.h>\n"
        "int main(void) {\n"
        "    if (fork() == 0) {\n"
        "        FILE* f = fopen(\"%1\", \"w\"); fprintf(f, \"%d\\n\", (int)getpid()); fclose(f);\n"
        "        for (;;) {}\n"
        "    }\n"
        "    for (;;) {}\n}\n").arg(pidFile);
    QSignalSpy spy(runner_, &Runner::finished);
    runner_->run(code, 3, QStringLiteral("c"));
    const qint64 child = waitForPid(pidFile);
    QVERIFY(child > 0);
    QVERIFY(alive(child));
    QVERIFY(spy.wait(20000));
    QVERIFY(runner_->timedOut());
    QTRY_VERIFY_WITH_TIMEOUT(!alive(child), 5000);
}

void TestRunner::stopEndsSubprocesses() {
    needPython();
    const QString pidFile = home_.path() + QStringLiteral("/kind-py.pid");
    const QString code = QStringLiteral(
        "import subprocess, sys\n"
        "child = \"import os, sys, time\\nwith open(sys.argv[1], 'w') as f: f.write(str(os.getpid()))\\n"
        "while True: time.sleep(0.05)\"\n"
        "subprocess.Popen([sys.executable, '-c', child, %1]).wait()\n")
                             .arg(QStringLiteral("'") + pidFile + QStringLiteral("'"));
    QSignalSpy spy(runner_, &Runner::finished);
    runner_->run(code, 30, QStringLiteral("python"));
    const qint64 child = waitForPid(pidFile);
    QVERIFY(alive(child));
    runner_->stop();
    QVERIFY(spy.count() == 1 || spy.wait(10000));
    QCOMPARE(runner_->error(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!alive(child), 5000);
}

void TestRunner::leftoverChildrenEndWithTheRun() {
    needPython();
    const QString pidFile = home_.path() + QStringLiteral("/kind-rest.pid");
    // The program ends at once and leaves a looping child behind.
    const QString code = QStringLiteral(
        "import os, time\n"
        "if os.fork() == 0:\n"
        "    with open(%1, 'w') as f: f.write(str(os.getpid()))\n"
        "    while True: time.sleep(0.05)\n"
        "time.sleep(0.3)\nprint('fertig')\n").arg(QStringLiteral("'") + pidFile + QStringLiteral("'"));
    QVERIFY(runAndWait(code, 30, QStringLiteral("python")));
    QCOMPARE(runner_->output(), QStringLiteral("fertig"));
    QCOMPARE(runner_->error(), QString());
    const qint64 child = waitForPid(pidFile);
    QTRY_VERIFY_WITH_TIMEOUT(!alive(child), 5000);
}

void TestRunner::endlessOutputIsCapped() {
    needPython();
    // About 50 MB in total; only the first 64 KiB are kept.
    const QString code = QStringLiteral(
        "import sys\nline = 'x' * 99 + '\\n'\nfor i in range(500000):\n    sys.stdout.write(line)\n");
    QVERIFY(runAndWait(code, 60, QStringLiteral("python")));
    QCOMPARE(runner_->error(), QString());
    QVERIFY(runner_->output().endsWith(QStringLiteral("\n... (Ausgabe abgeschnitten)")));
    QCOMPARE(runner_->output().size(), 65536 + 28);  // the first 64 KiB and the marker line
}

void TestRunner::destroyingTheRunnerEndsTheRun() {
    needPython();
    const QString pidFile = home_.path() + QStringLiteral("/kind-ende.pid");
    const QString code = QStringLiteral(
        "import os, time\n"
        "with open(%1, 'w') as f: f.write(str(os.getpid()))\n"
        "while True: time.sleep(0.05)\n").arg(QStringLiteral("'") + pidFile + QStringLiteral("'"));
    runner_->run(code, 30, QStringLiteral("python"));
    const qint64 pid = waitForPid(pidFile);
    QVERIFY(alive(pid));
    delete runner_;  // the app quits while a program runs
    runner_ = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), 5000);
}

QTEST_GUILESS_MAIN(TestRunner)
#include "tst_runner.moc"
