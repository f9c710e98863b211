// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The placement test: QML starts it, answers one question at a time and reads
// the result; the end of a test is written to the progress document.
#include "course/course.h"

#include <algorithm>

#include "course/coursedocument.h"
#include "course/placementrecord.h"
#include "shell/variants.h"

// Without a current question, only {"leer": true} is returned. Otherwise the question and options
// are localized while code and bild pass through unchanged. "nummer" is one-based: after two
// answers it is 3.
QVariantMap Course::placementQuestion() const
{
    const QVariantMap& q = placement_.current;
    if (q.isEmpty())
        return QVariantMap{{QStringLiteral("leer"), true}};
    return QVariantMap{{QStringLiteral("leer"), false},
                       {QStringLiteral("frage"), document_->localizedText(q.value(QStringLiteral("frage")))},
                       {QStringLiteral("code"), q.value(QStringLiteral("code"))},
                       {QStringLiteral("bild"), q.value(QStringLiteral("bild"))},
                       {QStringLiteral("optionen"), document_->localizedList(q.value(QStringLiteral("optionen")))},
                       {QStringLiteral("nummer"), int(placement_.answers.size()) + 1},
                       {QStringLiteral("hoechstens"), placement_.maxQuestions()}};
}

// The result is empty from startPlacement until answerPlacement finishes a test.
bool Course::placementDone() const { return !placementResult_.isEmpty(); }

QVariantMap Course::placementResult() const { return placementResult_; }

// Localizes the stored review entries in place. Only keys an entry actually has are replaced, so
// missing keys stay missing and a map-valued "code" becomes one string.
QVariantList Course::placementReview()
{
    QVariantList review;
    for (const QVariant& entryValue : placementReviewEntries(progress_.root())) {
        QVariantMap entry = asMap(entryValue);
        for (const char* key : {"frage", "warum", "thema", "code"}) {
            const auto it = entry.find(QLatin1String(key));
            if (it != entry.end())
                it.value() = document_->localizedText(it.value());
        }
        const auto options = entry.find(QStringLiteral("optionen"));
        if (options != entry.end())
            options.value() = document_->localizedList(options.value());
        review << entry;
    }
    return review;
}

// Clearing the result first makes placementDone false during the new test. chooseNext must follow
// reset to pick the first question; with no questions, current stays empty and placementQuestion
// reports "leer".
void Course::startPlacement()
{
    placementResult_.clear();
    placement_.reset(document_->placementQuestions(), document_->topics());
    placement_.chooseNext();
    emit placementChanged();
}

// Answers are ignored when no question is current, so a call before start or after the end leaves
// the result as it is.
void Course::answerPlacement(int chosen)
{
    if (placement_.current.isEmpty())
        return;
    placement_.applyAnswer(chosen);
    placement_.chooseNext();
    // An empty current after chooseNext means the test is over. The result is stored and saved
    // first, so nextOpenLesson already sees the recorded placement.
    if (placement_.current.isEmpty()) {
        QVariantMap result = placement_.evaluate();
        const QStringList keptOpen = storePlacement(result);
        const QVariantMap next = nextOpenLesson();
        const QVariantMap chapter = asMap(next.value(QStringLiteral("kapitel")));
        const QVariantMap lesson = asMap(next.value(QStringLiteral("lektion")));
        result.insert(QStringLiteral("leer"), false);
        result.insert(QStringLiteral("schwach"), weakTopics());
        result.insert(QStringLiteral("schwachThemen"), weakTopicLessons());
        QStringList keptOpenNames;
        // Each topic key becomes its localized name, falling back to the key itself when topics()
        // has no entry.
        for (const QString& topic : keptOpen)
            keptOpenNames << document_->localizedText(document_->topics().value(topic, topic));
        result.insert(QStringLiteral("offenGelassen"), keptOpenNames);
        result.insert(QStringLiteral("weiterKapitel"), chapter.value(QStringLiteral("titel")));
        result.insert(QStringLiteral("weiterLektion"), lesson.value(QStringLiteral("titel")));
        result.insert(QStringLiteral("weiterId"), lesson.value(QStringLiteral("id")));
        // True when the next lesson's chapter is below the evaluated level, for example stufe 2
        // against level 3. With no next lesson, the chapter is empty and this stays false.
        result.insert(QStringLiteral("ueberStoff"),
                      !chapter.isEmpty() && asInt(chapter.value(QStringLiteral("stufe"))) <
                                                asInt(result.value(QStringLiteral("level"))));
        placementResult_ = result;
        // changed fires only when the test ends, because only then is the progress document
        // written. placementChanged fires after every answer.
        emit changed();
    }
    emit placementChanged();
}

// For each weak topic in the profile, picks the first unfinished lesson in chapters with that
// "thema", else the topic's first lesson, else an empty string. "rang" is the localized name's
// position in weakTopics(); a name not found gives -1 and sorts first.
QVariantList Course::weakTopicLessons() const
{
    const QVariantMap profile = asMap(progress_.root().value(QStringLiteral("profil")));
    const QVariantMap records = progress_.lessonRecords();
    const QStringList names = weakTopics();
    QVariantList result;
    for (auto it = profile.constBegin(); it != profile.constEnd(); ++it) {
        if (!topicIsWeak(profile, it.key()))
            continue;
        // The topic's first lesson not yet finished, else its first lesson.
        QString first;
        QString open;
        for (const CourseDocument::LessonRef& ref : document_->lessons()) {
            if (asString(document_->chapterAt(ref.chapter).value(QStringLiteral("thema"))) != it.key())
                continue;
            if (first.isEmpty())
                first = ref.id;
            if (Progress::lessonState(records, ref.id) != QLatin1String("fertig")) {
                open = ref.id;
                break;
            }
        }
        const QString name = document_->localizedText(document_->topics().value(it.key(), it.key()));
        result << QVariantMap{{QStringLiteral("id"), it.key()},
                              {QStringLiteral("name"), name},
                              {QStringLiteral("lektion"), open.isEmpty() ? first : open},
                              {QStringLiteral("rang"), int(names.indexOf(name))}};
    }
    // std::sort is not stable, so topics with equal rank come in no fixed order.
    std::sort(result.begin(), result.end(), [](const QVariant& a, const QVariant& b) {
        return asInt(asMap(a).value(QStringLiteral("rang"))) < asInt(asMap(b).value(QStringLiteral("rang")));
    });
    return result;
}

// Records the placement into the progress root, then sets "letzte" to the next open lesson
// computed after that record, and saves. Returns the topic keys that recordPlacement kept open.
QStringList Course::storePlacement(const QVariantMap& result)
{
    QVariantMap& root = progress_.root();
    const QStringList keptOpen = recordPlacement(root, *document_, result, now());
    root.insert(QStringLiteral("letzte"),
                asString(asMap(nextOpenLesson().value(QStringLiteral("lektion"))).value(QStringLiteral("id"))));
    progress_.save();
    return keptOpen;
}
