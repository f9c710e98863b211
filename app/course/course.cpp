// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/course.h"

#include <QDateTime>
#include <QJSValue>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

#include "course/answercheck.h"
#include "course/carddeck.h"
#include "course/cardreview.h"
#include "course/coursedocument.h"
#include "course/learninghistory.h"
#include "course/learnerwork.h"
#include "course/outputdiff.h"
#include "course/placementrecord.h"
#include "course/termschedule.h"
#include "run/runner.h"
#include "shell/variants.h"

namespace {

// Keys shared by the course document, the progress root and the maps this class returns.
const QString kLeer = QStringLiteral("leer");
const QString kId = QStringLiteral("id");
const QString kTitel = QStringLiteral("titel");
const QString kText = QStringLiteral("text");
const QString kLektionen = QStringLiteral("lektionen");
const QString kAufgaben = QStringLiteral("aufgaben");
const QString kStufe = QStringLiteral("stufe");
const QString kSprache = QStringLiteral("sprache");
const QString kBegriffe = QStringLiteral("begriffe");
const QString kFertig = QStringLiteral("fertig");

QString languageOfChapter(const QVariantMap& chapter)
{
    const QString language = asString(chapter.value(kSprache));
    // A chapter without "sprache" is taken as C.
    return language.isEmpty() ? QStringLiteral("c") : language;
}

} // namespace

Course::Course(CourseDocument* document, Runner* runner, Plotter* plotter, const QString& progressFile,
               QObject* parent)
    : QObject(parent), document_(document), plotter_(plotter), runner_(runner), progress_(document, progressFile)
{
    // Progress is loaded before the term renames and the saved language are applied to it. A saved
    // language the document does not offer is ignored, and the document keeps its current one.
    progress_.load();
    // Applied in memory; the file changes with the next save.
    renameTerms(progress_.root(), document_->renamedTerms());
    const QString saved = asString(progress_.root().value(kSprache));
    if (!saved.isEmpty() && document_->languages().contains(saved))
        document_->setLanguage(saved);
    // Every program run ends in onRunFinished.
    connect(runner_, &Runner::finished, this, &Course::onRunFinished);
}

Course::~Course() = default;

void Course::setClock(Clock clock) { clock_ = std::move(clock); }

// A clock set through setClock replaces the wall clock, in seconds since the epoch.
qint64 Course::now() const { return clock_ ? clock_() : QDateTime::currentSecsSinceEpoch(); }

// ---- course-wide properties -------------------------------------------------

int Course::level() const { return progress_.level(); }

// A level of 0 or below means the learner has not been placed yet.
bool Course::needsPlacement() const { return level() <= 0; }

QVariantMap Course::stats() const
{
    int finished = 0;
    // One walk yields both numbers. "faellig" counts finished lessons with at least one due term,
    // not the due terms themselves.
    const int due = int(scanLessons(&finished).size());
    QVariantMap map;
    map.insert(kFertig, finished);
    map.insert(QStringLiteral("gesamt"), int(document_->lessons().size()));
    map.insert(QStringLiteral("faellig"), due);
    map.insert(QStringLiteral("level"), level());
    map.insert(QStringLiteral("hoechstesKapitel"), document_->highestChapterLevel());
    map.insert(QStringLiteral("planStufen"), int(document_->plan().size()));
    return map;
}

QVariantList Course::lessonsWithDueTerms() const { return scanLessons(nullptr); }

QVariantList Course::scanLessons(int* finishedCount) const
{
    const QStringList due = dueTerms(progress_.root(), now());
    QVariantList lessons;
    // With nothing due and no count wanted, the walk could find nothing.
    if (due.isEmpty() && !finishedCount)
        return lessons;
    const QSet<QString> dueSet(due.begin(), due.end());
    const QVariantMap records = progress_.lessonRecords();
    const QVector<CourseDocument::LessonRef>& refs = document_->lessons();
    int finished = 0;
    for (int i = 0; i < refs.size(); ++i) {
        // Only finished lessons are counted and searched for due terms.
        if (Progress::lessonState(records, refs.at(i).id) != kFertig)
            continue;
        ++finished;
        if (dueSet.isEmpty())
            continue;
        // A lesson is listed once, at its first due term. The entry is taken from allLessons() at
        // the same index i as in refs.
        for (const QVariant& term : asList(refs.at(i).lesson.value(kBegriffe))) {
            if (dueSet.contains(asString(term))) {
                lessons.append(document_->allLessons().at(i));
                break;
            }
        }
    }
    if (finishedCount)
        *finishedCount = finished;
    return lessons;
}

