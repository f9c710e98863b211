// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The one object through which the QML interface sees and drives the app.
#pragma once

#include <QObject>
#include <QtGlobal>
#include <functional>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "course/placementstate.h"
#include "course/progress.h"

class CourseDocument;
class Plotter;
class Runner;

class Course : public QObject {
    Q_OBJECT
    /// The learner's level from the progress document, 0 when none.
    Q_PROPERTY(int level READ level NOTIFY changed)
    /// True while the learner has no level yet.
    Q_PROPERTY(bool needsPlacement READ needsPlacement NOTIFY changed)
    /// Statistics over lessons, terms and cards.
    Q_PROPERTY(QVariantMap stats READ stats NOTIFY changed)
    /// Names of the weak topics, weakest first.
    Q_PROPERTY(QStringList weakTopics READ weakTopics NOTIFY changed)
    /// The weak topics, weakest first, each with the lesson to practise it in.
    Q_PROPERTY(QVariantList weakTopicLessons READ weakTopicLessons NOTIFY changed)
    /// The course's current text language.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    /// The course's text languages.
    Q_PROPERTY(QStringList languages READ languages NOTIFY changed)
    /// The course title in the current language.
    Q_PROPERTY(QString courseTitle READ courseTitle NOTIFY changed)
    /// The course subtitle in the current language.
    Q_PROPERTY(QString courseSubtitle READ courseSubtitle NOTIFY changed)
    /// Whether the course's programs can be run at all.
    Q_PROPERTY(bool canRun READ canRun NOTIFY changed)
    /// Flash-card statistics.
    Q_PROPERTY(QVariantMap cardStats READ cardStats NOTIFY cardChanged)
    /// The flash card on screen.
    Q_PROPERTY(QVariantMap card READ card NOTIFY cardChanged)
    /// True once a review was started and its queue is empty.
    Q_PROPERTY(bool cardsDone READ cardsDone NOTIFY cardChanged)
    /// The placement question on screen.
    Q_PROPERTY(QVariantMap placementQuestion READ placementQuestion NOTIFY placementChanged)
    /// True once the placement test has a result.
    Q_PROPERTY(bool placementDone READ placementDone NOTIFY placementChanged)
    /// The result of the last placement test.
    Q_PROPERTY(QVariantMap placementResult READ placementResult NOTIFY placementChanged)
    /// The current lesson.
    Q_PROPERTY(QVariantMap lesson READ lesson NOTIFY lessonChanged)
    /// The current exercise.
    Q_PROPERTY(QVariantMap exercise READ exercise NOTIFY lessonChanged)
    /// True while a learner's program runs.
    Q_PROPERTY(bool running READ running NOTIFY runChanged)
    /// Output of the last run.
    Q_PROPERTY(QString output READ output NOTIFY runChanged)
    /// Error message of the last run.
    Q_PROPERTY(QString error READ error NOTIFY runChanged)
    /// Source line of that error, 0 when none.
    Q_PROPERTY(int errorLine READ errorLine NOTIFY runChanged)
    /// Changes with every new set of plot series.
    Q_PROPERTY(int plotRevision READ plotRevision NOTIFY runChanged)
    /// True when the last run printed plot lines.
    Q_PROPERTY(bool hasPlot READ hasPlot NOTIFY runChanged)
    /// Duration of the last run in seconds, compiling not included.
    Q_PROPERTY(double seconds READ seconds NOTIFY runChanged)
    /// The progress file's save status: failures, notices and "Nochmal".
    Q_PROPERTY(ProgressStore* storage READ storage CONSTANT)
    /// The learner's settings: "schrift", "hell", "neueKarten".
    Q_PROPERTY(QVariantMap settings READ settings NOTIFY settingsChanged)
    /// Lessons and cards per day, newest first, and the current streak.
    Q_PROPERTY(QVariantMap history READ history NOTIFY changed)
    /// Seconds the last run spent compiling first (C, C++), else 0.
    Q_PROPERTY(double compileSeconds READ compileSeconds NOTIFY runChanged)
    /// The original message behind the last run's error, paths removed.
    Q_PROPERTY(QString errorDetail READ errorDetail NOTIFY runChanged)
    /// The compiler's warnings about the last run's program, in German.
    Q_PROPERTY(QString hints READ hints NOTIFY runChanged)
    /// How the last run ended when that was no error (stopped, output cut).
    Q_PROPERTY(QString runNote READ runNote NOTIFY runChanged)
    /// Language of the running or last run.
    Q_PROPERTY(QString runLanguage READ runLanguage NOTIFY runChanged)

public:
    /// runner: runs the learner's programs (its table and cache set up by the
    /// caller); plotter: may be null; progressFile: fortschritt.json, loaded here.
    Course(CourseDocument* document, Runner* runner, Plotter* plotter, const QString& progressFile,
           QObject* parent = nullptr);
    ~Course() override;

