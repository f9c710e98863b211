// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/progress.h"

#include "shell/variants.h"

Progress::Progress(const CourseDocument* document, const QString& path)
    : document_(document), store_(std::make_unique<ProgressStore>(path))
{
}

// Replaces the whole root, so changes not yet saved are lost.
void Progress::load() { root_ = store_->load(); }

// The whole root goes out on every save; the store keeps it for retry.
void Progress::save() { store_->save(root_); }

int Progress::level() const { return asInt(root_.value(QStringLiteral("level"))); }

QString Progress::lessonState(const QString& lessonId) const { return lessonState(lessonRecords(), lessonId); }

QVariantMap Progress::lessonRecords() const { return asMap(root_.value(QStringLiteral("lektionen"))); }

// Works on a map from lessonRecords without going back to the root.
QString Progress::lessonState(const QVariantMap& records, const QString& lessonId)
{
    const auto entry = records.constFind(lessonId);
    if (entry == records.constEnd())
        return QStringLiteral("neu");
    const QVariant& value = entry.value();
    if (value.typeId() != QMetaType::QVariantMap)
        return QStringLiteral("neu");
    // The record is read in place without copying it; the cast holds because the type check above
    // ensures a map.
    const QVariantMap& record = *static_cast<const QVariantMap*>(value.constData());
    const auto it = record.constFind(QStringLiteral("stand"));
    // A record without "stand" also reads as "neu".
    return it == record.constEnd() ? QStringLiteral("neu") : asString(it.value());
}

void Progress::storeCode(const QString& lessonId, int index, const QString& code)
{
    QVariantMap codes = asMap(root_.value(QStringLiteral("loesungen")));
    // Overwrites any earlier code of the same exercise.
    codes.insert(codeKey(lessonId, index), code);
    root_.insert(QStringLiteral("loesungen"), codes);
    // Saves at once, whereas the free functions that change the root leave saving to their caller.
    save();
}

QString Progress::savedCode(const QString& lessonId, int index) const
{
    return asString(asMap(root_.value(QStringLiteral("loesungen"))).value(codeKey(lessonId, index)));
}

QString Progress::codeKey(const QString& lessonId, int index)
{
    // Example: lesson "a" and exercise 2 give "a/2".
    return QStringLiteral("%1/%2").arg(lessonId, QString::number(index));
}
