// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The Runner with real child processes under runguard: tarn, tarnxx, python3
// and oxlet; time limits, stops, crashes, input, limits, programs that leave
// their process group, and every early failure.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "skipaware.h"

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

#include "run/runner.h"
#include "run/runnertable.h"

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");
// How much later than its limit a run may be stopped, on a loaded machine.
constexpr double kGraceSeconds = 1.0;

// Builds a staged tool's path from the QB_STAGE environment variable. When that variable is unset
// or empty, the result is "/bin/" plus the name, so have() looks there instead.
QString stageBin(const QString& name) {
    return QString::fromLocal8Bit(qgetenv("QB_STAGE")) + QStringLiteral("/bin/") + name;
}

// True while the process exists and is no zombie.
bool alive(qint64 pid) {
    // Signal 0 delivers nothing; it only checks that the pid exists and may be signalled. A
    // failure for any reason, including missing permission, counts as not alive.
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0) return false;
    // A zombie waiting for a parent that never reaps is gone for our purpose.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    // The command name in /proc/<pid>/stat sits in parentheses and may itself contain ')' or
    // spaces, so the last ')' is taken. The state letter follows one space later, hence close + 2:
    // in "42 (a) b) Z 1" the last ')' is followed by " Z", so the process is a zombie.
    const int close = line.lastIndexOf(')');
    // When no ')' can be found, the line cannot be parsed, and the process is taken to be alive.
    return close < 0 || line.mid(close + 2, 1) != "Z";
}

// The pid a program wrote to `file`, 0 when none came within 30 seconds.
qint64 waitForPid(const QString& file) {
    // 600 tries of 50 ms each make the 30 seconds. qWait keeps the event loop turning, so the
    // Runner can still handle its process while the test waits.
    for (int i = 0; i < 600; ++i) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) {
            // A file that is still being written may read empty. toLongLong then gives 0, so
            // polling continues until a positive pid appears.
            const qint64 pid = f.readAll().trimmed().toLongLong();
            if (pid > 0) return pid;
        }
        QTest::qWait(50);
    }
    return 0;
}

// Builds the exact error text expected for a nonzero exit status. status(3) is compared word for
// word with Runner::error().
QString status(int code) {
    return QStringLiteral("Das Programm endete mit dem Status %1 statt 0 (0 heißt: alles in Ordnung).").arg(code);
}

// Expected error for a segmentation fault, shared by the C and C++ crash rows of endings.
const QString kSegv = QStringLiteral("Speicherzugriffsfehler – oft ein NULL-Zeiger oder ein Index außerhalb des Feldes.");

}  // namespace

// Each private slot is a Qt Test case, and each *_data slot supplies the rows of its namesake.
// init() runs before every test function and every data row, so each one starts with a fresh
// Runner and the same runner table.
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
    void compileErrors_data();
    void compileErrors();
    void endings_data();
    void endings();
    void input_data();
    void input();
    void pythonSeesItsFileAndDirectory();
    void pythonStreamsKeepTheirOrder();
    void rustHello();

    void timeLimit_data();
    void timeLimit();
    void stopByTheLearner_data();
    void stopByTheLearner();
    void noProcessOutlivesTheRun_data();
    void noProcessOutlivesTheRun();
    void leftoverChildrenEndWithTheRun();
    void memoryLimit_data();
    void memoryLimit();
    void endlessOutputIsCapped();

private:
    bool have(const QString& language);
    bool runAndWait(const QString& code, int seconds, const QString& language, const QString& input = QString(),
                    int waitMs = 90000);

    // Holds the runner cache and the pid and ready files the test programs write. Removing it at
    // the end cleans up everything a run left behind.
    QTemporaryDir home_;
    // Cache directory handed to every Runner made in init(). busyRunIsIgnored and
    // pythonSeesItsFileAndDirectory read lauf.py and its permissions from here.
    QString cache_;
    // Replaced in init() and earlyFailures, and set to nullptr after the quit rows delete it;
    // deleting nullptr in the next init() does nothing.
    Runner* runner_ = nullptr;
};

void TestRunner::initTestCase() {
    // Every later path depends on this directory, so a failure here stops the whole test case.
    QVERIFY(home_.isValid());
    qunsetenv("PYTHONUNBUFFERED");  // the runner must see to it itself
    // The cache lies below the temporary home, so runs never touch a real cache of the user.
    cache_ = home_.path() + QStringLiteral("/.cache/quellbrett");
}