QStringList Course::weakTopics() const
{
    const QVariantMap profile = asMap(progress_.root().value(QStringLiteral("profil")));
    const QVariantMap& names = document_->topics();
    QList<QPair<double, QString>> weak;
    for (auto it = profile.constBegin(); it != profile.constEnd(); ++it) {
        // topicIsWeak decides which topics are listed; the score only orders them.
        if (!topicIsWeak(profile, it.key()))
            continue;
        const double score = asDouble(it.value());
        const QVariant name = names.value(it.key());
        weak.append({score, document_->localizedText(name.isValid() ? name : QVariant(it.key()))});
    }
    // The weakest score comes first and ties go by display name; a NaN score goes behind every
    // readable one. The name is the localized topic name, or the profile key when the course lists
    // none.
    std::sort(weak.begin(), weak.end(), [](const QPair<double, QString>& a, const QPair<double, QString>& b) {
        if (a.first != b.first) {
            if (std::isnan(a.first) || std::isnan(b.first))
                return std::isnan(b.first) && !std::isnan(a.first);  // unreadable scores last
            return a.first < b.first;
        }
        return a.second < b.second;
    });
    QStringList result;
    for (const auto& pair : weak)
        result.append(pair.second);
    return result;
}

QString Course::language() const { return document_->language(); }

void Course::setLanguage(const QString& language)
{
    // For the same language, nothing is saved or signalled.
    if (language == document_->language())
        return;
    document_->setLanguage(language);
    // The choice is stored in the progress root so that the constructor restores it on the next
    // start.
    progress_.root().insert(kSprache, language);
    progress_.save();
    emit changed();
    emit lessonChanged();
    emit placementChanged();
}

QStringList Course::languages() const { return document_->languages(); }

QString Course::courseTitle() const { return document_->localizedText(document_->title()); }

QString Course::courseSubtitle() const { return document_->localizedText(document_->subtitle()); }

bool Course::canRun() const { return document_->runnable(); }

// ---- chapters, plan, lessons ------------------------------------------------

QVariantList Course::chapters()
{
    const QVariantMap records = progress_.lessonRecords();
    const QVector<CourseDocument::LessonRef>& refs = document_->lessons();
    const QVector<QVariantMap>& bases = document_->lessonSummaries();
    const QString stand = QStringLiteral("stand");
    const QStringList underWay = lessonsUnderWay(progress_.root());
    QVector<QVariantList> summaries(document_->chapters().size());
    // Each lesson's cached summary is copied and given its "stand" and "begonnen". It then goes
    // into the bucket of its chapter index, keeping course order within a chapter.
    for (int i = 0; i < refs.size(); ++i) {
        QVariantMap summary = bases.at(i);
        summary.insert(stand, Progress::lessonState(records, refs.at(i).id));
        summary.insert(QStringLiteral("begonnen"), underWay.contains(refs.at(i).id));
        summaries[refs.at(i).chapter].append(summary);
    }
    QVariantList result;
    result.reserve(document_->chapters().size());
    for (int c = 0; c < document_->chapters().size(); ++c) {
        QVariantMap chapter = document_->chapterAt(c);
        chapter.insert(kTitel, document_->localizedText(chapter.value(kTitel)));
        chapter.insert(kText, document_->localizedText(chapter.value(kText)));
        chapter.insert(kLektionen, summaries.at(c));
        result.append(chapter);
    }
    return result;
}

QVariantList Course::plan()
{
    QVariantList result;
    for (const QVariant& entryValue : document_->plan()) {
        QVariantMap entry = asMap(entryValue);
        entry.insert(kTitel, document_->localizedText(entry.value(kTitel)));
        result.append(entry);
    }
    return result;
}

