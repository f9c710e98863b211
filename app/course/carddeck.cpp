// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/carddeck.h"

#include "course/cardreview.h"
#include "course/progress.h"
#include "shell/variants.h"

namespace {

// Key of the progress map from lesson id to the time the lesson was first opened.
const QString kOpened = QStringLiteral("geoeffnet");

QString lessonOfCard(const QString& cardId)
{
    // The lesson id is everything before the last '#', so a '#' inside a lesson id survives; an id
    // without '#' belongs to the empty lesson.
    const int hash = cardId.lastIndexOf(QLatin1Char('#'));
    return hash < 0 ? QString() : cardId.left(hash);
}

}  // namespace

void markLessonOpened(QVariantMap& progressRoot, const QString& lessonId, qint64 now)
{
    // The map is taken out and inserted back so it is not copied. An existing entry keeps its
    // first opening time.
    QVariantMap opened = asMap(progressRoot.take(kOpened));
    if (!opened.contains(lessonId))
        opened.insert(lessonId, double(now));
    progressRoot.insert(kOpened, opened);
}

QStringList availableCards(const QVariantMap& progressRoot, const QStringList& pool)
{
    const QVariantMap opened = asMap(progressRoot.value(kOpened));
    const QVariantMap records = asMap(progressRoot.value(QStringLiteral("lektionen")));
    QStringList cards;
    QString lastLesson;
    bool lastMet = false;
    bool first = true;
    for (const QString& id : pool) {
        const QString lesson = lessonOfCard(id);
        // Cards of one lesson follow each other in a pool, so the lesson's state is looked up once
        // per run of equal lessons and reused.
        if (first || lesson != lastLesson) {
            first = false;
            const QString state = Progress::lessonState(records, lesson);
            lastMet = opened.contains(lesson) || state == QLatin1String("fertig") || state == QLatin1String("bekannt");
            lastLesson = lesson;
        }
        if (lastMet)
            cards << id;
    }
    return cards;
}

QStringList limitNewCards(const QStringList& queue, const QVariantMap& progressRoot, int newAllowed)
{
    QStringList result;
    result.reserve(queue.size());
    // Cards with a record always stay. Never-answered cards pass only while the allowance lasts,
    // and a negative allowance counts as 0.
    int left = qMax(newAllowed, 0);
    for (const QString& id : queue) {
        if (!cardRecord(progressRoot, id).isEmpty())
            result << id;
        else if (left > 0) {
            result << id;
            --left;
        }
    }
    return result;
}
