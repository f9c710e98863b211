#include "course/course.h"

#include <QDateTime>
#include <QDir>

#include "course/coursedocument.h"
#include "run/runner.h"

Course::Course(CourseDocument* document, Plotter* plotter, QObject* parent)
    : QObject(parent), document_(document), plotter_(plotter), progress_(document)
{
    runner_ = new Runner(this);
    progress_.load();
    registerRunners();
    runner_->setCacheDir(QDir::homePath() + QStringLiteral("/.cache/quellbrett"));
    connect(runner_, &Runner::finished, this, &Course::onRunFinished);
}

Course::~Course() = default;

void Course::setClock(Clock clock) { clock_ = std::move(clock); }

qint64 Course::now() const
{
    return clock_ ? clock_() : QDateTime::currentSecsSinceEpoch();
}

int Course::level() const { return progress_.level(); }
bool Course::needsPlacement() const { return level() <= 0; }
QVariantMap Course::stats() const { return {}; }
QStringList Course::weakTopics() const { return {}; }
QString Course::language() const { return document_->language(); }
void Course::setLanguage(const QString&) {}
QStringList Course::languages() const { return document_->languages(); }
QString Course::courseTitle() const { return QString(); }
QString Course::courseSubtitle() const { return QString(); }
bool Course::canRun() const { return document_->runnable(); }
QVariantMap Course::lesson() const { return {}; }
QVariantMap Course::exercise() const { return {}; }
QVariantList Course::chapters() { return {}; }
QVariantList Course::plan() { return {}; }
QVariantMap Course::nextLesson() { return {}; }
void Course::startLesson(QString) {}
void Course::toExercises() {}
void Course::nextExercise() {}
void Course::showSolution() {}
void Course::retryExercise() {}
bool Course::answerChoice(int) { return false; }
bool Course::answerText(QString) { return false; }
bool Course::answerBlanks(QVariantList) { return false; }
bool Course::answerParsons(QVariantList) { return false; }
bool Course::answerNumber(double) { return false; }
bool Course::checkRun() { return false; }
void Course::keepCode(QString) {}
