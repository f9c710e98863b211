// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's progress document (fortschritt.json) held in memory.
#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>

#include "course/progressstore.h"

class CourseDocument;

class Progress {
public:
    /// path: the progress file (fortschritt.json), found by the caller.
    Progress(const CourseDocument* document, const QString& path);

    /// Replaces the root map by the file's content; empty when missing or
    /// faulty (store() tells the learner what happened to a faulty file).
    void load();
    /// Writes the whole root map to the file; store() reports failures.
    void save();
    /// The file behind the document, with its save status.
    ProgressStore* store() const { return store_.get(); }

    /// The learner's level, 0 when none.
    int level() const;
    /// "stand" of the lesson's record; "neu" when there is none.
    QString lessonState(const QString& lessonId) const;
    /// The "lektionen" map, for reading many lesson states at once.
    QVariantMap lessonRecords() const;
    /// lessonState over a map that lessonRecords returned.
    static QString lessonState(const QVariantMap& records, const QString& lessonId);

    /// Keeps the learner's code of one exercise and saves.
    void storeCode(const QString& lessonId, int index, const QString& code);
    /// The code kept for one exercise; empty when none.
    QString savedCode(const QString& lessonId, int index) const;
    /// "<lesson id>/<exercise index>"
    static QString codeKey(const QString& lessonId, int index);

    /// The progress file.
    QString path() const { return store_->path(); }

    QVariantMap& root() { return root_; }
    const QVariantMap& root() const { return root_; }
    const CourseDocument* document() const { return document_; }

private:
    const CourseDocument* document_;
    QVariantMap root_;
    std::unique_ptr<ProgressStore> store_;
};
