// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/placementrecord.h"

#include "course/coursedocument.h"
#include "shell/variants.h"

bool topicIsWeak(const QVariantMap& profile, const QString& topic)
{
    const auto it = profile.constFind(topic);
    // A topic absent from the profile is not weak; the negated comparison also counts a non-number
    // score as weak. Example: 0.5 is weak, 0.75 is not.
    return it != profile.constEnd() && !(asDouble(it.value()) >= 0.75);
}

QStringList recordPlacement(QVariantMap& progressRoot, const CourseDocument& document, const QVariantMap& result,
                     qint64 now)
{
    const QVariant level = result.value(QStringLiteral("level"));
    progressRoot.insert(QStringLiteral("level"), level);
    progressRoot.insert(QStringLiteral("profil"), result.value(QStringLiteral("profil")));
    // Each call overwrites the record, so only the latest test's counts and review remain.
    progressRoot.insert(QStringLiteral("einstufung"),
                        QVariantMap{{QStringLiteral("zeit"), quint32(now)},
                                    {QStringLiteral("level"), level},
                                    {QStringLiteral("richtig"), result.value(QStringLiteral("richtig"))},
                                    {QStringLiteral("gesamt"), result.value(QStringLiteral("gesamt"))},
                                    {QStringLiteral("rueckblick"), result.value(QStringLiteral("rueckblick"))}});

    const int newLevel = asInt(level);
    const QVariantMap profile = asMap(result.value(QStringLiteral("profil")));
    QStringList keptOpen;
    QVariantMap lessons = asMap(progressRoot.value(QStringLiteral("lektionen")));
    for (const QVariant& entryValue : document.allLessons()) {
        const QVariantMap entry = asMap(entryValue);
        const QVariantMap chapter = asMap(entry.value(QStringLiteral("kapitel")));
        // Only chapters strictly below the new level are touched. Example: level 4 affects
        // chapters of stufe 1 to 3; stufe 4 and above stay as they are.
        if (asInt(chapter.value(QStringLiteral("stufe"))) >= newLevel)
            continue;
        const QString topic = asString(chapter.value(QStringLiteral("thema")));
        // A weak topic's lessons keep their state, and the topic is listed once however many
        // lessons it has.
        if (topicIsWeak(profile, topic)) {
            if (!keptOpen.contains(topic))
                keptOpen << topic;
            continue;
        }
        const QString id = asString(asMap(entry.value(QStringLiteral("lektion"))).value(QStringLiteral("id")));
        QVariantMap record = asMap(lessons.value(id));
        // Any state other than "fertig", an absent one included, becomes "bekannt"; the record's
        // other fields are kept.
        if (asString(record.value(QStringLiteral("stand"))) != QLatin1String("fertig"))
            record.insert(QStringLiteral("stand"), QStringLiteral("bekannt"));
        lessons.insert(id, record);
    }
    // The changed lesson map replaces the old one only once, after every lesson was visited.
    progressRoot.insert(QStringLiteral("lektionen"), lessons);
    return keptOpen;
}

QVariantList placementReviewEntries(const QVariantMap& progressRoot)
{
    // The review of the last recordPlacement, since each call replaces the "einstufung" record.
    return asList(asMap(progressRoot.value(QStringLiteral("einstufung"))).value(QStringLiteral("rueckblick")));
}
