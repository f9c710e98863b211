// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A course file, a home directory of its own and a Course over both.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "course/course.h"
#include "course/coursedocument.h"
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
        qputenv("HOME", QFile::encodeName(home.path()));
        if (!progressJson.isEmpty())
            writeProgress(progressJson);
        writeFile(home.filePath("kurs.json"), courseJson);
        loaded = document.load(home.filePath("kurs.json"), &loadError);
    }

    /// Creates (or recreates, as after a restart) the Course.
    Course& start()
    {
        course.reset();
        course = std::make_unique<Course>(&document, nullptr);
        course->setClock([this] { return clock; });
        return *course;
    }

    static QString progressPath()
    {
        return QDir::homePath() + "/.config/" + QCoreApplication::applicationName() + "/fortschritt.json";
    }

    /// Where a damaged progress file is moved today.
    static QString asidePath() { return progressPath() + ".kaputt-" + QDate::currentDate().toString(Qt::ISODate); }

    void writeProgress(const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(progressPath()).absolutePath());
        writeFile(progressPath(), text);
    }

    static QVariantMap savedProgress() { return readJsonFile(progressPath()).toMap(); }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir home;  // declared first: removed after the Course has let go of it
    CourseDocument document;
    QString loadError;
    bool loaded = false;
    qint64 clock = 1700000000;
    std::unique_ptr<Course> course;
};
