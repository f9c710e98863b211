// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The course read from kurs.json, with its current text language.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class CourseDocument {
public:
    /// Reads the course file; false (and a message in *error) when unreadable or empty.
    bool load(const QString& path, QString* error = nullptr);

    /// One string from a course text: a plain value or a map language -> text.
    QString localizedText(const QVariant& value) const;
    /// Every element of a list through localizedText.
    QVariantList localizedList(const QVariant& value) const;
    /// {"kapitel": chapter, "lektion": lesson} for every lesson, in course order.
    QVariantList allLessons() const;
    /// The first lesson with this id; empty when none.
    QVariantMap lessonById(const QString& id) const;
    /// The chapter holding the first lesson with this id; empty when none.
    QVariantMap chapterOfLesson(const QString& id) const;
    /// The largest chapter level, at least 0.
    int highestChapterLevel() const;

    /// Finds the first lesson with this id and its chapter; false when none.
    bool findLesson(const QString& id, QVariantMap* chapter, QVariantMap* lesson) const;

    /// One lesson of the course in document order, with the index of its chapter.
    struct LessonRef {
        int chapter;
        QString id;
        QVariantMap lesson;
    };
    /// Every lesson in document order (the same order as allLessons).
    const QVector<LessonRef>& lessons() const { return lessons_; }
    /// Per lesson, in the order of lessons(): {"id", "titel" in the current
    /// language, "aufgaben" count}. Rebuilt when the language has changed.
    const QVector<QVariantMap>& lessonSummaries() const;
    /// Ids of the flash cards in course order (see cardPool).
    const QStringList& cardIds() const { return cardIds_; }
    /// The chapter at an index of chapters(), as a map.
    const QVariantMap& chapterAt(int index) const { return chapterMaps_.at(index); }

    const QVariantList& chapters() const { return chapters_; }
    const QVariantList& plan() const { return plan_; }
    const QVariantList& placementQuestions() const { return placementQuestions_; }
    const QVariantMap& topics() const { return topics_; }
    const QVariant& title() const { return title_; }
    const QVariant& subtitle() const { return subtitle_; }
    bool runnable() const { return runnable_; }
    /// Old term name -> new one ("begriffeUmbenannt"), for progress written before a rename.
    const QVariantMap& renamedTerms() const { return renamedTerms_; }
    const QString& language() const { return language_; }
    void setLanguage(const QString& language) { language_ = language; }
    const QStringList& languages() const { return languages_; }

private:
    void buildIndex();

    QVariantList chapters_;
    QVariantList plan_;
    QVariantList placementQuestions_;
    QVariantMap topics_;
    QVariant title_;
    QVariant subtitle_;
    bool runnable_ = false;
    QVariantMap renamedTerms_;
    QString language_;
    QStringList languages_;

    // Built once by load: the document is read-only afterwards, so lookups
    // need not walk the chapters. The first lesson with an id wins.
    QVector<QVariantMap> chapterMaps_;
    QVector<LessonRef> lessons_;
    QHash<QString, int> firstLessonById_;
    QVariantList allLessons_;
    QStringList cardIds_;
    int highestChapterLevel_ = 0;
    mutable QVector<QVariantMap> summaries_;
    mutable QString summariesLanguage_;
};