void TestRunner::init() {
    // Dropping the previous Runner first keeps its output, guard and any running process out of
    // the next row.
    delete runner_;
    runner_ = new Runner(cache_, this);
    runner_->setGuard(stageBin(QStringLiteral("runguard")));
    RunnerTable table;
    // The third field marks C and C++ as compiling first. Rust and Python get the default and run
    // their source directly.
    table.insert(QStringLiteral("c"), {stageBin(QStringLiteral("tarn")), QStringLiteral(".c"), true});
    table.insert(QStringLiteral("cpp"), {stageBin(QStringLiteral("tarnxx")), QStringLiteral(".cpp"), true});
    table.insert(QStringLiteral("rust"), {stageBin(QStringLiteral("oxlet")), QStringLiteral(".rs")});
    table.insert(QStringLiteral("python"), {kPython, QStringLiteral(".py")});
    runner_->setRunners(table);
}

// Whether the language's tools are here; a data row that needs missing tools
// skips (and the test as a whole then reports as skipped).
bool TestRunner::have(const QString& language) {
    // Every language runs under runguard, so without it every row skips.
    if (!QFileInfo::exists(stageBin(QStringLiteral("runguard")))) return false;
    if (language == QLatin1String("c"))
        return QFileInfo::exists(stageBin(QStringLiteral("tarn"))) &&
               !QStandardPaths::findExecutable(QStringLiteral("cc")).isEmpty();
    // C++ needs the staged compiler under toolchain as well as tarnxx.
    if (language == QLatin1String("cpp"))
        return QFileInfo::exists(stageBin(QStringLiteral("tarnxx"))) &&
               QFileInfo::exists(QString::fromLocal8Bit(qgetenv("QB_STAGE")) +
                                 QStringLiteral("/toolchain/usr/bin/g++-4.4"));
    if (language == QLatin1String("rust")) return QFileInfo::exists(stageBin(QStringLiteral("oxlet")));
    // Any other key, Python included, depends only on the fixed interpreter path.
    return QFileInfo::exists(kPython);
}

// QSKIP returns from the function it is written in, so this macro must stand in the test function
// itself, not in a helper. The do/while(false) makes it act as one statement.
#define NEED(language)                                                                    \
    do {                                                                                  \
        if (!have(language)) QSKIP(qPrintable(QStringLiteral("no tools for ") + language)); \
    } while (false)

// Returns true only if finished() fired exactly once and the Runner is idle. The spy is created
// before run() because early failures emit finished() inside run(); the count is then already 1
// and waiting is skipped. A timeout after waitMs (90 s by default) returns false.
bool TestRunner::runAndWait(const QString& code, int seconds, const QString& language, const QString& input,
                            int waitMs) {
    QSignalSpy spy(runner_, &Runner::finished);
    runner_->run(code, seconds, language, input);
    if (spy.count() == 0 && !spy.wait(waitMs)) return false;
    // A doubled emission makes the count 2 and the call fail.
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
    // Each row gets a fresh base directory. bin is always made because runnerTable is given
    // base/bin as the app's directory. C appears in every expectation even though no tarn file is
    // created.
    QTemporaryDir base;
    QDir(base.path()).mkpath(QStringLiteral("bin"));
    for (const QString& f : files) {
        QVERIFY(QDir(base.path()).mkpath(QFileInfo(f).path()));
        QFile file(base.path() + QLatin1Char('/') + f);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The candidates are tried in the order a, b, c, d. In the last row py/a beats py/c and py/d;
    // in the fourth row py/b beats py/d.
    const QStringList pythons{base.path() + QStringLiteral("/py/a"), base.path() + QStringLiteral("/py/b"),
                              base.path() + QStringLiteral("/py/c"), base.path() + QStringLiteral("/py/d")};
    const RunnerTable table = runnerTable(base.path() + QStringLiteral("/bin"), pythons);
    QStringList got;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        QString program = it->program;
        // Cuts off the temporary base, so the comparison does not depend on where QTemporaryDir
        // placed it.
        program.remove(base.path() + QLatin1Char('/'));
        got << it.key() + QLatin1Char('=') + program;
        // Python maps to .py, Rust to .rs, and every other key to '.' plus the key, for example
        // cpp to .cpp.
        const QString ext = it.key() == QLatin1String("python") ? QStringLiteral(".py")
                            : it.key() == QLatin1String("rust") ? QStringLiteral(".rs")
                                                                 : QLatin1Char('.') + it.key();
        QCOMPARE(it->extension, ext);
        // Only the C and C++ runners compile first.
        QCOMPARE(it->compiles, it.key() == QLatin1String("c") || it.key() == QLatin1String("cpp"));
    }
    QCOMPARE(got.join(QLatin1Char(' ')), expected);
    // Also pins the fixed search order of pythonCandidates(), from the most specific interpreter
    // to the general one.
    QCOMPARE(pythonCandidates(),
             (QStringList{QStringLiteral("/opt/talvorn/bin/python3.11"), QStringLiteral("/opt/talvorn/bin/python3"),
                          QStringLiteral("/usr/local/bin/python3"), QStringLiteral("/usr/bin/python3")}));
}

