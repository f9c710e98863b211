// The course read from kurs.json, with its current text language.
#pragma once

#include <QString>
#include <QStringList>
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

    const QVariantList& chapters() const { return chapters_; }
    const QVariantList& plan() const { return plan_; }
    const QVariantList& placementQuestions() const { return placementQuestions_; }
    const QVariantMap& topics() const { return topics_; }
    const QVariant& title() const { return title_; }
    const QVariant& subtitle() const { return subtitle_; }
    bool runnable() const { return runnable_; }
    const QString& language() const { return language_; }
    void setLanguage(const QString& language) { language_ = language; }
    const QStringList& languages() const { return languages_; }

private:
    QVariantList chapters_;
    QVariantList plan_;
    QVariantList placementQuestions_;
    QVariantMap topics_;
    QVariant title_;
    QVariant subtitle_;
    bool runnable_ = false;
    QString language_;
    QStringList languages_;
};
