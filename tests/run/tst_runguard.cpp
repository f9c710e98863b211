// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// runguard on its own: what it leaves behind when compiling is stopped, the
// limit on processes, and the end of a run whose app died.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "skipaware.h"

#include <csignal>
#include <sys/types.h>

namespace {

QString stageBin(const QString& name) {
    // The path is built from the QB_STAGE environment variable plus "/bin/" and the name.
    return QString::fromLocal8Bit(qgetenv("QB_STAGE")) + QStringLiteral("/bin/") + name;
}

bool writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    // Returns true only if the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// Files below `dir`, directories included.
QStringList entriesBelow(const QString& dir) {
    QStringList found;
    // Hidden entries are included so that dot files left by a compiler are found too. The iterator
    // returns full paths, which compileLimitLeavesNoTempFiles filters with "/cc".
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) found << it.next();
    return found;
}

// Living processes whose command name is `name`.
int processesNamed(const QByteArray& name) {
    int count = 0;
    // Entries that are not processes, or processes that have just ended, fail to open their stat
    // file and are skipped.
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : pids) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = stat.readAll();
        // The command name lies between the first '(' and the last ')', because a name may itself
        // contain parentheses. The state letter follows two characters after the ')'.
        const int open = line.indexOf('(');
        const int close = line.lastIndexOf(')');
        if (open < 0 || close < 0) continue;
        // Zombies ("Z") have already ended and are only waiting to be reaped, so they do not count
        // as living.
        if (line.mid(open + 1, close - open - 1) == name && line.mid(close + 2, 1) != "Z") ++count;
    }
    return count;
}

}  // namespace

class TestRunGuard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void compileLimitLeavesNoTempFiles();
    void processLimit();
    void runEndsWhenTheAppDies();

private:
    // A single temporary directory lives as long as the test object, so each test works in its own
    // subdirectory of it.
    QTemporaryDir dir_;
};

// init runs before every test, so each one is skipped when runguard, tarn or cc is missing.
void TestRunGuard::init() {
    if (!QFileInfo::exists(stageBin(QStringLiteral("runguard"))) || !QFileInfo::exists(stageBin(QStringLiteral("tarn"))))
        QSKIP("runguard or tarn is not staged");
    if (QStandardPaths::findExecutable(QStringLiteral("cc")).isEmpty()) QSKIP("no C compiler (cc) on this machine");
    QVERIFY(dir_.isValid());
}

void TestRunGuard::compileLimitLeavesNoTempFiles() {
    // Many small functions: far more compiling than the limit allows.
    QByteArray code = "#include <stdio.h>\n";
    // 40000 functions take far longer to compile than the 4 s compile limit passed below.
    for (int i = 0; i < 40000; ++i)
        code += QStringLiteral("int f%1(int x) { return x * %1 + (x >> 3) - %2; }\n").arg(i).arg(i % 7).toUtf8();
    code += "int main(void) { return f1(2); }\n";
    const QString work = dir_.path() + QStringLiteral("/arbeit");
    const QString tmp = dir_.path() + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(work) && QDir().mkpath(tmp));
    QVERIFY(writeFile(work + QStringLiteral("/lauf.c"), code));

    QProcess guard;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Pointing TMPDIR at the run's own tmp directory lets the test see the compiler's temporary
    // files, and see that they are gone afterwards.
    env.insert(QStringLiteral("TMPDIR"), tmp);
    guard.setProcessEnvironment(env);
    guard.setWorkingDirectory(work);
    guard.start(stageBin(QStringLiteral("runguard")),
                {QStringLiteral("--compile-limit"), QStringLiteral("4"), QStringLiteral("--run-limit"),
                 QStringLiteral("5"), QStringLiteral("--"), stageBin(QStringLiteral("tarn")),
                 work + QStringLiteral("/lauf.c")});
    QVERIFY(guard.waitForStarted());
    // The compiler's temporary file appears in the run's own directory.
    QTRY_VERIFY_WITH_TIMEOUT(entriesBelow(tmp).filter(QStringLiteral("/cc")).size() > 0, 10000);
    QVERIFY(guard.waitForFinished(30000));
    const QByteArray report = guard.readAllStandardError();
    // The report on standard error must begin with "end compilelimit 0 ". tmp must then be empty,
    // and no program "lauf" may have been produced.
    QVERIFY2(report.startsWith("end compilelimit 0 "), report.constData());
    QCOMPARE(entriesBelow(tmp), QStringList());
    QVERIFY(!QFileInfo::exists(work + QStringLiteral("/lauf")));
}

void TestRunGuard::processLimit() {
    const QString work = dir_.path() + QStringLiteral("/viele");
    QVERIFY(QDir().mkpath(work));
    // "vielkind" names the program's processes, to count them afterwards.
    QVERIFY(writeFile(work + QStringLiteral("/vielkind.c"),
                      "#include <unistd.h>\nint main(void) {\n"
                      "    for (int i = 0; i < 200; i++) if (fork() == 0) { pause(); return 0; }\n"
                      "    pause();\n}\n"));
    QProcess guard;
    guard.setWorkingDirectory(work);
    guard.start(stageBin(QStringLiteral("runguard")),
                {QStringLiteral("--compile-limit"), QStringLiteral("45"), QStringLiteral("--run-limit"),
                 QStringLiteral("30"), QStringLiteral("--processes"), QStringLiteral("20"), QStringLiteral("--"),
                 stageBin(QStringLiteral("tarn")), work + QStringLiteral("/vielkind.c")});
    QVERIFY(guard.waitForFinished(60000));
    const QByteArray report = guard.readAllStandardError();
    // The leading newline requires "end processes" to start a line of its own, after whatever came
    // before it in the report.
    QVERIFY2(report.contains("\nend processes 0 "), report.constData());
    // No process named vielkind may survive, so runguard has to end the children as well as the
    // parent.
    QCOMPARE(processesNamed("vielkind"), 0);
}

void TestRunGuard::runEndsWhenTheAppDies() {
    const QString pidFile = dir_.path() + QStringLiteral("/waise.pid");
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo::exists(python)) QSKIP("no /usr/bin/python3 on this machine");
    QVERIFY(writeFile(dir_.path() + QStringLiteral("/waise.py"),
                      QStringLiteral("import os, time\nopen('%1', 'w').write(str(os.getpid()))\n"
                                     "while True: time.sleep(0.05)\n").arg(pidFile).toUtf8()));
    // A stand-in for the app: a shell that starts runguard and is then killed.
    QProcess app;
    app.start(QStringLiteral("/bin/sh"),
              {QStringLiteral("-c"), QStringLiteral("\"$0\" --run-limit 60 -- \"$1\" \"$2\" & wait"),
               stageBin(QStringLiteral("runguard")), python, dir_.path() + QStringLiteral("/waise.py")});
    QVERIFY(app.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pidFile) && QFileInfo(pidFile).size() > 0, 30000);
    QFile f(pidFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const pid_t pid = pid_t(f.readAll().toLongLong());
    // kill with signal 0 only checks that the process exists, so the script is known to be alive
    // before the shell is killed.
    QVERIFY(pid > 0 && ::kill(pid, 0) == 0);
    ::kill(pid_t(app.processId()), SIGKILL);
    QVERIFY(app.waitForFinished(5000));
    // Within 5 s of the shell's death runguard must have ended the script, which is known from
    // kill with signal 0 failing.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(pid, 0) != 0, 5000);
}

QB_TEST_GUILESS_MAIN(TestRunGuard)
#include "tst_runguard.moc"