QVariantMap Course::nextOpenLesson() const
{
    // The search starts at the learner's level, but at least 1, so an unplaced learner begins with
    // the lowest levels.
    const int minimum = qMax(level(), 1);
    const QVariantMap records = progress_.lessonRecords();
    const QVector<CourseDocument::LessonRef>& refs = document_->lessons();
    QVector<int> chapterLevels;
    chapterLevels.reserve(document_->chapters().size());
    for (int c = 0; c < document_->chapters().size(); ++c)
        chapterLevels.append(asInt(document_->chapterAt(c).value(kStufe)));
    int above = -1;
    int below = -1;
    // Among unfinished lessons, the one with the lowest chapter level not below the minimum wins,
    // the first in course order on a tie. Only when none exists is the one with the highest level
    // below the minimum taken. Example: at level 3, with unfinished lessons in chapters of level
    // 2, 4 and 5, the lesson of level 4 is picked.
    for (int i = 0; i < refs.size(); ++i) {
        if (Progress::lessonState(records, refs.at(i).id) == kFertig)
            continue;
        const int chapterLevel = chapterLevels.at(refs.at(i).chapter);
        if (chapterLevel >= minimum) {
            if (above < 0 || chapterLevel < chapterLevels.at(refs.at(above).chapter))
                above = i;
        } else if (below < 0 || chapterLevel > chapterLevels.at(refs.at(below).chapter)) {
            below = i;
        }
    }
    const int chosen = above >= 0 ? above : below;
    return chosen < 0 ? QVariantMap() : asMap(document_->allLessons().at(chosen));
}

QVariantMap Course::nextLesson()
{
    const QVariantMap entry = nextOpenLesson();
    // "leer" tells the caller that no unfinished lesson was found.
    if (entry.isEmpty())
        return {{kLeer, true}};
    return lessonHeading(asMap(entry.value(QStringLiteral("kapitel"))), asMap(entry.value(QStringLiteral("lektion"))));
}

QVariantMap Course::lessonHeading(const QVariantMap& chapter, const QVariantMap& lesson) const
{
    QVariantMap map;
    map.insert(kLeer, false);
    map.insert(kId, lesson.value(kId));
    map.insert(kTitel, document_->localizedText(lesson.value(kTitel)));
    map.insert(QStringLiteral("kapitel"), document_->localizedText(chapter.value(kTitel)));
    map.insert(kStufe, chapter.value(kStufe));
    return map;
}

QVariantMap Course::lesson() const
{
    QVariantMap chapter;
    QVariantMap lesson;
    if (!document_->findLesson(currentLessonId_, &chapter, &lesson))
        return {{kLeer, true}};
    QVariantList formulas;
    for (const QVariant& formulaValue : asList(lesson.value(QStringLiteral("formeln")))) {
        QVariantMap formula = asMap(formulaValue);
        // The three formula fields are localized in place; the others pass through unchanged.
        for (const char* key : {"untertitel", "erklaerung", "zeichen"}) {
            const QString name = QLatin1String(key);
            formula.insert(name, document_->localizedText(formula.value(name)));
        }
        formulas.append(formula);
    }
    const QString language = languageOfChapter(chapter);
    QVariantMap map = lessonHeading(chapter, lesson);
    map.insert(kText, document_->localizedText(lesson.value(kText)));
    map.insert(QStringLiteral("bild"), lesson.value(QStringLiteral("bild")));
    map.insert(QStringLiteral("formeln"), formulas);
    map.insert(QStringLiteral("beispiel"), lesson.value(QStringLiteral("beispiel")));
    map.insert(QStringLiteral("ausgabe"), lesson.value(QStringLiteral("ausgabe")));
    map.insert(QStringLiteral("eingabe"), asString(lesson.value(QStringLiteral("eingabe"))));
    map.insert(kAufgaben, int(asList(lesson.value(kAufgaben)).size()));
    map.insert(QStringLiteral("index"), exerciseIndex_);
    map.insert(kSprache, language);
    map.insert(QStringLiteral("laeuft"), lessonRunnable(language, asString(lesson.value(QStringLiteral("beispiel")))));
    return map;
}

bool Course::lessonRunnable(const QString& language, const QString& example) const
{
    // canRunLanguage and numpyPresent are not const, hence the cast.
    auto* self = const_cast<Course*>(this);
    if (!self->canRunLanguage(language))
        return false;
    // A Python example that mentions numpy anywhere in its text counts as runnable only when numpy
    // is present.
    if (language == QLatin1String("python") && example.contains(QLatin1String("numpy")))
        return self->numpyPresent();
    return true;
}

void Course::clearRunState()
{
    output_.clear();
    error_.clear();
    errorLine_ = 0;
    hasPlot_ = false;
    runSeconds_ = 0.0;
}

