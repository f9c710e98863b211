// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the learner did per day ("verlauf" in the progress document:
// "yyyy-MM-dd" in local time -> {"lektionen", "karten", "neueKarten"}) and
// the streak of days with any learning.
#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtGlobal>

/// "yyyy-MM-dd" of the local day that holds the time.
QString dayKey(qint64 now);

/// Adds one to the day's counter `what`; the caller saves the progress document.
void countActivity(QVariantMap& progressRoot, const QString& what, qint64 now);

/// The day's counter `what`, 0 when none.
int activityOn(const QVariantMap& progressRoot, const QString& what, qint64 now);

/// Every day with activity, newest first: {"tag", "lektionen", "karten"}.
QVariantList historyDays(const QVariantMap& progressRoot);

/// Days in a row with activity that end today, or yesterday when today has
/// none yet (the streak is still alive until the day is over).
int currentStreak(const QVariantMap& progressRoot, qint64 now);
