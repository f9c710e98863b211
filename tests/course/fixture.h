// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A course file, a progress file and a run cache in a temporary directory of
// their own, and a Course over them.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "course/course.h"
#include "course/coursedocument.h"
#include "run/runner.h"
#include "shell/json.h"

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class CourseFixture {
public:
    /// courseJson: the course file's text; progressJson: the progress file's text, none when empty.
    explicit CourseFixture(const QByteArray& courseJson, const QByteArray& progressJson = QByteArray())
    {
        if (!progressJson.isEmpty())
            writeProgress(progressJson);
        writeFile(home.filePath("kurs.json"), courseJson);
        loaded = document.load(home.filePath("kurs.json"), &loadError);
    }

    /// Creates (or recreates, as after a restart) the Course.
    Course& start()
    {
        course.reset();
        runner = std::make_unique<Runner>(home.filePath(".cache/quellbrett"));
        course = std::make_unique<Course>(&document, runner.get(), nullptr, progressPath());
        course->setClock([this] { return clock; });
        return *course;
    }

    QString progressPath() const { return home.filePath(".config/quellbrett/fortschritt.json"); }

    /// Where a damaged progress file is moved today.
    QString asidePath() const { return progressPath() + ".kaputt-" + QDate::currentDate().toString(Qt::ISODate); }

    void writeProgress(const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(progressPath()).absolutePath());
        writeFile(progressPath(), text);
    }

    QVariantMap savedProgress() const { return readJsonFile(progressPath()).toMap(); }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir home;  // declared first: removed after the Course has let go of it
    std::unique_ptr<Runner> runner;
    CourseDocument document;
    QString loadError;
    bool loaded = false;
    qint64 clock = 1700000000;
    std::unique_ptr<Course> course;
};
