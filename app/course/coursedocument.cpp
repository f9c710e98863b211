// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/coursedocument.h"

#include "course/cardreview.h"
#include "shell/json.h"
#include "shell/variants.h"

// Reads the JSON file and replaces every course field from it. An invalid result from readJsonFile
// ends the load early, with the fields untouched and any message left to readJsonFile. Later
// failure happens only when there are no chapters, and by then the fields and index already hold
// the new, empty course.
bool CourseDocument::load(const QString& path, QString* error)
{
    const QVariant data = readJsonFile(path, error);
    if (!data.isValid())
        return false;
    const QVariantMap root = asMap(data);
    chapters_ = asList(root.value(QStringLiteral("kapitel")));
    plan_ = asList(root.value(QStringLiteral("plan")));
    const QVariantMap placement = asMap(root.value(QStringLiteral("einstufung")));
    placementQuestions_ = asList(placement.value(QStringLiteral("fragen")));
    topics_ = asMap(placement.value(QStringLiteral("themen")));
    title_ = root.value(QStringLiteral("titel"));
    subtitle_ = root.value(QStringLiteral("untertitel"));
    // A course without "ausfuehrbar" counts as not runnable.
    runnable_ = asBool(root.value(QStringLiteral("ausfuehrbar"), false));
    renamedTerms_ = asMap(root.value(QStringLiteral("begriffeUmbenannt")));
    languages_.clear();
    for (const QVariant& language : asList(root.value(QStringLiteral("sprachen"))))
        languages_.append(asString(language));
    // With no "sprachen" list, "de" is the only language, so languages_ is never empty and first()
    // below always has an element.
    if (languages_.isEmpty())
        languages_.append(QStringLiteral("de"));
    // A language chosen before loading survives only if this course offers it. For example,
    // language_ "en" with sprachen ["de","fr"] becomes "de".
    if (language_.isEmpty() || !languages_.contains(language_))
        language_ = languages_.first();
    // The index is built before the empty check, so a failed load still leaves lookups consistent
    // with the chapters just read.
    buildIndex();
    if (chapters_.isEmpty()) {
        if (error)
            *error = QStringLiteral("Der Kurs ist leer.");
        return false;
    }
    return true;
}

// A non-map value is returned through asString. A map is tried first with the current language,
// then with each course language in order, and otherwise gives an empty string. For example,
// {"de":"Hallo","en":"Hi"} with language_ "fr" and languages ["de","en"] gives "Hallo".
QString CourseDocument::localizedText(const QVariant& value) const
{
    if (value.typeId() != QMetaType::QVariantMap)
        return asString(value);
    const QVariantMap texts = value.toMap();
    auto it = texts.constFind(language_);
    if (it != texts.constEnd())
        return asString(it.value());
    for (const QString& language : languages_) {
        it = texts.constFind(language);
        if (it != texts.constEnd())
            return asString(it.value());
    }
    return QString();
}

QVariantList CourseDocument::localizedList(const QVariant& value) const
{
    QVariantList texts;
    const QVariantList list = asList(value);
    texts.reserve(list.size());
    for (const QVariant& element : list)
        texts.append(localizedText(element));
    return texts;
}

// Rebuilds every derived container from chapters_. Clearing summaries_ forces lessonSummaries to
// rebuild. Chapter indices are positions in chapterMaps_, which parallels chapters_. For duplicate
// ids, lessons_ keeps all of them while firstLessonById_ keeps the first. For example, ids a, b, a
// give a→0 and b→1, with three entries in lessons_.
void CourseDocument::buildIndex()
{
    chapterMaps_.clear();
    lessons_.clear();
    summaries_.clear();
    firstLessonById_.clear();
    allLessons_.clear();
    // Starting at 0 means negative chapter levels never lower the result.
    highestChapterLevel_ = 0;
    for (const QVariant& chapterValue : chapters_) {
        const QVariantMap chapter = asMap(chapterValue);
        const int chapterIndex = int(chapterMaps_.size());
        chapterMaps_.append(chapter);
        highestChapterLevel_ = qMax(highestChapterLevel_, asInt(chapter.value(QStringLiteral("stufe"))));
        for (const QVariant& lessonValue : asList(chapter.value(QStringLiteral("lektionen")))) {
            const QVariantMap lesson = asMap(lessonValue);
            const QString id = asString(lesson.value(QStringLiteral("id")));
            if (!firstLessonById_.contains(id))
                firstLessonById_.insert(id, int(lessons_.size()));
            lessons_.append(LessonRef{chapterIndex, id, lesson});
            allLessons_.append(QVariantMap{{QStringLiteral("kapitel"), chapter}, {QStringLiteral("lektion"), lesson}});
        }
    }
    // cardPool receives the whole document, so it runs only after the lesson index is complete.
    cardIds_ = cardPool(*this);
}

QVariantList CourseDocument::allLessons() const { return allLessons_; }

const QVector<QVariantMap>& CourseDocument::lessonSummaries() const
{
    // The cache is rebuilt when its size no longer matches lessons_ or the language changed since
    // the last build; the mutable members allow this in a const method.
    if (summaries_.size() != lessons_.size() || summariesLanguage_ != language_) {
        summaries_.clear();
        summaries_.reserve(lessons_.size());
        for (const LessonRef& ref : lessons_) {
            summaries_.append(QVariantMap{
                {QStringLiteral("id"), ref.lesson.value(QStringLiteral("id"))},
                {QStringLiteral("titel"), localizedText(ref.lesson.value(QStringLiteral("titel")))},
                {QStringLiteral("aufgaben"), int(asList(ref.lesson.value(QStringLiteral("aufgaben"))).size())}});
        }
        summariesLanguage_ = language_;
    }
    return summaries_;
}

// One hash lookup gives the position in lessons_, whose chapter index then selects the chapter
// map. Null out-pointers skip their copy, and both outputs stay untouched when the id is unknown.
bool CourseDocument::findLesson(const QString& id, QVariantMap* chapterOut, QVariantMap* lessonOut) const
{
    const auto it = firstLessonById_.constFind(id);
    if (it == firstLessonById_.constEnd())
        return false;
    const LessonRef& ref = lessons_.at(it.value());
    if (chapterOut)
        *chapterOut = chapterMaps_.at(ref.chapter);
    if (lessonOut)
        *lessonOut = ref.lesson;
    return true;
}

// Returns an empty map for an unknown id, because findLesson leaves the local map as it started.
QVariantMap CourseDocument::lessonById(const QString& id) const
{
    QVariantMap lesson;
    findLesson(id, nullptr, &lesson);
    return lesson;
}

QVariantMap CourseDocument::chapterOfLesson(const QString& id) const
{
    QVariantMap chapter;
    findLesson(id, &chapter, nullptr);
    return chapter;
}

int CourseDocument::highestChapterLevel() const { return highestChapterLevel_; }
