// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// tarn and tarnxx on their own: compile, exec, exit codes, error lines and
// file names that a shell would misread.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "skipaware.h"

namespace {

// With QB_STAGE unset the result is "/bin/" followed by the name, and init() then checks whether
// that path exists.
QString stageBin(const QString& name) {
    return QString::fromLocal8Bit(qgetenv("QB_STAGE")) + QStringLiteral("/bin/") + name;
}

struct Run {
    int code = -1;
    QString out;
    QString err;
};

// QProcess::start with a separate argument list runs the tool without a shell, so each argument
// reaches it as one word. If the tool does not finish within 60 seconds, the returned Run keeps
// code -1 and empty output.
Run runTool(const QString& tool, const QStringList& args, const QString& workDir) {
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.start(tool, args);
    Run r;
    if (!p.waitForFinished(60000)) return r;
    // A crash also yields -1, so callers cannot mistake it for an exit code the tool chose.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// True only if the file opened and every byte was written.
bool writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

}  // namespace

class TestTarn : public QObject {
    Q_OBJECT
private slots:
    void init();
    void usage();
    void runsTheProgramInItsPlace();
    void compileErrors_data();
    void compileErrors();
    void namesReachNoShell();
    void tarnxxWithoutToolchain();

private:
    // Set again before each test function by init().
    QString tarn_;
    // Created once with the test object and shared by every test function, so files from an
    // earlier test stay; each test writes the files it needs before running a tool.
    QTemporaryDir dir_;
};

// Runs before every test function, so a missing tarn or cc skips each one, tarnxxWithoutToolchain
// included; runSkipAware then reports the skips.
void TestTarn::init() {
    tarn_ = stageBin(QStringLiteral("tarn"));
    if (!QFileInfo::exists(tarn_)) QSKIP("tarn is not staged; build the tarn target");
    if (QStandardPaths::findExecutable(QStringLiteral("cc")).isEmpty())
        QSKIP("no C compiler (cc) on this machine");
    QVERIFY(dir_.isValid());
}

void TestTarn::usage() {
    const Run r = runTool(tarn_, {}, dir_.path());
    // Without an argument the tool exits with 2, prints the usage line on stderr and nothing on
    // stdout.
    QCOMPARE(r.code, 2);
    QCOMPARE(r.err, QStringLiteral("Aufruf: tarn datei.c\n"));
    QCOMPARE(r.out, QString());
}

void TestTarn::runsTheProgramInItsPlace() {
    // The source lies elsewhere; the program is built in the working directory,
    // replaces tarn (its parent is us) and its exit code is the run's.
    const QString src = dir_.path() + QStringLiteral("/quelle");
    const QString work = dir_.path() + QStringLiteral("/arbeit");
    QVERIFY(QDir().mkpath(src) && QDir().mkpath(work));
    // The volatile read keeps sqrt(v) from being folded into a constant at compile time.
    QVERIFY(writeFile(src + QStringLiteral("/lauf.c"),
                      "#include <stdio.h>\n#include <math.h>\n#include <unistd.h>\n"
                      "int main(void) {\n"
                      "    volatile double v = 2.0;\n"
                      "    printf(\"%.3f\\n%ld\\n\", sqrt(v), (long)getppid());\n"
                      "    return 7;\n}\n"));
    const Run r = runTool(tarn_, {src + QStringLiteral("/lauf.c")}, work);
    QCOMPARE(r.code, 7);
    // sqrt(2.0) printed with %.3f gives 1.414; the second line must be this test's own process id.
    QCOMPARE(r.out, QStringLiteral("1.414\n%1\n").arg(QCoreApplication::applicationPid()));
    QCOMPARE(r.err, QString());
    QVERIFY(QFileInfo::exists(work + QStringLiteral("/lauf")));
    QVERIFY(!QFileInfo::exists(src + QStringLiteral("/lauf")));
}

void TestTarn::compileErrors_data() {
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("lastLine");
    // Lines read "tool:line:column message". In "    int x = ;" the ';' is column 13: four spaces
    // plus "int x = " fill columns 1 to 12.
    QTest::newRow("syntax error") << QByteArray("int main(void) {\n    int x = ;\n    return 0;\n}\n")
                                  << "tarn:2:13 expected expression before ';' token";
    QTest::newRow("missing header") << QByteArray("\n#include <gibtsnicht.h>\nint main(void) {}\n")
                                    << "tarn:2:10 gibtsnicht.h: No such file or directory";
    // A linker error has no source position, so it is reported as 0:0.
    QTest::newRow("linker") << QByteArray("void fehlt(void);\nint main(void) { fehlt(); }\n")
                            << "tarn:0:0 undefined reference to `fehlt'";
}

void TestTarn::compileErrors() {
    QFETCH(QByteArray, code);
    QFETCH(QString, lastLine);
    const QString file = dir_.path() + QStringLiteral("/lauf.c");
    QVERIFY(writeFile(file, code));
    const Run r = runTool(tarn_, {file}, dir_.path());
    // On a failed build the compiler's messages and tarn's own line all come on stdout, and tarn's
    // line comes last.
    QCOMPARE(r.code, 1);
    const QStringList lines = r.out.trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.last(), lastLine);
    QVERIFY(lines.size() > 1);  // the compiler's own messages come first
}

void TestTarn::namesReachNoShell() {
    const QString work = dir_.path() + QStringLiteral("/w");
    QVERIFY(QDir().mkpath(work));
    // The first name holds a space, ';', "$(...)" and backquotes, and the second starts with '-'
    // and could be read as an option. Both are passed as bare names relative to the working
    // directory.
    for (const QString& name : {QStringLiteral("a b;$(touch boese)`touch boese2`.c"), QStringLiteral("-o.c")}) {
        QVERIFY(writeFile(work + QLatin1Char('/') + name, "#include <stdio.h>\nint main(void) { puts(\"ok\"); }\n"));
        const Run r = runTool(tarn_, {name}, work);
        QCOMPARE(r.out, QStringLiteral("ok\n"));
        QCOMPARE(r.code, 0);
    }
    // If a shell had expanded either substitution, these files would now exist in the working
    // directory.
    QVERIFY(!QFileInfo::exists(work + QStringLiteral("/boese")));
    QVERIFY(!QFileInfo::exists(work + QStringLiteral("/boese2")));
}

void TestTarn::tarnxxWithoutToolchain() {
    const QString tarnxx = stageBin(QStringLiteral("tarnxx"));
    if (!QFileInfo::exists(tarnxx)) QSKIP("tarnxx is not staged");
    // A copy of tarnxx with no toolchain beside it.
    const QString bin = dir_.path() + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(bin));
    // Only the executable is copied, so whatever tarnxx looks for beside itself is absent in the
    // new folder.
    QVERIFY(QFile::copy(tarnxx, bin + QStringLiteral("/tarnxx")));
    QVERIFY(writeFile(dir_.path() + QStringLiteral("/lauf.cpp"), "int main() {}\n"));
    const Run r = runTool(bin + QStringLiteral("/tarnxx"), {dir_.path() + QStringLiteral("/lauf.cpp")}, dir_.path());
    QCOMPARE(r.code, 1);
    // Like a linker error, this failure has no source position and reports 0:0.
    QCOMPARE(r.out, QStringLiteral("tarnxx:0:0 kein Compiler gefunden\n"));
}

QB_TEST_GUILESS_MAIN(TestTarn)
#include "tst_tarn.moc"