void Course::resetExerciseState()
{
    // Clears the answer state of one exercise and the run output; runChanged reports that the
    // output went too.
    evaluated_ = false;
    correct_ = false;
    solutionOffered_ = false;
    solutionSeen_ = false;
    marks_.clear();
    attempts_ = 0;
    chosen_ = -1;
    clearRunState();
    emit runChanged();
}

void Course::startLesson(QString lessonId)
{
    // Its cards join the reviews. Opening alone writes nothing: the mark is
    // saved with the next answer or kept code.
    if (!document_->lessonById(lessonId).isEmpty())
        markLessonOpened(progress_.root(), lessonId, now());
    // currentLessonId_ must be set before freshOutcomes runs, because that function reads the
    // lesson's exercises through it.
    currentLessonId_ = lessonId;
    // An index of -1 stands for the lesson text before the first exercise.
    exerciseIndex_ = -1;
    correctCount_ = 0;
    answeredCount_ = 0;
    outcomes_ = freshOutcomes();
    // A new pass: what an earlier, unfinished one left behind goes.
    if (dropLessonWork(progress_.root(), lessonId)) {
        // The file is saved only when an old pass was actually dropped.
        progress_.save();
        emit changed();
    }
    resetExerciseState();
    emit lessonChanged();
}

void Course::resumeLesson(QString lessonId)
{
    const LessonPass pass = lessonPass(progress_.root(), lessonId);
    // Without a stored pass, the lesson starts afresh.
    if (!pass.present) {
        startLesson(lessonId);
        return;
    }
    currentLessonId_ = lessonId;
    const int count = exerciseCount();
    // Fresh outcomes give one entry per current exercise. Stored outcomes fill only the answerable
    // places, and nothing past the shorter of the two lists is taken, so a changed lesson cannot
    // lengthen the list.
    outcomes_ = freshOutcomes();
    for (int i = 0; i < qMin(count, int(pass.outcomes.size())); ++i) {
        if (outcomes_.at(i) == outcome::kOpen)
            outcomes_[i] = pass.outcomes.at(i);
    }
    // The stored index is clamped to -1..count, that is, from the lesson text to the summary.
    exerciseIndex_ = qBound(-1, pass.index, count);
    correctCount_ = outcomeCount(outcome::kFirstTry);
    answeredCount_ = count - outcomeCount(outcome::kOpen);
    resetExerciseState();
    emit lessonChanged();
}

void Course::toExercises()
{
    // Saving at once makes a later resume land on the exercises, not on the text.
    exerciseIndex_ = 0;
    resetExerciseState();
    savePass();
    emit lessonChanged();
}

void Course::toSkipped()
{
    // Jumps back to the first exercise still open; if there is none, nothing changes.
    const int first = outcomes_.indexOf(outcome::kOpen);
    if (first < 0)
        return;
    exerciseIndex_ = first;
    resetExerciseState();
    savePass();
    emit lessonChanged();
}

void Course::nextExercise()
{
    // The guard keeps the increment from overflowing.
    if (exerciseIndex_ < std::numeric_limits<int>::max())
        ++exerciseIndex_;
    // Exercises already worked on in this pass are passed over (after toSkipped).
    const auto workedOn = [this](int i) {
        return i >= 0 && i < outcomes_.size() && outcomes_.at(i) != outcome::kOpen && outcomes_.at(i) != outcome::kNone;
    };
    while (workedOn(exerciseIndex_))
        ++exerciseIndex_;
    resetExerciseState();
    const int count = exerciseCount();
    // This branch is reached past the last exercise of a lesson.
    if (exerciseIndex_ >= count && !currentLessonId_.isEmpty()) {
        // A lesson is finished only when no exercise was skipped; it counts
        // the exercises solved at the first try without the solution.
        if (outcomeCount(outcome::kOpen) == 0) {
            dropLessonWork(progress_.root(), currentLessonId_);
            // The total leaves out exercises without an answer and is at least 1. Example: five
            // exercises, one without an answer, with three solved at the first try record 3 of 4.
            recordLessonResult(currentLessonId_, outcomeCount(outcome::kFirstTry),
                               qMax(count - outcomeCount(outcome::kNone), 1));
        } else {
            // Something was skipped, so the pass is kept for toSkipped to return to.
            savePass();
        }
        emit changed();
    } else {
        savePass();
    }
    emit lessonChanged();
}

int Course::outcomeCount(const QString& outcome) const { return int(outcomes_.count(outcome)); }