// Every row must fail before any process starts. C++ and Rust have no entry in the table
// earlyFailures builds, so each gets its own install hint. Keys are matched by exact case, so
// "Rust" is unknown. An empty key is put into the message as is, leaving two spaces. The C row
// reports the missing program before the missing guard, and the Python row reports the unwritable
// source before it. So the program is checked first, then the source is stored, then the guard is
// checked.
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
    QTest::newRow("guard gone") << "guardless" << "Der Ausführer fehlt: /nirgends/runguard";
}

void TestRunner::earlyFailures() {
    QFETCH(QString, language);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // A regular file takes the place of the cache's parent directory, so no directory can be made
    // there and storing lauf.py fails.
    if (language == QLatin1String("python")) {
        // The cache directory's place is taken by a file.
        const QString blocked = dir.path() + QStringLiteral("/datei");
        QFile f(blocked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        delete runner_;
        runner_ = new Runner(blocked + QStringLiteral("/quellbrett"), this);
    }
    RunnerTable table;
    table.insert(QStringLiteral("c"), {QStringLiteral("/nirgends/tarn"), QStringLiteral(".c"), true});
    table.insert(QStringLiteral("python"), {kPython, QStringLiteral(".py")});
    table.insert(QStringLiteral("guardless"), {kPython, QStringLiteral(".py")});
    runner_->setRunners(table);
    runner_->setGuard(QStringLiteral("/nirgends/runguard"));
    QSignalSpy spy(runner_, &Runner::finished);
    runner_->run(QStringLiteral("egal"), 5, language);
    QCOMPARE(spy.count(), 1);  // at once, before run() returns
    QVERIFY(!runner_->isRunning());
    QCOMPARE(runner_->error(), error);
    QCOMPARE(runner_->errorLine(), 0);
    QCOMPARE(runner_->output(), QString());
    QVERIFY(runner_->plots().isEmpty());
    // The requested language is recorded even when the run fails at once.
    QCOMPARE(runner_->language(), language);
}

// The guard file exists, so it passes the existence check, but it lacks the execute bit, so
// starting it fails. That failure is reported through finished(), which is why runAndWait is used
// with a 10 s wait. The code is never run.
void TestRunner::failedToStart() {
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/kein-programm");
    QFile f(program);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();  // exists, but may not be executed
    runner_->setGuard(program);
    QVERIFY(runAndWait(QStringLiteral("int main(){}"), 5, QStringLiteral("python"), QString(), 10000));
    QCOMPARE(runner_->error(), QStringLiteral("Der Ausführer lässt sich nicht starten."));
    QCOMPARE(runner_->errorLine(), 0);
    QCOMPARE(runner_->output(), QString());
}

void TestRunner::busyRunIsIgnored() {
    NEED(QStringLiteral("python"));
    QSignalSpy spy(runner_, &Runner::finished);
    // The first run lasts about a second, long enough for the second call to arrive while it is
    // busy.
    runner_->run(QStringLiteral("import time\nprint('erster')\ntime.sleep(1)\n"), 10, QStringLiteral("python"));
    QVERIFY(runner_->isRunning());
    // A second run, even for another language, must be dropped entirely. It emits no finished(),
    // leaves language and time limit unchanged, and does not overwrite lauf.py.
    runner_->run(QStringLiteral("print('zweiter')\n"), 3, QStringLiteral("rust"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(runner_->language(), QStringLiteral("python"));
    QCOMPARE(runner_->timeoutSeconds(), 10);
    QFile source(cache_ + QStringLiteral("/lauf.py"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(source.readAll().contains("erster"));
    QVERIFY(spy.wait(30000));
    QTest::qWait(50);
    QCOMPARE(spy.count(), 1);
    // The line end printed after "erster" is not part of the output, as in the other expectations
    // here.
    QCOMPARE(runner_->output(), QStringLiteral("erster"));
}

// The three "plot quadrat i i*i" lines are taken out of the output. They become one plot named
// quadrat with 3 points, and the last point has y = 2 * 2 = 4. The UTF-8 "ä" and the dash pass
// through unchanged.
void TestRunner::cProgram() {
    NEED(QStringLiteral("c"));
    const QString code = QStringLiteral(
        "#include <stdio.h>\n#include <math.h>\n"
        "int main(void) {\n"
        "    printf(\"Wurzel %.3f – ä\\n\", sqrt(2.0));\n"
        "    for (int i = 0; i < 3; i++) printf(\"plot quadrat %d %d\\n\", i, i * i);\n"
        "    return 0;\n}\n");
    QVERIFY(runAndWait(code, 30, QStringLiteral("c")));
    QCOMPARE(runner_->output(), QStringLiteral("Wurzel 1.414 – ä"));
    QCOMPARE(runner_->error(), QString());
    QCOMPARE(runner_->result().hints, QString());
    QCOMPARE(runner_->plots().size(), 1);
    QCOMPARE(runner_->plots().at(0).name, QStringLiteral("quadrat"));
    QCOMPARE(runner_->plots().at(0).points.size(), 3);
    QCOMPARE(runner_->plots().at(0).points.at(2).y, 4.0);
    // Run time is counted in whole milliseconds: a program this small may
    // read as 0, but never as the compile's time on top.
    QVERIFY(runner_->seconds() >= 0.0 && runner_->seconds() < 5.0);
    // Compile time is reported separately and is positive for a compiled language.
    QVERIFY(runner_->result().compileSeconds > 0.0);
    QVERIFY(!runner_->timedOut());
}

void TestRunner::compileErrors_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("hints");
    QTest::addColumn<QString>("output");
    // The expected line is the one whose statement lacks the ';'. The unused variable is reported
    // separately as a hint.
    QTest::newRow("C: missing ';' is placed on its own line")
        << "c" << "#include <stdio.h>\nint main(void) {\n    int x = 5\n    return x;\n}\n"
        << "Am Ende dieser Zeile fehlt ein „;“." << 3 << "Zeile 3: Die Variable „x“ wird nie benutzt." << "";
    QTest::newRow("C: -Wall explains an assignment as condition, the program still runs")
        << "c" << "#include <stdio.h>\nint main(void) {\n    int x = 3;\n    if (x = 6) printf(\"sechs\\n\");\n}\n"
        << "" << 0
        << "Zeile 4: Hier steht eine Zuweisung „=“ als Bedingung – gemeint ist wohl der Vergleich „==“."
        << "sechs";
    // A link error refers to no source line, so its line is 0.
    QTest::newRow("C: linker error has no line")
        << "c" << "int rechne(int);\nint main(void) { return rechne(1); }\n"
        << "„rechne“ ist nirgends definiert – vertippt, oder fehlt die Funktion (bei „main“: das Hauptprogramm)?"
        << 0 << "" << "";
    QTest::newRow("C++: undeclared name")
        << "cpp" << "int main() {\n  undeclared();\n}\n"
        << "„undeclared“ ist hier nicht deklariert – vertippt, oder fehlt ein #include oder „std::“?" << 2 << ""
        << "";
    QTest::newRow("Rust: oxlet's diagnostic without its prefix")
        << "rust" << "fn main() {\n    let x = ;\n}\n" << "error" << 2 << "" << "";
}

void TestRunner::compileErrors() {
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, error);
    QFETCH(int, line);
    NEED(language);
    QVERIFY(runAndWait(code, 30, language));
    // For Rust only the beginning is checked, because the rest of the diagnostic text comes from
    // oxlet and is not fixed here.
    if (language == QLatin1String("rust")) {
        QVERIFY2(runner_->error().startsWith(error), qPrintable(runner_->error()));
    } else {
        QCOMPARE(runner_->error(), error);
    }
    QCOMPARE(runner_->errorLine(), line);
    QTEST(runner_->result().hints, "hints");
    QTEST(runner_->output(), "output");
    // Nothing of the machinery shows: no paths, no tool names.
    for (const QString& shown : {runner_->error(), runner_->result().errorDetail, runner_->output()}) {
        QVERIFY2(!shown.contains(home_.path()) && !shown.contains(QLatin1String("tarn")) &&
                     !shown.contains(QLatin1String("oxlet:")),
                 qPrintable(shown));
    }
}

void TestRunner::endings_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("line");
    const QString crash = QStringLiteral(
        "#include <stdio.h>\nint main(void) {\n    int *p = NULL;\n    printf(\"vor dem Absturz\\n\");\n"
        "    printf(\"ohne Zeilenende\");\n    *p = 42;\n    return 0;\n}\n");
    // The text printed without a line end just before the crash must still appear in the output.
    QTest::newRow("C: crash after output keeps it all") << "c" << crash << "vor dem Absturz\nohne Zeilenende" << kSegv << 0;
    QTest::newRow("C++: crash after output keeps it all")
        << "cpp"
        << "#include <iostream>\nint main() {\n    int* p = nullptr;\n    std::cout << \"vorher\" << std::endl;\n"
           "    std::cout << \"halb\";\n    *p = 1;\n}\n"
        << "vorher\nhalb" << kSegv << 0;
    // The line of the failed assert, 6, is reported.
    QTest::newRow("C: assert with its condition and line")
        << "c" << "#include <assert.h>\n#include <stdio.h>\nint main(void) {\n    int x = 0;\n    puts(\"a\");\n    assert(x > 0);\n}\n"
        << "a" << "Die Bedingung „x > 0“ im assert ist nicht erfüllt." << 6;
    QTest::newRow("C: division by zero")
        << "c" << "#include <stdio.h>\nint main(void) {\n    volatile int n = 0;\n    printf(\"%d\\n\", 7 / n);\n}\n"
        << "" << "Rechenfehler – meist eine Division durch null mit ganzen Zahlen." << 0;
    QTest::newRow("C: endless recursion is a stack overflow")
        << "c" << "#include <stdio.h>\nint f(int n) { volatile char b[256]; b[0] = (char)n; return f(n + 1) + b[0]; }\n"
                  "int main(void) { puts(\"los\"); return f(0); }\n"
        << "los" << "Stapelüberlauf – meist ruft sich eine Funktion ohne Ende selbst auf." << 0;
    QTest::newRow("C: exit status")
        << "c" << "#include <stdio.h>\nint main(void) { puts(\"hi\"); return 3; }\n" << "hi" << status(3) << 0;
    // Closing stdout only loses "zwei"; the program still exits with 0, so there is no error.
    QTest::newRow("C: closing stdout ends the output, not the program")
        << "c" << "#include <stdio.h>\nint main(void) { puts(\"eins\"); fclose(stdout); puts(\"zwei\"); return 0; }\n"
        << "eins" << "" << 0;
    // NUL and the control byte appear as visible symbols, and the exit status 2 is still reported.
    QTest::newRow("C: NUL and control bytes are shown, the error stays")
        << "c" << "#include <stdio.h>\nint main(void) { fwrite(\"a\\0b\\x01\\n\", 1, 5, stdout); return 2; }\n"
        << QString::fromUtf8("a␀b␁") << status(2) << 0;
    // The "plot 1 2" line is consumed as a plot even though the program fails afterwards, so only
    // "vorher" remains. The line comes from the traceback.
    QTest::newRow("Python: traceback in German, output before it kept")
        << "python" << "def teile(a):\n    return 1 / a\n\nprint('vorher')\nprint('plot 1 2')\nteile(0)\n"
        << "vorher" << "Division durch null." << 2;
    QTest::newRow("Python: deep recursion")
        << "python" << "def f(n):\n    return f(n + 1)\nf(0)\n" << ""
        << "Zu tiefe Rekursion – meist ruft sich eine Funktion ohne Ende selbst auf." << 2;
}

void TestRunner::endings() {
    QFETCH(QString, language);
    QFETCH(QString, code);
    NEED(language);
    // A 10 s limit is far above what any of these programs needs.
    QVERIFY(runAndWait(code, 10, language));
    QTEST(runner_->output(), "output");
    QTEST(runner_->error(), "error");
    QTEST(runner_->errorLine(), "line");
}

void TestRunner::input_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    const QString scanf = QStringLiteral(
        "#include <stdio.h>\nint main(void) {\n    int a, b;\n    printf(\"Zwei Zahlen: \");\n"
        "    if (scanf(\"%d %d\", &a, &b) != 2) { printf(\"nichts gelesen\\n\"); return 0; }\n"
        "    printf(\"%d\\n\", a + b);\n    return 0;\n}\n");
    const QString ask = QStringLiteral("name = input('Wie heißt du? ')\nprint('Hallo', name)\n");
    // The prompt has no line end, so the sum follows it on the same line.
    QTest::newRow("C: scanf reads the input") << "c" << scanf << "5 7\n" << "Zwei Zahlen: 12" << "";
    // With empty input, scanf sees end-of-file at once, so the program ends instead of waiting for
    // the time limit.
    QTest::newRow("C: scanf without input gets end-of-file at once")
        << "c" << scanf << "" << "Zwei Zahlen: nichts gelesen" << "";
    // Only the first of the two lines is read; the rest is ignored.
    QTest::newRow("Python: input() reads a line") << "python" << ask << "Anna\nBerta\n" << "Wie heißt du? Hallo Anna" << "";
    // The prompt's trailing space is missing from the expected output, so trailing white space at
    // the end of the output is dropped.
    QTest::newRow("Python: input() without input is explained")
        << "python" << ask << "" << "Wie heißt du?"
        << "input() bekam keine Eingabe mehr – trag sie im Feld „Eingabe“ ein.";
}

void TestRunner::input() {
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, input);
    NEED(language);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(runAndWait(code, 10, language, input));
    QTEST(runner_->output(), "output");
    QTEST(runner_->error(), "error");
    // Not timing out shows the program did not wait for input until the limit.
    QVERIFY(!runner_->timedOut());
}