    using Clock = std::function<qint64()>;
    /// Replaces the wall clock (seconds since 1970-01-01 UTC); for tests.
    void setClock(Clock clock);

    int level() const;
    bool needsPlacement() const;
    QVariantMap stats() const;
    QStringList weakTopics() const;
    /// {"id", "name", "lektion": where to practise it} per weak topic, weakest first.
    QVariantList weakTopicLessons() const;
    QString language() const;
    void setLanguage(const QString& language);
    QStringList languages() const;
    QString courseTitle() const;
    QString courseSubtitle() const;
    bool canRun() const;
    QVariantMap cardStats() const;
    QVariantMap card() const;
    bool cardsDone() const;
    QVariantMap placementQuestion() const;
    bool placementDone() const;
    QVariantMap placementResult() const;
    QVariantMap lesson() const;
    QVariantMap exercise() const;
    bool running() const;
    QString output() const;
    QString error() const;
    int errorLine() const;
    int plotRevision() const;
    bool hasPlot() const;
    double seconds() const;
    ProgressStore* storage() const { return progress_.store(); }
    QVariantMap settings() const;
    QVariantMap history() const;
    double compileSeconds() const;
    QString errorDetail() const;
    QString hints() const;
    QString runNote() const;
    QString runLanguage() const;

    /// Chapters in order, each with its lessons and their states.
    Q_INVOKABLE QVariantList chapters();
    /// The course plan.
    Q_INVOKABLE QVariantList plan();
    /// The lesson suggested next.
    Q_INVOKABLE QVariantMap nextLesson();
    /// Every answer of the last placement test with its question.
    Q_INVOKABLE QVariantList placementReview();
    /// Starts a new placement test.
    Q_INVOKABLE void startPlacement();
    /// Answers the placement question on screen.
    Q_INVOKABLE void answerPlacement(int chosen);
    /// Opens a lesson.
    Q_INVOKABLE void startLesson(QString lessonId);
    /// Goes from the lesson text to its first exercise.
    Q_INVOKABLE void toExercises();
    /// Goes to the next exercise, or finishes the lesson after the last.
    Q_INVOKABLE void nextExercise();
    /// Shows the solution of the current exercise.
    Q_INVOKABLE void showSolution();
    /// Lets the learner answer the current exercise again.
    Q_INVOKABLE void retryExercise();
    /// Judges a multiple-choice answer.
    Q_INVOKABLE bool answerChoice(int chosen);
    /// Judges a predicted output.
    Q_INVOKABLE bool answerText(QString text);
    /// Judges the values typed into the gaps.
    Q_INVOKABLE bool answerBlanks(QVariantList values);
    /// Judges an ordering of program lines.
    Q_INVOKABLE bool answerParsons(QVariantList lines);
    /// Judges a number answer.
    Q_INVOKABLE bool answerNumber(double value);
    /// Runs code in the given language (empty: the current lesson's) with `input` as its standard input.
    Q_INVOKABLE void runCode(QString code, int seconds, QString language = QString(), QString input = QString());
    /// Whether code of the language can be run on this device.
    Q_INVOKABLE bool canRunLanguage(QString language);
    /// Stops the running program.
    Q_INVOKABLE void stopRun();
    /// Judges the last run's output against the exercise's expectation.
    Q_INVOKABLE bool checkRun();
    /// Keeps the learner's code of the current exercise.
    Q_INVOKABLE void keepCode(QString text);
    /// Starts a flash-card review.
    Q_INVOKABLE void startCards();
    /// Answers a multiple-choice card.
    Q_INVOKABLE bool answerCard(int chosen);
    /// Answers a number card.
    Q_INVOKABLE bool answerCardNumber(double value);
    /// Goes to the next card.
    Q_INVOKABLE void nextCard();
    /// Opens a lesson where its saved pass left off; afresh when there is none.
    Q_INVOKABLE void resumeLesson(QString lessonId);
    /// Goes to the first exercise of the lesson that was skipped.
    Q_INVOKABLE void toSkipped();
    /// Keeps the typed, unchecked answer of the current exercise.
    Q_INVOKABLE void keepDraft(QVariant value);
    /// The free programs: {"sprache": language last used, "programme": {language: code}}.
    Q_INVOKABLE QVariantMap playground();
    /// Keeps the free program of a language.
    Q_INVOKABLE void keepProgram(QString language, QString code);
    /// Changes one setting and saves; false for an unknown key or bad value.
    Q_INVOKABLE bool setSetting(QString key, QVariant value);
    /// Starts afresh: copies the old progress file aside, then empties all but
    /// the settings and the text language; {"ok", "sicherung": the copy's path}
    /// ("ok" false and nothing reset when no copy could be written).
    Q_INVOKABLE QVariantMap resetProgress();
    /// Lessons and terms whose title, text or terms contain every word of the query.
    Q_INVOKABLE QVariantList search(QString query);

signals:
    void changed();
    void placementChanged();
    void lessonChanged();
    void runChanged();
    void cardChanged();
    void settingsChanged();

private slots:
    void onRunFinished();

private:
    qint64 now() const;

