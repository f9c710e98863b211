// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/learnerwork.h"

#include "course/progress.h"
#include "shell/variants.h"

namespace {
const QString kDrafts = QStringLiteral("entwuerfe");
const QString kPasses = QStringLiteral("unterwegs");
const QString kPlayground = QStringLiteral("spielwiese");
const QString kIndex = QStringLiteral("index");
const QString kOutcomes = QStringLiteral("ergebnisse");
const QString kLanguage = QStringLiteral("sprache");
const QString kPrograms = QStringLiteral("programme");

// Invalid or null values, empty strings and empty lists count as empty; maps, numbers and other
// kinds never do.
bool isEmptyDraft(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    if (value.typeId() == QMetaType::QString)
        return value.toString().isEmpty();
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList)
        return value.toList().isEmpty();
    return false;
}
}  // namespace

QVariant draftOf(const QVariantMap& root, const QString& lessonId, int index)
{
    return asMap(root.value(kDrafts)).value(Progress::codeKey(lessonId, index));
}

// take() removes "entwuerfe" first, so when the last draft goes the key disappears from root. An
// empty value deletes the draft instead of storing it.
void storeDraft(QVariantMap& root, const QString& lessonId, int index, const QVariant& value)
{
    QVariantMap drafts = asMap(root.take(kDrafts));
    if (isEmptyDraft(value))
        drafts.remove(Progress::codeKey(lessonId, index));
    else
        drafts.insert(Progress::codeKey(lessonId, index), value);
    if (!drafts.isEmpty())
        root.insert(kDrafts, drafts);
}

// Without a record, or with a record that is not a map, the pass has present false and default
// fields.
LessonPass lessonPass(const QVariantMap& root, const QString& lessonId)
{
    LessonPass pass;
    const QVariantMap passes = asMap(root.value(kPasses));
    const auto it = passes.constFind(lessonId);
    if (it == passes.constEnd() || it->typeId() != QMetaType::QVariantMap)
        return pass;
    const QVariantMap record = asMap(it.value());
    pass.present = true;
    pass.index = asInt(record.value(kIndex));
    for (const QVariant& value : asList(record.value(kOutcomes)))
        pass.outcomes.append(asString(value));
    return pass;
}

// Replaces the lesson's whole record; there is no merge with the old outcomes.
void storeLessonPass(QVariantMap& root, const QString& lessonId, const LessonPass& pass)
{
    QVariantMap passes = asMap(root.take(kPasses));
    passes.insert(lessonId, QVariantMap{{kIndex, pass.index}, {kOutcomes, pass.outcomes}});
    root.insert(kPasses, passes);
}

// Removes the lesson's pass and its drafts and returns true if either existed. Draft keys are
// matched against codeKey for index 0 with its last character cut off, and only keys with no
// further '/' after that prefix are dropped. The drafts map is written back even when nothing
// matched.
bool dropLessonWork(QVariantMap& root, const QString& lessonId)
{
    bool dropped = false;
    QVariantMap passes = asMap(root.value(kPasses));
    if (passes.remove(lessonId) > 0) {
        dropped = true;
        if (passes.isEmpty())
            root.remove(kPasses);
        else
            root.insert(kPasses, passes);
    }
    QVariantMap drafts = asMap(root.value(kDrafts));
    const QString prefix = Progress::codeKey(lessonId, 0).chopped(1);
    for (auto it = drafts.begin(); it != drafts.end();) {
        if (it.key().startsWith(prefix) && !it.key().mid(prefix.size()).contains(QLatin1Char('/'))) {
            it = drafts.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    if (drafts.isEmpty())
        root.remove(kDrafts);
    else
        root.insert(kDrafts, drafts);
    return dropped;
}

// Returns the lesson ids of "unterwegs" in QMap key order.
QStringList lessonsUnderWay(const QVariantMap& root) { return asMap(root.value(kPasses)).keys(); }

// Both keys are always present: an empty language string and an empty programs map when nothing is
// stored.
QVariantMap playgroundWork(const QVariantMap& root)
{
    const QVariantMap stored = asMap(root.value(kPlayground));
    return {{kLanguage, asString(stored.value(kLanguage))}, {kPrograms, asMap(stored.value(kPrograms))}};
}

// Keeps one program per language and makes this language the playground's current one.
void storeProgram(QVariantMap& root, const QString& language, const QString& code)
{
    QVariantMap stored = asMap(root.take(kPlayground));
    QVariantMap programs = asMap(stored.value(kPrograms));
    programs.insert(language, code);
    stored.insert(kPrograms, programs);
    stored.insert(kLanguage, language);
    root.insert(kPlayground, stored);
}