void TestRunner::pythonSeesItsFileAndDirectory() {
    NEED(QStringLiteral("python"));
    // The code is stored as UTF-8 without BOM at the fixed path and runs there.
    const QString code = QStringLiteral(
        "import os, sys\nprint(os.getcwd())\nprint(sys.argv[0])\nprint(len(sys.argv))\n"
        "print(open(sys.argv[0], 'rb').read()[:3])\nprint('grüß')\n");
    QVERIFY(runAndWait(code, 10, QStringLiteral("python")));
    const QString cache = QDir(cache_).canonicalPath();
    // The working directory is the canonical cache path with symlinks resolved, while argv[0] is
    // cache_ as given. One argument means nothing is passed after the script. The first three
    // bytes "imp" show that no BOM precedes the code.
    QCOMPARE(runner_->output(), cache + QLatin1Char('\n') + cache_ + QStringLiteral("/lauf.py\n1\nb'imp'\ngrüß"));
    // The learner's code is theirs alone: 0600 in directories created 0700.
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    QCOMPARE(QFile(cache_ + QStringLiteral("/lauf.py")).permissions(), owner);
    // The directory also carries the execute bit for its owner, so it can be entered.
    QCOMPARE(QFileInfo(cache_).permissions(), owner | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

void TestRunner::pythonStreamsKeepTheirOrder() {
    NEED(QStringLiteral("python"));
    // Both streams arrive as one, in the order written, also through a pipe.
    QVERIFY(runAndWait(QStringLiteral("import sys\nprint('a')\nprint('b', file=sys.stderr)\nprint('c')\n"
                                      "sys.exit('d')\n"),
                       10, QStringLiteral("python")));
    // sys.exit with a string writes it to stderr and exits with status 1, hence status(1).
    QCOMPARE(runner_->output(), QStringLiteral("a\nb\nc\nd"));
    QCOMPARE(runner_->error(), status(1));
}

void TestRunner::rustHello() {
    NEED(QStringLiteral("rust"));
    // The plot line is removed from the output and makes the single plot.
    QVERIFY(runAndWait(QStringLiteral("fn main() {\n    println!(\"Hallo, Welt!\");\n    println!(\"plot 1 2\");\n}\n"),
                       10, QStringLiteral("rust")));
    QCOMPARE(runner_->error(), QString());
    QCOMPARE(runner_->output(), QStringLiteral("Hallo, Welt!"));
    QCOMPARE(runner_->plots().size(), 1);
}

void TestRunner::timeLimit_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    // Each program prints "los" and then loops forever; in C and C++ the text has no line end.
    QTest::newRow("C") << "c" << "#include <stdio.h>\nint main(void) { printf(\"los\"); for (;;) {} }\n";
    QTest::newRow("C++") << "cpp" << "#include <iostream>\nint main() { std::cout << \"los\"; for (;;) {} }\n";
    QTest::newRow("Python") << "python" << "print('los')\nwhile True:\n    pass\n";
    QTest::newRow("Rust") << "rust" << "fn main() {\n    println!(\"los\");\n    loop {}\n}\n";
}

void TestRunner::timeLimit() {
    QFETCH(QString, language);
    QFETCH(QString, code);
    NEED(language);
    // A one-second limit keeps every row short; the error message names the limit, "1 s".
    const int limit = 1;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(runAndWait(code, limit, language));
    const double wall = clock.elapsed() / 1000.0;
    const RunResult& r = runner_->result();
    QVERIFY(runner_->timedOut());
    QCOMPARE(runner_->error(), QStringLiteral("Das Programm wurde nach 1 s abgebrochen. Meist ist eine "
                                              "Schleife schuld, die nicht endet."));
    QCOMPARE(runner_->errorLine(), 0);
    // Output written before the limit, also without a line end, is kept.
    QCOMPARE(runner_->output(), QStringLiteral("los"));
    // Stopped no earlier than the limit and no later than the limit plus the
    // grace, counted from the program's start; compiling is not run time.
    QVERIFY2(runner_->seconds() >= limit && runner_->seconds() <= limit + kGraceSeconds,
             qPrintable(QString::number(runner_->seconds())));
    // Wall time includes compiling, so the bound is compile time plus limit plus grace plus one
    // second for start and teardown. For example, 0.8 s of compiling allows up to 3.8 s.
    QVERIFY2(wall <= r.compileSeconds + limit + kGraceSeconds + 1.0,
             qPrintable(QStringLiteral("%1 s in all, %2 s compiling").arg(wall).arg(r.compileSeconds)));
}

void TestRunner::stopByTheLearner_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("output");
    // Each program prints, then says it is ready by a file, then keeps going.
    QTest::newRow("Python waiting")
        << "python"
        << "import time\nprint('frage')\nopen('%1', 'w').close()\nwhile True:\n    time.sleep(0.05)\n"
        << "frage";
    // The C program prints x without end, so the output is also cut off and the note continues
    // after its first sentence, hence startsWith.
    QTest::newRow("C printing while it is stopped")
        << "c"
        << "#include <stdio.h>\nint main(void) {\n    FILE* f = fopen(\"%1\", \"w\"); fclose(f);\n"
           "    for (unsigned long i = 0;; i++) printf(\"x\");\n}\n"
        << "x";
}

