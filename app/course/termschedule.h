// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The spaced-repetition schedule of cards and lesson terms.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtGlobal>

/// Applies one answer to a schedule record ("ease", "tage", "wdh", "faellig";
/// absent keys read as 2.3, 0, 0, 0) and returns the updated record. Other
/// members of the record stay. now is in seconds since 1970 UTC.
QVariantMap applySchedule(QVariantMap record, bool right, qint64 now);

/// Rates one term under the progress root's "begriffe"; does not save.
void scheduleTerm(QVariantMap& progressRoot, const QString& term, bool right, qint64 now);

/// Moves the records of renamed terms (old name -> new name) to their new
/// names; a record already kept under the new name wins. Does not save.
void renameTerms(QVariantMap& progressRoot, const QVariantMap& renamed);

/// The terms under "begriffe" whose "faellig" time is at most now, in key order.
QStringList dueTerms(const QVariantMap& progressRoot, qint64 now);
