#include "course/course.h"

#include <QDateTime>
#include <QDir>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

#include "course/answercheck.h"
#include "course/coursedocument.h"
#include "course/termschedule.h"
#include "run/runner.h"
#include "shell/variants.h"

namespace {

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
    return language.isEmpty() ? QStringLiteral("c") : language;
}

} // namespace

Course::Course(CourseDocument* document, Plotter* plotter, QObject* parent)
    : QObject(parent), document_(document), plotter_(plotter), progress_(document)
{
    runner_ = new Runner(this);
    numpyState_ = -1;
    progress_.load();
    const QString saved = asString(progress_.root().value(kSprache));
    if (!saved.isEmpty() && document_->languages().contains(saved))
        document_->setLanguage(saved);
    registerRunners();
    runner_->setCacheDir(QDir::homePath() + QStringLiteral("/.cache/quellbrett"));
    connect(runner_, &Runner::finished, this, &Course::onRunFinished);
}

Course::~Course() = default;

void Course::setClock(Clock clock) { clock_ = std::move(clock); }

qint64 Course::now() const { return clock_ ? clock_() : QDateTime::currentSecsSinceEpoch(); }

// ---- course-wide properties -------------------------------------------------

int Course::level() const { return progress_.level(); }

bool Course::needsPlacement() const { return level() <= 0; }

QVariantMap Course::stats() const
{
    int finished = 0;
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
    if (due.isEmpty() && !finishedCount)
        return lessons;
    const QSet<QString> dueSet(due.begin(), due.end());
    const QVariantMap records = progress_.lessonRecords();
    const QVector<CourseDocument::LessonRef>& refs = document_->lessons();
    int finished = 0;
    for (int i = 0; i < refs.size(); ++i) {
        if (Progress::lessonState(records, refs.at(i).id) != kFertig)
            continue;
        ++finished;
        if (dueSet.isEmpty())
            continue;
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
        const double score = asDouble(it.value());
        if (score >= 0.75)
            continue;
        const QVariant name = names.value(it.key());
        weak.append({score, document_->localizedText(name.isValid() ? name : QVariant(it.key()))});
    }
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
    if (language == document_->language())
        return;
    document_->setLanguage(language);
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
    QVector<QVariantList> summaries(document_->chapters().size());
    for (int i = 0; i < refs.size(); ++i) {
        QVariantMap summary = bases.at(i);
        summary.insert(stand, Progress::lessonState(records, refs.at(i).id));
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
    const int minimum = qMax(level(), 1);
    const QVariantMap records = progress_.lessonRecords();
    const QVector<CourseDocument::LessonRef>& refs = document_->lessons();
    QVector<int> chapterLevels;
    chapterLevels.reserve(document_->chapters().size());
    for (int c = 0; c < document_->chapters().size(); ++c)
        chapterLevels.append(asInt(document_->chapterAt(c).value(kStufe)));
    int above = -1;
    int below = -1;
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
    map.insert(kAufgaben, int(asList(lesson.value(kAufgaben)).size()));
    map.insert(QStringLiteral("index"), exerciseIndex_);
    map.insert(kSprache, language);
    map.insert(QStringLiteral("laeuft"), lessonRunnable(language, asString(lesson.value(QStringLiteral("beispiel")))));
    return map;
}

bool Course::lessonRunnable(const QString& language, const QString& example) const
{
    auto* self = const_cast<Course*>(this);
    if (!self->canRunLanguage(language))
        return false;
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
    evaluated_ = false;
    correct_ = false;
    solutionOffered_ = false;
    attempts_ = 0;
    chosen_ = -1;
    clearRunState();
    emit runChanged();
}

void Course::startLesson(QString lessonId)
{
    currentLessonId_ = lessonId;
    exerciseIndex_ = -1;
    correctCount_ = 0;
    answeredCount_ = 0;
    resetExerciseState();
    emit lessonChanged();
}

void Course::toExercises()
{
    exerciseIndex_ = 0;
    resetExerciseState();
    emit lessonChanged();
}

void Course::nextExercise()
{
    if (exerciseIndex_ < std::numeric_limits<int>::max())
        ++exerciseIndex_;
    resetExerciseState();
    const int count = int(asList(document_->lessonById(currentLessonId_).value(kAufgaben)).size());
    if (exerciseIndex_ >= count && !currentLessonId_.isEmpty()) {
        recordLessonResult(currentLessonId_, correctCount_, qMax(answeredCount_, 1));
        emit changed();
    }
    emit lessonChanged();
}

void Course::recordLessonResult(const QString& lessonId, int correct, int total)
{
    QVariantMap& root = progress_.root();
    QVariantMap lessons = asMap(root.value(kLektionen));
    QVariantMap record = asMap(lessons.value(lessonId));
    record.insert(QStringLiteral("stand"), kFertig);
    record.insert(QStringLiteral("richtig"), correct);
    record.insert(QStringLiteral("gesamt"), total);
    const qint64 time = now();
    record.insert(QStringLiteral("zeit"), double(time));
    lessons.insert(lessonId, record);
    root.insert(kLektionen, lessons);

    const double ratio = total > 0 ? double(correct) / double(total) : 1.0;
    for (const QVariant& term : asList(document_->lessonById(lessonId).value(kBegriffe)))
        scheduleTerm(root, asString(term), ratio >= 0.6, time);
    root.insert(QStringLiteral("letzte"), lessonId);
    progress_.save();
}

// ---- exercises --------------------------------------------------------------

int Course::exerciseCount() const
{
    return int(asList(document_->lessonById(currentLessonId_).value(kAufgaben)).size());
}

QVariantMap Course::currentExercise() const
{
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
    if (e.isEmpty()) {
        map.insert(kLeer, true);
        map.insert(kFertig, exerciseIndex_ >= count && exerciseIndex_ > 0);
        map.insert(QStringLiteral("richtigGesamt"), correctCount_);
        map.insert(QStringLiteral("beantwortet"), answeredCount_);
        return map;
    }
    const QString kind = asString(e.value(QStringLiteral("kind")));
    map.insert(kLeer, false);
    map.insert(QStringLiteral("art"), kind);
    map.insert(QStringLiteral("frage"), document_->localizedText(e.value(QStringLiteral("q"))));
    map.insert(QStringLiteral("warum"), document_->localizedText(
        e.contains(QStringLiteral("warum")) ? e.value(QStringLiteral("warum")) : e.value(QStringLiteral("why"))));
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
        map.insert(QStringLiteral("gemischt"),
                   shuffledLines(lines + asList(e.value(QStringLiteral("distractors"))), currentLessonId_, exerciseIndex_));
    } else if (kind == QLatin1String("zahl")) {
        map.insert(QStringLiteral("einheit"), document_->localizedText(e.value(QStringLiteral("einheit"))));
        map.insert(QStringLiteral("antwort"), e.value(QStringLiteral("antwort")));
        map.insert(QStringLiteral("toleranz"), e.value(QStringLiteral("toleranz"), 0.1));
    } else if (kind == QLatin1String("code")) {
        const QString saved = progress_.savedCode(currentLessonId_, exerciseIndex_);
        map.insert(QStringLiteral("vorlage"), saved.isEmpty() ? asString(e.value(QStringLiteral("starter"))) : saved);
        map.insert(QStringLiteral("erwartet"), e.value(QStringLiteral("expect")));
        map.insert(QStringLiteral("loesung"), e.value(QStringLiteral("solution")));
        map.insert(QStringLiteral("zeichnet"), e.value(QStringLiteral("plot")));
        map.insert(QStringLiteral("sekunden"), e.value(QStringLiteral("seconds"), 10));
        map.insert(QStringLiteral("eingabe"), asString(e.value(QStringLiteral("eingabe"))));
    }
    return map;
}