void TestRunner::stopByTheLearner() {
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, output);
    NEED(language);
    const QString ready = home_.path() + QStringLiteral("/bereit");
    // Removes a ready file left by the previous row, so waiting does not succeed too early.
    QFile::remove(ready);
    QSignalSpy spy(runner_, &Runner::finished);
    // A 60 s limit makes sure the stop, not the limit, ends the run.
    runner_->run(code.arg(ready), 60, language);
    // Stopping only after the ready file appears guarantees the program has already printed.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ready), 60000);
    QVERIFY(runner_->isRunning());
    runner_->stop();
    // stop() may emit finished() before it returns, so the count is checked before waiting.
    QVERIFY(spy.count() == 1 || spy.wait(10000));
    QTest::qWait(50);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!runner_->timedOut());
    QCOMPARE(runner_->error(), QString());
    // Endless output is also cut off, which the note adds.
    QVERIFY2(runner_->result().note.startsWith(QStringLiteral("Abgebrochen – du hast das Programm angehalten.")),
             qPrintable(runner_->result().note));
    QVERIFY2(runner_->output().startsWith(output), qPrintable(runner_->output().left(80)));
    runner_->stop();  // nothing left to stop
    QCOMPARE(spy.count(), 1);
}

// Four ways out of the program's session or parentage: setsid, an orphaned grandchild from a
// double fork, start_new_session, and a multiprocessing worker calling setsid. Each is combined
// with three endings, giving 12 rows.
void TestRunner::noProcessOutlivesTheRun_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");  // %1: the pid file its escaped process writes
    QTest::addColumn<QString>("end");   // "limit", "stop" or "quit"

    const QString setsid = QStringLiteral(
        "#include <stdio.h>\n#include <unistd.h>\n"
        "int main(void) {\n    if (fork() == 0) {\n        setsid();\n"
        "        FILE* f = fopen(\"%1\", \"w\"); fprintf(f, \"%d\\n\", (int)getpid()); fclose(f);\n"
        "        for (;;) {}\n    }\n    for (;;) {}\n}\n");
    const QString doubleFork = QStringLiteral(
        "#include <stdio.h>\n#include <unistd.h>\n"
        "int main(void) {\n    if (fork() == 0) {\n        if (fork() == 0) {\n"
        "            FILE* f = fopen(\"%1\", \"w\"); fprintf(f, \"%d\\n\", (int)getpid()); fclose(f);\n"
        "            for (;;) {}\n        }\n        return 0;\n    }\n    for (;;) {}\n}\n");
    const QString newSession = QStringLiteral(
        "import subprocess, sys, time\n"
        "child = \"import os, sys, time\\nwith open(sys.argv[1], 'w') as f: f.write(str(os.getpid()))\\n"
        "while True: time.sleep(0.05)\"\n"
        "subprocess.Popen([sys.executable, '-c', child, '%1'], start_new_session=True)\n"
        "while True: time.sleep(0.05)\n");
    const QString pool = QStringLiteral(
        "import multiprocessing, os, time\n"
        "def arbeite(pfad):\n    os.setsid()\n    with open(pfad, 'w') as f: f.write(str(os.getpid()))\n"
        "    while True: time.sleep(0.05)\n"
        "if __name__ == '__main__':\n    multiprocessing.Process(target=arbeite, args=('%1',)).start()\n"
        "    while True: time.sleep(0.05)\n");
    for (const char* end : {"limit", "stop", "quit"}) {
        QTest::newRow(qPrintable(QStringLiteral("C setsid, %1").arg(QLatin1String(end)))) << "c" << setsid << end;
        QTest::newRow(qPrintable(QStringLiteral("C double fork, %1").arg(QLatin1String(end))))
            << "c" << doubleFork << end;
        QTest::newRow(qPrintable(QStringLiteral("Python start_new_session, %1").arg(QLatin1String(end))))
            << "python" << newSession << end;
        QTest::newRow(qPrintable(QStringLiteral("Python multiprocessing, %1").arg(QLatin1String(end))))
            << "python" << pool << end;
    }
}

