// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's unfinished work in the progress document: typed answers per
// exercise ("entwuerfe"), the pass through a lesson that is under way
// ("unterwegs") and the free programs per language ("spielwiese"). These keys
// sit beside the older ones and change none of them; the caller saves.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

/// What became of one exercise in the current pass through its lesson.
namespace outcome {
inline const QString kOpen = QStringLiteral("offen");          // neither answered nor solution seen (skipped)
inline const QString kFirstTry = QStringLiteral("richtig");    // right at the first evaluation
inline const QString kLater = QStringLiteral("spaeter");       // right after a wrong evaluation
inline const QString kShown = QStringLiteral("loesung");       // solution seen before it was right
inline const QString kWrong = QStringLiteral("falsch");        // evaluated, never right
inline const QString kNone = QStringLiteral("ohne");          // a kind this version cannot ask: nothing to do
}  // namespace outcome

/// The typed answer kept for an exercise; invalid when none.
QVariant draftOf(const QVariantMap& root, const QString& lessonId, int index);
/// Keeps a typed answer; an empty string, list or invalid value removes it.
void storeDraft(QVariantMap& root, const QString& lessonId, int index, const QVariant& value);

/// A pass through a lesson: where the learner is and what became of each exercise.
struct LessonPass {
    bool present = false;
    int index = -1;
    QStringList outcomes;
};
LessonPass lessonPass(const QVariantMap& root, const QString& lessonId);
void storeLessonPass(QVariantMap& root, const QString& lessonId, const LessonPass& pass);
/// Forgets the lesson's pass and the typed answers of its exercises; false when there was none.
bool dropLessonWork(QVariantMap& root, const QString& lessonId);
/// Ids of the lessons with a pass under way.
QStringList lessonsUnderWay(const QVariantMap& root);

/// {"sprache": language last used, "programme": {language: code}}.
QVariantMap playgroundWork(const QVariantMap& root);
/// Keeps the program of a language and makes it the language last used.
void storeProgram(QVariantMap& root, const QString& language, const QString& code);
