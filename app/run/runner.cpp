// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/runner.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <algorithm>
#include <climits>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

#include "shell/privatedir.h"

Runner::Runner(QObject* parent) : QObject(parent), process_(new QProcess(this)) {
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // The child leads a process group of its own, so that a stop reaches
    // everything the learner's program started.
    process_->setChildProcessModifier([] { ::setpgid(0, 0); });
    timer_.setSingleShot(true);

    connect(&timer_, &QTimer::timeout, this, &Runner::onTimeout);
    connect(process_, &QProcess::finished, this, &Runner::onFinished);
    connect(process_, &QProcess::errorOccurred, this, &Runner::onError);
    // Drained as it arrives so that a program printing without end costs no
    // more memory than the part that is shown.
    connect(process_, &QProcess::readyReadStandardOutput, this, [this] { collectOutput(); });
}

Runner::~Runner() {
    disconnect(process_, nullptr, this, nullptr);
    if (isRunning()) {
        killGroup();
        process_->waitForFinished(1000);
    }
}

void Runner::setCacheDir(const QString& dir) { cacheDir_ = dir; }

bool Runner::isRunning() const { return process_->state() != QProcess::NotRunning; }

void Runner::run(const QString& code, int seconds, const QString& language) {
    if (isRunning()) return;

    result_ = RunResult();
    raw_.clear();
    pid_ = 0;
    timeoutSeconds_ = seconds;
    stopped_ = false;
    language_ = language;
    active_ = true;

    const auto entry = runners_.constFind(language);
    if (entry == runners_.constEnd()) {
        if (language == QLatin1String("cpp")) {
            fail(QStringLiteral("Für C++ fehlt der Compiler. Er steckt im Paket quellbrett-cpp; ohne "
                                "ihn lassen sich die C++-Lektionen lesen, aber nicht ausführen."));
        } else if (language == QLatin1String("rust")) {
            fail(QStringLiteral("Der Rust-Deuter oxlet fehlt neben der App. Ohne ihn lassen sich die "
                                "Rust-Lektionen lesen, aber nicht ausführen."));
        } else {
            fail(QStringLiteral("Für %1 gibt es auf diesem Gerät keinen Ausführer.").arg(language));
        }
        return;
    }

    makePrivateDir(cacheDir_);
    const QString source = cacheDir_ + QStringLiteral("/lauf") + entry->extension;
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        fail(QStringLiteral("Der Quelltext lässt sich nicht ablegen."));
        return;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);  // also a file from older versions
    const QByteArray bytes = code.toUtf8();
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        // A half-written file would run as a different program.
        fail(QStringLiteral("Der Quelltext lässt sich nicht ablegen."));
        return;
    }

    if (!QFileInfo::exists(entry->program)) {
        fail(QStringLiteral("Der Ausführer fehlt: ") + entry->program);
        return;
    }

    startedAt_ = QDateTime::currentMSecsSinceEpoch();
    process_->setWorkingDirectory(cacheDir_);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Python buffers its output in a pipe, which would put a traceback before
    // the lines printed ahead of it.
    env.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    process_->setProcessEnvironment(env);
    process_->start(entry->program, {QFileInfo(source).absoluteFilePath()}, QIODevice::ReadWrite);
    if (!active_) return;  // failed to start, already reported

    // Set from this side as well, so that a stop right after the start finds
    // the group.
    pid_ = process_->processId();
    if (pid_ > 0) ::setpgid(pid_t(pid_), pid_t(pid_));
    const qint64 ms = qint64(timeoutSeconds_) * 1000;
    timer_.start(int(std::clamp<qint64>(ms, 0, INT_MAX)));
}

void Runner::stop() {
    timer_.stop();
    if (isRunning()) {
        stopped_ = true;
        killGroup();
    }
}

void Runner::onTimeout() {
    if (isRunning()) {
        stopped_ = true;
        result_.timedOut = true;
        killGroup();
    }
}

void Runner::onError(QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart || !active_) return;
    timer_.stop();
    fail(QStringLiteral("Der Ausführer lässt sich nicht starten."));
}

void Runner::onFinished(int code, QProcess::ExitStatus /*status*/) {
    timer_.stop();
    // Whatever the program left running in its group ends with the run.
    killGroup();
    pid_ = 0;
    if (!active_) return;
    const double seconds = (QDateTime::currentMSecsSinceEpoch() - startedAt_) / 1000.0;
    collectOutput();

    RunEnd end;
    end.language = language_;
    end.exitCode = code;
    end.timedOut = result_.timedOut;
    end.stopped = stopped_;
    end.timeoutSeconds = timeoutSeconds_;
    result_ = processOutput(raw_, end);
    result_.seconds = seconds;
    raw_.clear();
    active_ = false;
    emit finished();
}

void Runner::fail(const QString& message) {
    result_.error = message;
    active_ = false;
    emit finished();
}

void Runner::collectOutput() {
    // One byte beyond the limit tells that the output was cut.
    const qint64 room = kOutputLimit + 1 - raw_.size();
    if (room > 0) raw_ += process_->read(room);
    if (process_->bytesAvailable() > 0) process_->readAll();
}

void Runner::killGroup() {
    if (pid_ > 0) ::kill(-pid_t(pid_), SIGKILL);
    if (isRunning()) process_->kill();
}
