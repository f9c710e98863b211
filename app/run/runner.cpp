// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/runner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <algorithm>
#include <climits>

#include "run/runlimits.h"
#include "run/runreport.h"
#include "run/sourcename.h"

namespace {
// runguard ends a run by itself; this much later the app ends runguard.
constexpr int kGuardMarginMs = 5000;
// Reports beyond this size (compiler messages) are not kept.
constexpr int kReportLimit = 4 << 20;
}  // namespace

#include "shell/privatedir.h"

Runner::Runner(const QString& cacheDir, QObject* parent)
    : QObject(parent), process_(new QProcess(this)), cacheDir_(cacheDir) {
    // The program's output arrives on standard output (its errors merged in by
    // runguard), runguard's reports on standard error.
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    timer_.setSingleShot(true);

    connect(&timer_, &QTimer::timeout, this, &Runner::onTimeout);
    connect(process_, &QProcess::finished, this, &Runner::onFinished);
    connect(process_, &QProcess::errorOccurred, this, &Runner::onError);
    // Drained as it arrives so that a program printing without end costs no
    // more memory than the part that is shown.
    connect(process_, &QProcess::readyReadStandardOutput, this, [this] { collectOutput(); });
    connect(process_, &QProcess::readyReadStandardError, this, [this] { collectReport(); });
}

Runner::~Runner() {
    disconnect(process_, nullptr, this, nullptr);
    if (isRunning()) {
        // runguard ends everything the program started, then itself.
        process_->terminate();
        if (!process_->waitForFinished(3000)) {
            process_->kill();
            process_->waitForFinished(1000);
        }
    }
}

bool Runner::isRunning() const { return process_->state() != QProcess::NotRunning; }

void Runner::run(const QString& code, int seconds, const QString& language, const QString& input) {
    if (isRunning()) return;

    result_ = RunResult();
    raw_.clear();
    report_.clear();
    timeoutSeconds_ = seconds;
    language_ = language;
    source_ = code;
    active_ = true;
    stopRequested_ = false;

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
    compiles_ = entry->compiles;

    makePrivateDir(cacheDir_);
    const QString source = cacheDir_ + QLatin1Char('/') + kSourceBaseName + entry->extension;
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
    if (!QFileInfo::exists(guard_)) {
        fail(QStringLiteral("Der Ausführer fehlt: ") + guard_);
        return;
    }

    process_->setWorkingDirectory(cacheDir_);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Python buffers its output in a pipe, which would lose what a program
    // printed before it was stopped.
    env.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    process_->setProcessEnvironment(env);
    const int compileSeconds = compiles_ ? kCompileLimitSeconds : 0;
    const QStringList args{QStringLiteral("--compile-limit"), QString::number(compileSeconds),
                           QStringLiteral("--run-limit"), QString::number(timeoutSeconds_),
                           QStringLiteral("--memory"), QString::number(kMemoryLimitMiB),
                           QStringLiteral("--processes"), QString::number(kProcessLimit),
                           QStringLiteral("--"), entry->program, QFileInfo(source).absoluteFilePath()};
    process_->start(guard_, args, QIODevice::ReadWrite);
    if (!active_) return;  // failed to start, already reported

    // The program reads this; at its end it gets end-of-file instead of waiting.
    if (!input.isEmpty()) process_->write(input.toUtf8());
    process_->closeWriteChannel();
    const qint64 ms = qint64(compileSeconds + timeoutSeconds_) * 1000 + kGuardMarginMs;
    timer_.start(int(std::clamp<qint64>(ms, 0, INT_MAX)));
}

void Runner::stop() {
    if (!isRunning()) return;
    stopRequested_ = true;
    process_->terminate();
}

void Runner::onTimeout() {
    // runguard should have ended the run long ago; end it the hard way.
    if (isRunning()) process_->kill();
}

void Runner::onError(QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart || !active_) return;
    timer_.stop();
    fail(QStringLiteral("Der Ausführer lässt sich nicht starten."));
}

void Runner::onFinished(int /*code*/, QProcess::ExitStatus /*status*/) {
    timer_.stop();
    if (!active_) return;
    collectOutput();
    collectReport();

    RunEnd end;
    end.language = language_;
    end.source = source_;
    end.compiles = compiles_;
    end.timeoutSeconds = timeoutSeconds_;
    readRunReport(report_, end);
    // A stop right at the start may reach runguard before it can report.
    if (end.how == RunEnd::Lost && stopRequested_) end.how = RunEnd::Stopped;
    result_ = processOutput(raw_, end);
    raw_.clear();
    report_.clear();
    active_ = false;
    emit finished();
}

void Runner::fail(const QString& message) {
    result_.error = message;
    active_ = false;
    emit finished();
}

void Runner::collectOutput() {
    process_->setReadChannel(QProcess::StandardOutput);
    // One byte beyond the limit tells that the output was cut.
    const qint64 room = kOutputLimit + 1 - raw_.size();
    if (room > 0) raw_ += process_->read(room);
    if (process_->bytesAvailable() > 0) process_->readAll();
}

void Runner::collectReport() {
    const QByteArray more = process_->readAllStandardError();
    if (report_.size() + more.size() <= kReportLimit) report_ += more;
}