QStringList Course::freshOutcomes() const
{
    static const QStringList kAnswerable = {QStringLiteral("mc"), QStringLiteral("predict"), QStringLiteral("blank"),
                                            QStringLiteral("parsons"), QStringLiteral("zahl"), QStringLiteral("code")};
    QStringList outcomes;
    for (const QVariant& e : asList(document_->lessonById(currentLessonId_).value(kAufgaben))) {
        const bool answerable = kAnswerable.contains(asString(asMap(e).value(QStringLiteral("kind"))));
        // There is one entry per exercise, so outcomes_ lines up with exercise indexes. Kinds not
        // in the list get kNone and never count as skipped.
        outcomes.append(answerable ? outcome::kOpen : outcome::kNone);
    }
    return outcomes;
}

void Course::savePass()
{
    // With no lesson or an unknown one, nothing is stored.
    if (currentLessonId_.isEmpty() || document_->lessonById(currentLessonId_).isEmpty())
        return;
    const bool fresh = !lessonPass(progress_.root(), currentLessonId_).present;
    storeLessonPass(progress_.root(), currentLessonId_, LessonPass{true, exerciseIndex_, outcomes_});
    progress_.save();
    // Only the first store of a pass is signalled; later stores only update its index and
    // outcomes.
    if (fresh)
        emit changed();
}

void Course::setOutcome(const QString& next)
{
    // Before the first exercise or past the last, there is no outcome to set.
    if (exerciseIndex_ < 0 || exerciseIndex_ >= outcomes_.size())
        return;
    outcomes_[exerciseIndex_] = next;
}

void Course::recordLessonResult(const QString& lessonId, int correct, int total)
{
    QVariantMap& root = progress_.root();
    // The lesson map is copied, changed and put back, and an earlier record keeps its other
    // fields.
    QVariantMap lessons = asMap(root.value(kLektionen));
    QVariantMap record = asMap(lessons.value(lessonId));
    record.insert(QStringLiteral("stand"), kFertig);
    record.insert(QStringLiteral("richtig"), correct);
    record.insert(QStringLiteral("gesamt"), total);
    // One time value serves the record, the term schedules and the activity count.
    const qint64 time = now();
    record.insert(QStringLiteral("zeit"), double(time));
    lessons.insert(lessonId, record);
    root.insert(kLektionen, lessons);

    // At least 60 % right schedules the lesson's terms as right. Example: 3 of 4 (0.75) counts as
    // right, 2 of 4 (0.5) as wrong.
    const double ratio = total > 0 ? double(correct) / double(total) : 1.0;
    for (const QVariant& term : asList(document_->lessonById(lessonId).value(kBegriffe)))
        scheduleTerm(root, asString(term), ratio >= 0.6, time);
    root.insert(QStringLiteral("letzte"), lessonId);
    countActivity(root, QStringLiteral("lektionen"), time);
    progress_.save();
}

// ---- exercises --------------------------------------------------------------

int Course::exerciseCount() const
{
    return int(asList(document_->lessonById(currentLessonId_).value(kAufgaben)).size());
}

QVariantMap Course::currentExercise() const
{
    // Empty on the lesson text (index -1), when no lesson is set, or past the last exercise.
    if (currentLessonId_.isEmpty() || exerciseIndex_ < 0)
        return {};
    const QVariantList exercises = asList(document_->lessonById(currentLessonId_).value(kAufgaben));
    if (exerciseIndex_ >= exercises.size())
        return {};
    return asMap(exercises.at(exerciseIndex_));
}

