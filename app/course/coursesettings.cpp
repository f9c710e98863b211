// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's settings, the history of what was learned, and starting afresh.
#include "course/course.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "course/learnersettings.h"
#include "course/learninghistory.h"
#include "shell/variants.h"

QVariantMap Course::settings() const { return learnerSettings(progress_.root()); }

bool Course::setSetting(QString key, QVariant value)
{
    if (!storeSetting(progress_.root(), key, value))
        return false;
    progress_.save();
    emit settingsChanged();
    emit cardChanged();  // the daily limit changes what a review holds
    return true;
}

QVariantMap Course::history() const
{
    const QVariantMap& root = progress_.root();
    return QVariantMap{{QStringLiteral("tage"), historyDays(root)},
                       {QStringLiteral("serie"), currentStreak(root, now())}};
}

QVariantMap Course::resetProgress()
{
    const QString path = progress_.path();
    // The old file is kept beside the new one, never overwritten.
    const QString stamp = QDateTime::fromSecsSinceEpoch(now()).toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString backup = path + QStringLiteral(".vor-neustart-") + stamp;
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = path + QStringLiteral(".vor-neustart-") + stamp + QLatin1Char('-') + QString::number(n);
    if (!QFileInfo::exists(path))
        backup.clear();  // nothing learned yet, nothing to keep
    else if (!QFile::copy(path, backup))
        return QVariantMap{{QStringLiteral("ok"), false}};

    QVariantMap fresh;
    for (const char* key : {"einstellungen", "sprache"}) {
        const auto it = progress_.root().constFind(QLatin1String(key));
        if (it != progress_.root().constEnd())
            fresh.insert(it.key(), it.value());
    }
    progress_.root() = fresh;
    progress_.save();

    placementResult_.clear();
    currentLessonId_.clear();
    exerciseIndex_ = -1;
    cardQueue_.clear();
    retriedCards_.clear();
    currentCardId_.clear();
    cardsStarted_ = false;
    emit changed();
    emit placementChanged();
    emit lessonChanged();
    emit cardChanged();
    return QVariantMap{{QStringLiteral("ok"), true}, {QStringLiteral("sicherung"), backup}};
}
