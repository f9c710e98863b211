// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/cardreview.h"

#include "course/coursedocument.h"
#include "course/termschedule.h"
#include "shell/variants.h"

namespace {

// Key of the card records in the progress root.
const QString kCards = QStringLiteral("karten");

bool isCardKind(const QVariant& kind)
{
    const QString k = asString(kind);
    return k == QLatin1String("mc") || k == QLatin1String("zahl");
}

// The map a variant holds, read in place; null for any other kind.
const QVariantMap* mapIn(const QVariant& value)
{
    // Only a variant holding exactly a QVariantMap is read; any other type yields null. The
    // pointer is valid only as long as the variant lives.
    return value.typeId() == QMetaType::QVariantMap ? static_cast<const QVariantMap*>(value.constData()) : nullptr;
}

const QVariantMap& emptyMap()
{
    // This is a function-local static, so references to it stay valid after the caller returns.
    static const QVariantMap empty;
    return empty;
}

// The "karten" map of the progress root, without copying it.
const QVariantMap& cardsIn(const QVariantMap& progressRoot)
{
    const auto it = progressRoot.constFind(kCards);
    const QVariantMap* cards = it != progressRoot.constEnd() ? mapIn(it.value()) : nullptr;
    return cards ? *cards : emptyMap();
}

bool recordIsDue(const QVariant& record, qint64 now)
{
    // A record that is not a map is judged as an empty record.
    const QVariantMap* map = mapIn(record);
    return isDue(map ? *map : emptyMap(), now);
}

}  // namespace

QString cardId(const QString& lessonId, int index)
{
    return lessonId + QLatin1Char('#') + QString::number(index);
}

QStringList cardPool(const CourseDocument& document)
{
    QStringList pool;
    for (const CourseDocument::LessonRef& ref : document.lessons()) {
        const QVariantList exercises = asList(ref.lesson.value(QStringLiteral("aufgaben")));
        for (int i = 0; i < exercises.size(); ++i)
            if (isCardKind(asMap(exercises.at(i)).value(QStringLiteral("kind"))))
                pool << cardId(ref.id, i);
    }
    return pool;
}

CardExercise cardExercise(const CourseDocument& document, const QString& id)
{
    // The last '#' splits the id; a tail that is not a number selects exercise 0.
    const int hash = id.lastIndexOf(QLatin1Char('#'));
    if (hash < 0)
        return {};
    bool ok = false;
    int index = id.mid(hash + 1).toInt(&ok);
    if (!ok)
        index = 0;
    const QVariantMap lesson = document.lessonById(id.left(hash));
    const QVariantList exercises = asList(lesson.value(QStringLiteral("aufgaben")));
    // An index outside the lesson's exercises, or an unknown lesson, gives an empty result.
    if (index < 0 || index >= exercises.size())
        return {};
    return {asMap(exercises.at(index)), lesson};
}

QVariantMap cardRecord(const QVariantMap& progressRoot, const QString& id)
{
    // Copies the record out. A missing "karten" map or a missing card gives an empty map.
    return asMap(asMap(progressRoot.value(kCards)).value(id));
}

bool isDue(const QVariantMap& record, qint64 now)
{
    return asDouble(record.value(QStringLiteral("faellig"))) <= double(now);
}

QStringList reviewQueue(const QVariantMap& progressRoot, const QStringList& pool, qint64 now)
{
    const QVariantMap& cards = cardsIn(progressRoot);
    QStringList due;
    QStringList unseen;
    unseen.reserve(pool.size());
    // A card without a record is unseen. A seen card whose time has not come is left out of the
    // queue.
    for (const QString& id : pool) {
        const auto it = cards.constFind(id);
        if (it == cards.constEnd())
            unseen << id;
        else if (recordIsDue(it.value(), now))
            due << id;
    }
    return due + unseen;
}

QVariantMap cardStatistics(const QVariantMap& progressRoot, const QStringList& pool, qint64 now)
{
    const QVariantMap& cards = cardsIn(progressRoot);
    int seen = 0;
    int due = 0;
    int settled = 0;
    for (const QString& id : pool) {
        const auto it = cards.constFind(id);
        // An unseen card counts as due but not as seen.
        if (it == cards.constEnd()) {
            ++due;
            continue;
        }
        ++seen;
        const QVariantMap* record = mapIn(it.value());
        if (!record)
            record = &emptyMap();
        if (isDue(*record, now))
            ++due;
        // "sitzt" counts cards whose "wdh" is above 2; "gesehen" counts every card with any
        // record, even one that is not a map.
        if (asInt(record->value(QStringLiteral("wdh"))) > 2)
            ++settled;
    }
    return QVariantMap{{QStringLiteral("gesamt"), int(pool.size())},
                       {QStringLiteral("gesehen"), seen},
                       {QStringLiteral("faellig"), due},
                       {QStringLiteral("sitzt"), settled}};
}

void scheduleCard(QVariantMap& progressRoot, const QString& id, bool right, qint64 now)
{
    // Taken out of the root so that the insert below does not copy the map.
    QVariantMap cards = asMap(progressRoot.take(kCards));
    // applySchedule receives the old record, which is empty for a first answer; the result then
    // has its "gesehen" count raised.
    QVariantMap record = applySchedule(asMap(cards.value(id)), right, now);
    record.insert(QStringLiteral("gesehen"), countUp(asCount(record.value(QStringLiteral("gesehen")))));
    cards.insert(id, record);
    progressRoot.insert(kCards, cards);
}
