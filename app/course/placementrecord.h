// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a finished placement test leaves in the progress document.
#pragma once

#include <QVariantList>
#include <QVariantMap>
#include <QtGlobal>

class CourseDocument;

/// Stores the result's level and profile, the record "einstufung" (with the
/// review) and marks every lesson of a chapter below the level "bekannt"
/// unless it is "fertig". Neither picks the next lesson nor saves.
void recordPlacement(QVariantMap& progressRoot, const CourseDocument& document, const QVariantMap& result,
                     qint64 now);

/// The review of the last stored test, texts still in all languages.
QVariantList placementReviewEntries(const QVariantMap& progressRoot);