// ---- answers ----------------------------------------------------------------

void Course::recordAnswer(bool right)
{
    const int attempts = attempts_ + 1;
    if (!evaluated_) {
        ++answeredCount_;
        if (right)
            ++correctCount_;
    }
    attempts_ = attempts;
    evaluated_ = true;
    correct_ = right;
    if (!right && attempts > 1)
        solutionOffered_ = true;
    emit lessonChanged();
}

bool Course::answerChoice(int chosen)
{
    const int expected = asInt(currentExercise().value(QStringLiteral("answer")));
    chosen_ = chosen;
    const bool right = chosen == expected;
    recordAnswer(right);
    return right;
}

bool Course::answerText(QString text)
{
    const bool right = textMatches(text, asString(currentExercise().value(QStringLiteral("answer"))));
    recordAnswer(right);
    return right;
}

bool Course::answerBlanks(QVariantList values)
{
    const QVariantMap e = currentExercise();
    const QVariantList answers = asList(e.value(QStringLiteral("answers")));
    const QVariantList alternatives = asList(e.value(QStringLiteral("alts")));
    bool right = values.size() == answers.size();
    for (int i = 0; right && i < answers.size(); ++i) {
        QStringList accepted;
        if (i < alternatives.size()) {
            for (const QVariant& alternative : asList(alternatives.at(i)))
                accepted.append(asString(alternative));
        }
        right = gapMatches(asString(values.at(i)), asString(answers.at(i)), accepted);
    }
    recordAnswer(right);
    return right;
}

bool Course::answerParsons(QVariantList lines)
{
    const QVariantList expected = asList(currentExercise().value(QStringLiteral("lines")));
    bool right = lines.size() == expected.size();
    for (int i = 0; right && i < expected.size(); ++i)
        right = asString(lines.at(i)).trimmed() == asString(expected.at(i)).trimmed();
    recordAnswer(right);
    return right;
}

bool Course::answerNumber(double value)
{
    const QVariantMap e = currentExercise();
    const double expected = asDouble(e.value(QStringLiteral("antwort")));
    const auto tolerance = e.constFind(QStringLiteral("toleranz"));
    const bool right = numberMatches(value, expected, tolerance == e.constEnd() ? 0.1 : asDouble(tolerance.value()));
    recordAnswer(right);
    return right;
}

bool Course::checkRun()
{
    const bool right = textMatches(output(), asString(currentExercise().value(QStringLiteral("expect"))));
    recordAnswer(right);
    return right;
}

void Course::showSolution()
{
    solutionOffered_ = true;
    emit lessonChanged();
}

void Course::retryExercise()
{
    evaluated_ = false;
    correct_ = false;
    chosen_ = -1;
    emit lessonChanged();
}

// ---- saved code -------------------------------------------------------------

void Course::keepCode(QString text)
{
    if (!currentLessonId_.isEmpty() && exerciseIndex_ >= 0)
        progress_.storeCode(currentLessonId_, exerciseIndex_, text);
}