QVariantMap Course::exercise() const
{
    const QVariantMap e = currentExercise();
    const int count = exerciseCount();
    QVariantMap map;
    // With no current exercise, the map describes the pass summary instead.
    if (e.isEmpty()) {
        map.insert(kLeer, true);
        // A lesson is reported finished only past the end and above index 0, so a lesson without
        // exercises that sits at index 0 is not reported finished.
        map.insert(kFertig, exerciseIndex_ >= count && exerciseIndex_ > 0);
        map.insert(QStringLiteral("richtigGesamt"), correctCount_);
        map.insert(QStringLiteral("beantwortet"), answeredCount_);
        // The pass as the summary tells it: solved at the first try, skipped.
        map.insert(QStringLiteral("gesamt"), count - outcomeCount(outcome::kNone));
        map.insert(QStringLiteral("ersterVersuch"), outcomeCount(outcome::kFirstTry));
        map.insert(QStringLiteral("uebersprungen"), outcomeCount(outcome::kOpen));
        return map;
    }
    const QString kind = asString(e.value(QStringLiteral("kind")));
    map.insert(kLeer, false);
    map.insert(QStringLiteral("art"), kind);
    map.insert(QStringLiteral("frage"), document_->localizedText(e.value(QStringLiteral("q"))));
    // "warum" wins over "why" when both exist.
    map.insert(QStringLiteral("warum"), document_->localizedText(
        e.contains(QStringLiteral("warum")) ? e.value(QStringLiteral("warum")) : e.value(QStringLiteral("why"))));
    map.insert(QStringLiteral("tipp"), document_->localizedText(e.value(QStringLiteral("tipp"))));
    for (const char* key : {"mathematisch", "physikalisch", "annahmen", "ziel", "herleitung"}) {
        const QString name = QLatin1String(key);
        map.insert(name, document_->localizedText(e.value(name)));
    }
    map.insert(QStringLiteral("skizze"), e.value(QStringLiteral("skizze")));
    map.insert(QStringLiteral("bild"), e.value(QStringLiteral("bild")));
    map.insert(QStringLiteral("nummer"), exerciseIndex_ + 1);
    map.insert(QStringLiteral("gesamt"), count);
    map.insert(QStringLiteral("geprueft"), evaluated_);
    map.insert(QStringLiteral("richtig"), correct_);
    map.insert(QStringLiteral("loesungZeigen"), solutionOffered_);
    map.insert(QStringLiteral("versuche"), attempts_);
    map.insert(QStringLiteral("gewaehlt"), chosen_);
    map.insert(QStringLiteral("mitLoesung"), solutionSeen_);
    // The explanation gives the answer away: it waits for a right answer or a
    // look at the solution, while the hint helps after a wrong one.
    map.insert(QStringLiteral("warumSichtbar"), (evaluated_ && correct_) || solutionSeen_);
    map.insert(QStringLiteral("markierungen"), marks_);
    // An index outside outcomes_ reads as open.
    map.insert(QStringLiteral("ergebnis"), outcomes_.value(exerciseIndex_, outcome::kOpen));
    // Whether "next" leads to another exercise or to the summary.
    map.insert(QStringLiteral("weitereOffen"), outcomes_.indexOf(outcome::kOpen, exerciseIndex_ + 1) >= 0
                                                   || outcomes_.indexOf(outcome::kNone, exerciseIndex_ + 1) >= 0);
    // Any unfinished input kept for this exercise is included.
    map.insert(QStringLiteral("entwurf"), draftOf(progress_.root(), currentLessonId_, exerciseIndex_));

    const QString code = QStringLiteral("code");
    if (kind == QLatin1String("mc")) {
        map.insert(code, e.value(code));
        map.insert(QStringLiteral("optionen"), document_->localizedList(e.value(QStringLiteral("options"))));
        map.insert(QStringLiteral("antwort"), e.value(QStringLiteral("answer")));
    } else if (kind == QLatin1String("predict")) {
        map.insert(code, e.value(code));
        map.insert(QStringLiteral("antwort"), e.value(QStringLiteral("answer")));
    } else if (kind == QLatin1String("blank")) {
        map.insert(code, e.value(code));
        map.insert(QStringLiteral("antworten"), e.value(QStringLiteral("answers")));
        map.insert(QStringLiteral("luecken"), int(asList(e.value(QStringLiteral("answers"))).size()));
    } else if (kind == QLatin1String("parsons")) {
        const QVariantList lines = asList(e.value(QStringLiteral("lines")));
        map.insert(QStringLiteral("zeilen"), lines);
        // The distractors are mixed in with the lines. The order depends only on the lesson id and
        // the index, so it stays the same each time this map is rebuilt.
        map.insert(QStringLiteral("gemischt"),
                   shuffledLines(lines + asList(e.value(QStringLiteral("distractors"))), currentLessonId_, exerciseIndex_));
    } else if (kind == QLatin1String("zahl")) {
        map.insert(QStringLiteral("einheit"), document_->localizedText(e.value(QStringLiteral("einheit"))));
        map.insert(QStringLiteral("antwort"), e.value(QStringLiteral("antwort")));
        // The default tolerance is 0.1, the same as answerNumber uses when "toleranz" is missing.
        map.insert(QStringLiteral("toleranz"), e.value(QStringLiteral("toleranz"), 0.1));
    } else if (kind == QLatin1String("code")) {
        const QString saved = progress_.savedCode(currentLessonId_, exerciseIndex_);
        const QString starter = asString(e.value(QStringLiteral("starter")));
        // Kept code wins over the starter; "starter" is still sent alongside it.
        map.insert(QStringLiteral("vorlage"), saved.isEmpty() ? starter : saved);
        map.insert(QStringLiteral("starter"), starter);
        map.insert(QStringLiteral("erwartetZeilen"), outputLines(asString(e.value(QStringLiteral("expect")))));
        // The comparison exists only after a check.
        if (evaluated_)
            map.insert(QStringLiteral("vergleich"), outputComparison());
        map.insert(QStringLiteral("erwartet"), e.value(QStringLiteral("expect")));
        map.insert(QStringLiteral("loesung"), e.value(QStringLiteral("solution")));
        map.insert(QStringLiteral("zeichnet"), e.value(QStringLiteral("plot")));
        map.insert(QStringLiteral("sekunden"), e.value(QStringLiteral("seconds"), 10));
        map.insert(QStringLiteral("eingabe"), asString(e.value(QStringLiteral("eingabe"))));
    }
    return map;
}

