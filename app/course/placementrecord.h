// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a finished placement test leaves in the progress document.
#pragma once

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtGlobal>

class CourseDocument;

/// True when the profile holds the topic with a score below mastery (0.75).
bool topicIsWeak(const QVariantMap& profile, const QString& topic);

/// Stores the result's level and profile, the record "einstufung" (with the
/// review) and marks every lesson of a chapter below the level "bekannt"
/// unless it is "fertig" or the chapter's topic ("thema") came out weak: a
/// topic the test found weak keeps its lessons open. Returns the ids of the
/// weak topics that kept lessons open that way. Neither picks the next
/// lesson nor saves.
QStringList recordPlacement(QVariantMap& progressRoot, const CourseDocument& document, const QVariantMap& result,
                     qint64 now);

/// The review of the last stored test, texts still in all languages.
QVariantList placementReviewEntries(const QVariantMap& progressRoot);
