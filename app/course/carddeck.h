// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which cards a review offers: only cards of lessons the learner has met
// (opened, finished, or placed past), and only so many never-seen cards a day.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtGlobal>

/// Records that the learner opened a lesson ("geoeffnet": lesson id -> time);
/// the caller saves the progress document.
void markLessonOpened(QVariantMap& progressRoot, const QString& lessonId, qint64 now);

/// The cards of the pool whose lesson is opened, "fertig" or "bekannt", in pool order.
QStringList availableCards(const QVariantMap& progressRoot, const QStringList& pool);

/// The queue with its never-answered cards cut down to the first `newAllowed`.
QStringList limitNewCards(const QStringList& queue, const QVariantMap& progressRoot, int newAllowed);