// ---- answers ----------------------------------------------------------------

QVariantMap Course::outputComparison() const
{
    const QVariantMap e = currentExercise();
    const QStringList given = outputLines(output());
    const QStringList expected = outputLines(asString(e.value(QStringLiteral("expect"))));
    // "genau" selects exact line comparison, and firstDifference gives the first pair of lines
    // that differ.
    const LineDifference difference = firstDifference(given, expected, asBool(e.value(QStringLiteral("genau"))));
    return {{QStringLiteral("erwartet"), expected},
            {QStringLiteral("ausgabe"), given},
            {QStringLiteral("erwartetZeile"), difference.expected},
            {QStringLiteral("ausgabeZeile"), difference.given}};
}

void Course::recordAnswer(bool right)
{
    const int attempts = attempts_ + 1;
    // Only the first answer since the last reset counts towards the answered and correct totals;
    // retryExercise and resetExerciseState clear evaluated_.
    if (!evaluated_) {
        ++answeredCount_;
        if (right)
            ++correctCount_;
    }
    attempts_ = attempts;
    evaluated_ = true;
    correct_ = right;
    // The solution is there for the asking after the first wrong answer.
    if (!right)
        solutionOffered_ = true;
    // Outcomes move as follows. An open or wrong exercise becomes shown once the solution was
    // seen. Open and right becomes first try, wrong then right becomes later, and open and wrong
    // becomes wrong. First try, later and shown stay as they are, so one wrong answer rules out
    // first try for good.
    const QString before = outcomes_.value(exerciseIndex_, outcome::kOpen);
    const bool unsolved = before == outcome::kOpen || before == outcome::kWrong;
    if (unsolved && solutionSeen_)
        setOutcome(outcome::kShown);
    else if (unsolved && right)
        setOutcome(before == outcome::kOpen ? outcome::kFirstTry : outcome::kLater);
    else if (before == outcome::kOpen)
        setOutcome(outcome::kWrong);
    savePass();
    emit lessonChanged();
}

bool Course::answerChoice(int chosen)
{
    // The chosen option index must equal "answer"; marks exist only for gaps and Parsons lines.
    const int expected = asInt(currentExercise().value(QStringLiteral("answer")));
    chosen_ = chosen;
    marks_.clear();
    const bool right = chosen == expected;
    recordAnswer(right);
    return right;
}

bool Course::answerText(QString text)
{
    const QVariantMap e = currentExercise();
    // Token-wise comparison, or exact when "genau" is set.
    const bool right = textMatches(text, asString(e.value(QStringLiteral("answer"))), asBool(e.value(QStringLiteral("genau"))));
    marks_.clear();
    recordAnswer(right);
    return right;
}

bool Course::answerBlanks(QVariantList values)
{
    const QVariantMap e = currentExercise();
    const QVariantList answers = asList(e.value(QStringLiteral("answers")));
    const QVariantList alternatives = asList(e.value(QStringLiteral("alts")));
    // Every gap is marked, not only those up to the first wrong one.
    marks_ = gapMarks(values, answers, alternatives, asBool(e.value(QStringLiteral("genau"))));
    // Extra values make the answer wrong even when every mark is true.
    const bool right = values.size() == answers.size() && !marks_.contains(false);
    recordAnswer(right);
    return right;
}

