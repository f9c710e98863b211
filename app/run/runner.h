// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one learner program at a time under runguard, which keeps its time,
// memory and process limits and ends every process it started.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include "run/processoutput.h"
#include "run/runnertable.h"
#include "run/runresult.h"

class Runner : public QObject {
    Q_OBJECT
public:
    /// cacheDir: directory for the source file and working directory of the
    /// child, made (private to the learner) at the first run.
    explicit Runner(const QString& cacheDir, QObject* parent = nullptr);
    ~Runner() override;

    QString cacheDir() const { return cacheDir_; }

    /// Which program runs which language.
    void setRunners(const RunnerTable& runners) { runners_ = runners; }
    const RunnerTable& runners() const { return runners_; }

    /// The supervising program every run starts under (runguard).
    void setGuard(const QString& program) { guard_ = program; }
    QString guard() const { return guard_; }

    /// Writes `code` to the cache directory and starts the language's runner
    /// with a run limit of `seconds` (compiling has its own limit); `input` is
    /// the program's standard input, closed at its end. Ignored while a child
    /// runs; otherwise ends with exactly one finished().
    void run(const QString& code, int seconds, const QString& language, const QString& input = QString());
    /// True from the start of a child until it has ended.
    bool isRunning() const;
    /// Ends the running child and everything it started.
    void stop();

    const RunResult& result() const { return result_; }
    QString output() const { return result_.output; }
    QString error() const { return result_.error; }
    int errorLine() const { return result_.errorLine; }
    const PlotList& plots() const { return result_.plots; }
    bool timedOut() const { return result_.timedOut; }
    double seconds() const { return result_.seconds; }
    QString language() const { return language_; }
    int timeoutSeconds() const { return timeoutSeconds_; }

signals:
    /// Emitted exactly once per run, after the result is complete.
    void finished();

private slots:
    void onFinished(int code, QProcess::ExitStatus status);
    void onError(QProcess::ProcessError error);
    void onTimeout();

private:
    void fail(const QString& message);
    void collectOutput();
    void collectReport();

    RunnerTable runners_;
    QString guard_;
    QString language_;
    QString source_;
    bool compiles_ = false;
    QProcess* process_;
    QTimer timer_;  // in case runguard itself hangs: its limits plus a margin
    QString cacheDir_;
    RunResult result_;
    QByteArray raw_;
    QByteArray report_;
    bool active_ = false;  // a run started and has not reported its end yet
    bool stopRequested_ = false;
    int timeoutSeconds_ = 10;
};