void TestRunner::noProcessOutlivesTheRun() {
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, end);
    NEED(language);
    const QString pidFile = home_.path() + QStringLiteral("/entkommen.pid");
    QFile::remove(pidFile);
    QSignalSpy spy(runner_, &Runner::finished);
    // Limit rows get 3 s, so the limit ends them. The others get 60 s, so the stop or the deletion
    // decides.
    runner_->run(code.arg(pidFile), end == QLatin1String("limit") ? 3 : 60, language);
    // The escaped process writes its pid only once it is outside; 0 means it never did.
    const qint64 escaped = waitForPid(pidFile);
    QVERIFY(escaped > 0);
    QVERIFY(alive(escaped));  // it got out of the program's session or parentage
    if (end == QLatin1String("limit")) {
        QVERIFY(spy.wait(60000));
        QVERIFY(runner_->timedOut());
    } else if (end == QLatin1String("stop")) {
        runner_->stop();
        QVERIFY(spy.count() == 1 || spy.wait(10000));
    } else {
        // Deleting the Runner while the program runs must end the escaped process too.
        delete runner_;  // the app quits while the program runs
        runner_ = nullptr;
    }
    // Polls for up to 5 s until the escaped process is gone or is a zombie.
    QTRY_VERIFY_WITH_TIMEOUT(!alive(escaped), 5000);
}

