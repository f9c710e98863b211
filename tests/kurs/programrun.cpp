// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programrun.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// Each early return leaves started false and exitCode at -1, so a caller can tell a setup failure
// (no temporary directory, an unwritable source file, or a process not started within ten seconds)
// from a finished run. The directory and the source file in it are removed when `dir` goes out of
// scope, after the process has ended.
ProgramRun runProgram(const QString& program, const QString& extension, const QString& code, int seconds,
                      const QByteArray& input)
{
    ProgramRun run;
    QTemporaryDir dir;
    if (!dir.isValid())
        return run;
    const QString source = dir.filePath(QStringLiteral("lauf") + extension);
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return run;
    file.write(code.toUtf8());
    file.close();

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(dir.path());
    process.start(program, {source});
    if (!process.waitForStarted(10000))
        return run;
    run.started = true;
    // The exercise's input, then end of file: a program that reads more gets EOF.
    process.write(input);
    process.closeWriteChannel();
    // On timeout the process is killed and given five more seconds to end; whatever it printed
    // before the kill is still read into output.
    if (!process.waitForFinished(seconds * 1000)) {
        run.timedOut = true;
        process.kill();
        process.waitForFinished(5000);
    }
    run.output = process.readAll();
    run.exitCode = process.exitCode();
    return run;
}
