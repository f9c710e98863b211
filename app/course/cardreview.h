// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Flash cards: every "mc" and "zahl" exercise of the course is a card. This
// file finds the cards, reads their schedule records in the progress document
// ("karten": card id -> record) and puts a review in order. The schedule rule
// itself is shared with the terms (termschedule.h).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtGlobal>

class CourseDocument;

struct CardExercise {
    QVariantMap exercise;  // empty when the id names no exercise of the course
    QVariantMap lesson;
};

/// "<lesson id>#<index of the exercise in the lesson>"
QString cardId(const QString& lessonId, int index);

/// Ids of every "mc" and "zahl" exercise, lessons and exercises in course order;
/// walks the whole course, so callers read CourseDocument::cardIds instead.
QStringList cardPool(const CourseDocument& document);

/// The exercise a card id names, split at the id's last "#".
CardExercise cardExercise(const CourseDocument& document, const QString& id);

/// The card's record in the progress root; empty for a card never answered.
QVariantMap cardRecord(const QVariantMap& progressRoot, const QString& id);

/// True when the record's "faellig" time has come (missing means at once).
bool isDue(const QVariantMap& record, qint64 now);

/// Due cards of the pool, then unseen ones, each group in pool order.
QStringList reviewQueue(const QVariantMap& progressRoot, const QStringList& pool, qint64 now);

/// "gesamt", "gesehen", "faellig" and "sitzt" over the pool.
QVariantMap cardStatistics(const QVariantMap& progressRoot, const QStringList& pool, qint64 now);

/// Moves the card's record on by one answer and counts it as seen; the
/// caller saves the progress document.
void scheduleCard(QVariantMap& progressRoot, const QString& id, bool right, qint64 now);