void TestRunner::leftoverChildrenEndWithTheRun() {
    NEED(QStringLiteral("python"));
    const QString pidFile = home_.path() + QStringLiteral("/kind-rest.pid");
    // The program ends as soon as its child is known to run, and leaves it behind.
    const QString code = QStringLiteral(
        "import os, time\n"
        "if os.fork() == 0:\n"
        "    with open('%1.tmp', 'w') as f: f.write(str(os.getpid()))\n"
        "    os.rename('%1.tmp', '%1')\n"
        "    while True: time.sleep(0.05)\n"
        "while not os.path.exists('%1'): time.sleep(0.01)\nprint('fertig')\n").arg(pidFile);
    QVERIFY(runAndWait(code, 30, QStringLiteral("python")));
    QCOMPARE(runner_->output(), QStringLiteral("fertig"));
    QCOMPARE(runner_->error(), QString());
    // The pid file is read only after the run, so this shows the child ran before the check.
    const qint64 child = waitForPid(pidFile);
    QVERIFY(child > 0);  // the child did run
    // Even after a normal end, the leftover child must be ended along with the run.
    QTRY_VERIFY_WITH_TIMEOUT(!alive(child), 5000);
}

void TestRunner::memoryLimit_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    // Each program allocates without end. C and C++ take 1 << 24 bytes, 16 MiB, at a time and fill
    // them. Python appends strings of 10**7 characters. Rust grows a vector one element at a time.
    QTest::newRow("C") << "c"
                       << "#include <stdlib.h>\n#include <string.h>\nint main(void) {\n"
                          "    for (;;) { char* p = malloc(1 << 24); memset(p, 1, 1 << 24); }\n}\n";
    QTest::newRow("C++") << "cpp" << "#include <vector>\nint main() {\n    std::vector<std::vector<char>> v;\n"
                                     "    for (;;) v.emplace_back(1 << 24, 'x');\n}\n";
    QTest::newRow("Python") << "python" << "a = []\nwhile True:\n    a.append(' ' * 10**7)\n";
    QTest::newRow("Rust") << "rust" << "fn main() {\n    let mut v = Vec::new();\n    loop {\n        v.push(1);\n    }\n}\n";
}