bool Course::answerParsons(QVariantList lines)
{
    const QVariantMap e = currentExercise();
    const QVariantList expected = asList(e.value(QStringLiteral("lines")));
    const QVariantList orders = asList(e.value(QStringLiteral("reihenfolgen")));
    // Rightness needs a full match with any accepted order; the marks show where the lines agree
    // with the best-fitting order.
    const bool right = parsonsMatches(lines, expected, orders);
    marks_ = parsonsMarks(lines, expected, orders);
    recordAnswer(right);
    return right;
}

bool Course::answerNumber(double value)
{
    const QVariantMap e = currentExercise();
    const double expected = asDouble(e.value(QStringLiteral("antwort")));
    const auto tolerance = e.constFind(QStringLiteral("toleranz"));
    // A present "toleranz" is used as given, even 0; only a missing key gives 0.1.
    const bool right = numberMatches(value, expected, tolerance == e.constEnd() ? 0.1 : asDouble(tolerance.value()));
    marks_.clear();
    recordAnswer(right);
    return right;
}

bool Course::checkRun()
{
    const QVariantMap e = currentExercise();
    // The run's output is checked against "expect" by the same rules as a typed answer.
    const bool right = textMatches(output(), asString(e.value(QStringLiteral("expect"))), asBool(e.value(QStringLiteral("genau"))));
    marks_.clear();
    recordAnswer(right);
    return right;
}

void Course::showSolution()
{
    solutionOffered_ = true;
    solutionSeen_ = true;
    const QString before = outcomes_.value(exerciseIndex_, outcome::kOpen);
    // Only an exercise not yet solved changes its outcome; looking after a right answer changes
    // only the flags.
    if (before == outcome::kOpen || before == outcome::kWrong) {
        setOutcome(outcome::kShown);
        savePass();
        // A flash card whose answer was looked up is not known: it stays due.
        const QString kind = asString(currentExercise().value(QStringLiteral("kind")));
        if (kind == QLatin1String("mc") || kind == QLatin1String("zahl")) {
            // The card is scheduled as if it had been answered wrong.
            scheduleCard(progress_.root(), cardId(currentLessonId_, exerciseIndex_), false, now());
            progress_.save();
            emit cardChanged();
        }
    }
    emit lessonChanged();
}

void Course::retryExercise()
{
    // Attempts, the outcome and the solution flags stay; only the shown answer is cleared.
    evaluated_ = false;
    correct_ = false;
    chosen_ = -1;
    marks_.clear();
    emit lessonChanged();
}

// ---- saved code -------------------------------------------------------------

void Course::keepCode(QString text)
{
    // Ignored on the lesson text or when no lesson is set.
    if (!currentLessonId_.isEmpty() && exerciseIndex_ >= 0)
        progress_.storeCode(currentLessonId_, exerciseIndex_, text);
}

// ---- unfinished work --------------------------------------------------------

void Course::keepDraft(QVariant value)
{
    // Ignored outside the exercises: on the lesson text, with no lesson, or past the last
    // exercise.
    if (currentLessonId_.isEmpty() || exerciseIndex_ < 0 || exerciseIndex_ >= exerciseCount())
        return;
    // JavaScript arrays and objects may arrive wrapped; the document wants plain values.
    const QVariant plain = value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    // An unchanged draft is not saved again, so repeated calls with the same input do not rewrite
    // the progress file.
    if (draftOf(progress_.root(), currentLessonId_, exerciseIndex_) == plain)
        return;
    storeDraft(progress_.root(), currentLessonId_, exerciseIndex_, plain);
    progress_.save();
}

QVariantMap Course::playground() { return playgroundWork(progress_.root()); }

void Course::keepProgram(QString language, QString code)
{
    if (language.isEmpty())
        return;
    const QVariantMap work = playgroundWork(progress_.root());
    // If the same language with the same code is already stored, there is nothing to save.
    if (asString(work.value(QStringLiteral("sprache"))) == language
        && asMap(work.value(QStringLiteral("programme"))).value(language) == QVariant(code))
        return;
    storeProgram(progress_.root(), language, code);
    progress_.save();
}