    // Lessons and exercises.
    QVariantMap nextOpenLesson() const;
    // {"leer": false, "id", "titel", "kapitel", "stufe"} of a lesson in its chapter.
    QVariantMap lessonHeading(const QVariantMap& chapter, const QVariantMap& lesson) const;
    QVariantList lessonsWithDueTerms() const;
    QVariantList scanLessons(int* finishedCount) const;  // due-term lessons, and counts finished ones
    void recordLessonResult(const QString& lessonId, int correct, int total);
    bool lessonRunnable(const QString& language, const QString& example) const;
    void clearRunState();
    void resetExerciseState();
    int exerciseCount() const;
    QVariantMap currentExercise() const;
    void recordAnswer(bool right);
    void setOutcome(const QString& outcome);  // books what became of the current exercise
    void savePass();  // keeps the position and the outcomes of the lesson under way
    int outcomeCount(const QString& outcome) const;
    QStringList freshOutcomes() const;  // per exercise of the current lesson: open, or none to give
    QVariantMap outputComparison() const;  // the last run's output against the expected one
    QString lessonLanguage() const;  // language of the current lesson, "c" when none
    bool numpyPresent();  // tests once whether Python can import numpy

    // Placement test and flash cards.
    // Writes a finished test and saves; the weak topics whose lessons stayed open.
    QStringList storePlacement(const QVariantMap& result);

    bool settleCard(bool right);  // books the answer to the card on screen
    QStringList reviewableCards() const;  // this review's queue, before it starts

    Clock clock_;
    CourseDocument* document_;
    Plotter* plotter_;
    Runner* runner_ = nullptr;
    int numpyState_ = -1;  // -1 not tested, 0 missing, 1 present
    Progress progress_;
    PlacementState placement_;
    QVariantMap placementResult_;
    QStringList cardQueue_;
    QStringList retriedCards_;  // missed cards already put back into this review
    QString currentCardId_;
    bool cardsStarted_ = false;
    bool cardAnswered_ = false;
    bool cardCorrect_ = false;
    bool cardPractice_ = false;  // the card on screen is a missed one asked again
    int cardsDoneCount_ = 0;
    QString currentLessonId_;
    int exerciseIndex_ = -1;
    int correctCount_ = 0;
    int answeredCount_ = 0;
    bool evaluated_ = false;
    bool correct_ = false;
    bool solutionOffered_ = false;
    int attempts_ = 0;
    int chosen_ = -1;
    bool solutionSeen_ = false;  // the solution of the current exercise was shown
    QVariantList marks_;  // per gap or placed line of the latest evaluation: right or not
    QStringList outcomes_;  // per exercise of the lesson under way (learnerwork.h)
    QString output_;
    QString error_;
    int errorLine_ = 0;
    int plotRevision_ = 0;
    bool hasPlot_ = false;
    double runSeconds_ = 0.0;
    double compileSeconds_ = 0.0;
    QString errorDetail_;
    QString hints_;
    QString runNote_;
};