void TestRunner::memoryLimit() {
    QFETCH(QString, language);
    QFETCH(QString, code);
    NEED(language);
    // Filling 1 GiB takes long on a loaded machine; the memory limit, not the
    // time limit, must end the run.
    QVERIFY(runAndWait(code, 120, language, QString(), 180000));
    QCOMPARE(runner_->error(),
             QStringLiteral("Das Programm hat zu viel Speicher verlangt (mehr als 1 GiB) und wurde beendet."));
    // Not timing out shows the memory limit, not the time limit, ended the run.
    QVERIFY(!runner_->timedOut());
}

void TestRunner::endlessOutputIsCapped() {
    NEED(QStringLiteral("python"));
    // About 50 MB in total; only the first 64 KiB are kept.
    const QString code = QStringLiteral(
        "import sys\nline = 'x' * 99 + '\\n'\nfor i in range(500000):\n    sys.stdout.write(line)\n");
    QVERIFY(runAndWait(code, 60, QStringLiteral("python")));
    QCOMPARE(runner_->error(), QString());
    QVERIFY(runner_->output().endsWith(QStringLiteral("\n... (Ausgabe abgeschnitten)")));
    // The kept part is 65536 characters, that is, 655 whole lines and 36 more x. The marker is
    // "\n... (Ausgabe abgeschnitten)": 1 line end, 3 dots, a space and 23 more characters, 28 in
    // all.
    QCOMPARE(runner_->output().size(), 65536 + 28);  // the first 64 KiB and the marker line
    QCOMPARE(runner_->result().note, QStringLiteral("Die Ausgabe war zu lang; nur der Anfang wird gezeigt."));
}

// TestRunner is declared in this source file with Q_OBJECT, so its meta-object code comes from
// tst_runner.moc, which is included right after.
QB_TEST_GUILESS_MAIN(TestRunner)
#include "tst_runner.moc"
