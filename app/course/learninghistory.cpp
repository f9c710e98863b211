// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/learninghistory.h"

#include <QDate>
#include <QDateTime>

#include "shell/variants.h"

namespace {

// Key in the progress root under which the per-day counter maps live, each keyed by the day's ISO
// date.
const QString kHistory = QStringLiteral("verlauf");

// QDateTime::fromSecsSinceEpoch yields local time, so the day boundary is the learner's local
// midnight.
QDate dayOf(qint64 now) { return QDateTime::fromSecsSinceEpoch(now).date(); }

bool activeOn(const QVariantMap& days, const QDate& day)
{
    // A day counts as active when any of its counters is above zero; a day absent from the map, or
    // with only zero counters, does not.
    const QVariantMap counts = asMap(days.value(day.toString(Qt::ISODate)));
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (asInt(it.value()) > 0)
            return true;
    return false;
}

}  // namespace

QString dayKey(qint64 now) { return dayOf(now).toString(Qt::ISODate); }

void countActivity(QVariantMap& progressRoot, const QString& what, qint64 now)
{
    // The day map is taken out of the root, changed and put back under the same key, so the root
    // ends up holding the updated copy.
    QVariantMap days = asMap(progressRoot.take(kHistory));
    const QString key = dayKey(now);
    QVariantMap counts = asMap(days.value(key));
    // Example: a counter "karten" at 2 becomes 3; a counter absent for the day starts at 1.
    counts.insert(what, asInt(counts.value(what)) + 1);
    days.insert(key, counts);
    progressRoot.insert(kHistory, days);
}

int activityOn(const QVariantMap& progressRoot, const QString& what, qint64 now)
{
    return asInt(asMap(asMap(progressRoot.value(kHistory)).value(dayKey(now))).value(what));
}

QVariantList historyDays(const QVariantMap& progressRoot)
{
    const QVariantMap days = asMap(progressRoot.value(kHistory));
    QVariantList result;
    // Walks backward because QVariantMap orders keys as strings, and ISO dates sort by date that
    // way, so the newest day comes first; keys that are not valid dates are skipped.
    for (auto it = days.constEnd(); it != days.constBegin();) {
        --it;
        if (!QDate::fromString(it.key(), Qt::ISODate).isValid())
            continue;
        const QVariantMap counts = asMap(it.value());
        result << QVariantMap{{QStringLiteral("tag"), it.key()},
                              {QStringLiteral("lektionen"), asInt(counts.value(QStringLiteral("lektionen")))},
                              {QStringLiteral("karten"), asInt(counts.value(QStringLiteral("karten")))}};
    }
    return result;
}

int currentStreak(const QVariantMap& progressRoot, qint64 now)
{
    const QVariantMap days = asMap(progressRoot.value(kHistory));
    QDate day = dayOf(now);
    // Example: activity on the 3rd and 4th, now the 5th with none yet: counting starts on the 4th
    // and the streak is 2.
    if (!activeOn(days, day))
        day = day.addDays(-1);
    int streak = 0;
    // The streak cannot exceed the number of stored days, which bounds the loop.
    while (streak <= days.size() && activeOn(days, day)) {
        ++streak;
        day = day.addDays(-1);
    }
    return streak;
}
