// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Running the learner's code and the run properties.
#include "course/course.h"

#include <QFileInfo>
#include <QProcess>

#include "course/coursedocument.h"
#include "run/plotter.h"
#include "run/runlimits.h"
#include "run/runner.h"

namespace {
constexpr int kNumpyCheckMs = 4000;
}  // namespace

bool Course::running() const { return runner_->isRunning(); }
QString Course::output() const { return output_; }
QString Course::error() const { return error_; }
int Course::errorLine() const { return errorLine_; }
int Course::plotRevision() const { return plotRevision_; }
bool Course::hasPlot() const { return hasPlot_; }
double Course::seconds() const { return runSeconds_; }
double Course::compileSeconds() const { return compileSeconds_; }
QString Course::errorDetail() const { return errorDetail_; }
QString Course::hints() const { return hints_; }
QString Course::runNote() const { return runNote_; }
QString Course::runLanguage() const { return runner_->language(); }

// Uses the "sprache" of the current lesson's chapter, or "c" when the lesson is unknown or its
// chapter names none.
QString Course::lessonLanguage() const {
    const QString language =
        document_->chapterOfLesson(currentLessonId_).value(QStringLiteral("sprache")).toString();
    return language.isEmpty() ? QStringLiteral("c") : language;
}

// A call during a run does nothing. An empty language means the lesson's language. Old output and
// errors are cleared and announced before starting, while errorLine_ and the timings keep their
// last values until onRunFinished.
void Course::runCode(QString code, int seconds, QString language, QString input) {
    if (runner_->isRunning()) return;
    const QString runLanguage = language.isEmpty() ? lessonLanguage() : language;

    output_.clear();
    error_.clear();
    errorDetail_.clear();
    hints_.clear();
    runNote_.clear();
    hasPlot_ = false;
    emit runChanged();

    // Compiling has a limit of its own; this one is the program's.
    const int limit = seconds >= 1 ? seconds : kRunLimitSeconds;
    runner_->run(code, limit, runLanguage, input);
    // Emitted again after run() so running() is read in its new state.
    emit runChanged();
}

// True only when a runner is configured for the language and its program file exists.
bool Course::canRunLanguage(QString language) {
    const auto entry = runner_->runners().constFind(language);
    return entry != runner_->runners().constEnd() && QFileInfo::exists(entry->program);
}

void Course::stopRun() { runner_->stop(); }

// Copies every result field from the runner. The plotter and plotRevision_ change only when there
// are plots and a plotter exists; otherwise the old revision remains.
void Course::onRunFinished() {
    output_ = runner_->output();
    error_ = runner_->error();
    errorLine_ = runner_->errorLine();
    runSeconds_ = runner_->seconds();
    const RunResult& result = runner_->result();
    compileSeconds_ = result.compileSeconds;
    errorDetail_ = result.errorDetail;
    hints_ = result.hints;
    runNote_ = result.note;
    hasPlot_ = !runner_->plots().isEmpty();
    if (hasPlot_ && plotter_) {
        plotter_->setPlots(runner_->plots());
        plotRevision_ = plotter_->revision();
    }
    emit runChanged();
}

// numpyState_ is a cache: below 0 means unchecked, 0 absent and 1 present. It is set to 0 before
// probing, so a missing python, a failed import or a timeout is never probed again. The probe runs
// "import numpy" synchronously for up to 4 s with its output discarded.
bool Course::numpyPresent() {
    if (numpyState_ >= 0) return numpyState_ == 1;
    numpyState_ = 0;
    const QString python = runner_->runners().value(QStringLiteral("python")).program;
    if (python.isEmpty()) return false;

    QProcess probe;
    probe.setStandardOutputFile(QProcess::nullDevice());
    probe.setStandardErrorFile(QProcess::nullDevice());
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import numpy")});
    const bool done = probe.waitForFinished(kNumpyCheckMs);
    if (done && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0) numpyState_ = 1;
    // A probe that timed out is killed and waited on for up to a second more.
    if (!done) {
        probe.kill();
        probe.waitForFinished(1000);
    }
    return numpyState_ == 1;
}
