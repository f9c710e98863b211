// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/termschedule.h"

#include <cmath>
#include <limits>

#include "shell/variants.h"

namespace {

const QString kEase = QStringLiteral("ease");
const QString kDays = QStringLiteral("tage");
const QString kStreak = QStringLiteral("wdh");
const QString kDue = QStringLiteral("faellig");

// An absent key yields the fallback. A present key is always passed through asDouble, whatever
// type it holds, so a stored value of the wrong type is not replaced by the fallback.
double valueOr(const QVariantMap& record, const QString& key, double fallback)
{
    const auto it = record.constFind(key);
    return it == record.constEnd() ? fallback : asDouble(it.value());
}

int countOr(const QVariantMap& record, const QString& key, int fallback)
{
    const auto it = record.constFind(key);
    return it == record.constEnd() ? fallback : asCount(it.value());
}

} // namespace

// The defaults read here (ease 2.3, 0 days, streak 0) are the same values scheduleTerm writes into
// a new record, so a record with missing keys and a fresh one are scheduled alike.
QVariantMap applySchedule(QVariantMap record, bool right, qint64 now)
{
    const double ease = valueOr(record, kEase, 2.3);
    const int days = countOr(record, kDays, 0);
    const int streak = countOr(record, kStreak, 0);

    int interval = 1;
    double newEase;
    int newStreak;
    if (right) {
        newStreak = countUp(streak);
        // A first right answer schedules 1 day and a second one 3 days. After that, the previous
        // interval is multiplied by ease: with 3 days and ease 2.4 the product is 7.2, which
        // rounds to 7 days.
        if (streak == 0) {
            interval = 1;
        } else if (streak == 1) {
            interval = 3;
        } else {
            // The product is rounded in single precision, halves up.
            const float product = float(double(days) * ease);
            const double rounded = std::floor(double(product) + 0.5);
            // Products at or above the int maximum are held at that maximum before the conversion
            // to int. Results below 1 become 1, so a later right answer never schedules fewer than
            // one day.
            interval = rounded >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                           : qMax(1, int(rounded >= 1 ? rounded : 1));
        }
        // Ease rises by 0.1 per right answer, up to 2.8. A wrong answer lowers it by 0.2, down to
        // 1.3, and also restarts the streak and the one-day interval.
        newEase = qMin(ease + 0.1, 2.8);
    } else {
        newStreak = 0;
        interval = 1;
        newEase = qMax(ease - 0.2, 1.3);
    }
    record.insert(kEase, newEase);
    record.insert(kDays, interval);
    record.insert(kStreak, newStreak);
    // The due time is stored as seconds in a double. With now = 1000 and an interval of 3, faellig
    // becomes 1000 + 3 × 86400 = 260200.
    record.insert(kDue, double(now) + interval * 86400.0);
    return record;
}

void scheduleTerm(QVariantMap& progressRoot, const QString& term, bool right, qint64 now)
{
    const QString key = QStringLiteral("begriffe");
    QVariantMap terms = asMap(progressRoot.value(key));
    QVariantMap record = asMap(terms.value(term));
    // A record that is absent or empty is written with all four keys explicitly, so the stored
    // record is complete even after its first answer.
    if (record.isEmpty()) {
        record.insert(kEase, 2.3);
        record.insert(kDays, 0);
        record.insert(kDue, 0.0);
        record.insert(kStreak, 0);
    }
    terms.insert(term, applySchedule(record, right, now));
    // asMap gives a separate map, so the changed term list must be inserted back into the root;
    // without this line the answer would be lost.
    progressRoot.insert(key, terms);
}

void renameTerms(QVariantMap& progressRoot, const QVariantMap& renamed)
{
    const QString key = QStringLiteral("begriffe");
    QVariantMap terms = asMap(progressRoot.value(key));
    bool changed = false;
    for (auto it = renamed.constBegin(); it != renamed.constEnd(); ++it) {
        const QString now = asString(it.value());
        if (now.isEmpty() || now == it.key() || !terms.contains(it.key()))
            continue;
        const QVariant record = terms.take(it.key());
        // If the new name already has a record, the old record is still removed and discarded
        // rather than merged, and the root still counts as changed.
        if (!terms.contains(now))
            terms.insert(now, record);
        changed = true;
    }
    if (changed)
        progressRoot.insert(key, terms);
}

QStringList dueTerms(const QVariantMap& progressRoot, qint64 now)
{
    QStringList due;
    const QVariantMap terms = asMap(progressRoot.value(QStringLiteral("begriffe")));
    for (auto it = terms.constBegin(); it != terms.constEnd(); ++it) {
        // A record without faellig reads as 0, so it is listed as due for any now that is zero or
        // later.
        if (valueOr(asMap(it.value()), kDue, 0.0) <= double(now))
            due.append(it.key());
    }
    return due;
}
