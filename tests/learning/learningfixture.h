// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A Course on a small course file, with its progress file in a temporary
// directory and a settable clock, for driving the learning activities as QML does.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QtTest>

#include <memory>

#include "course/course.h"
#include "course/coursedocument.h"
#include "run/runner.h"

// Questions at every level 1..11; the topics run through the breadth topics
// twice, so every breadth topic but "cpp" and "stroemung" has two levels.
// The right option of level L is L % 3.
inline QVariantList placementQuestions()
{
    static const char* const topics[] = {"grundlagen", "fluss", "funktionen", "zeiger", "speicher", "numerik",
                                         "cpp",        "stroemung", "grundlagen", "fluss", "funktionen"};
    QVariantList questions;
    for (int level = 1; level <= 11; ++level) {
        const QString n = QString::number(level);
        questions << QVariantMap{
            {"id", "q" + n},
            {"stufe", level},
            {"thema", topics[level - 1]},
            {"frage", QVariantMap{{"de", "Frage " + n}, {"en", "Question " + n}}},
            {"code", "code " + n},
            {"bild", QVariantMap{{"datei", "bild" + n + ".png"}}},
            {"optionen", QVariantList{QVariantMap{{"de", "ja"}, {"en", "yes"}}, "nein", "vielleicht"}},
            {"antwort", level % 3},
            {"warum", QVariantMap{{"de", "Darum " + n}, {"en", "Because " + n}}}};
    }
    return questions;
}

inline QVariantMap topicNames()
{
    return QVariantMap{{"grundlagen", QVariantMap{{"de", "Grundlagen"}, {"en", "Basics"}}},
                       {"fluss", QVariantMap{{"de", "Kontrollfluss"}}},
                       {"numerik", QVariantMap{{"de", "Numerik"}}},
                       {"cpp", "C++"}};
}

// Four chapters at levels 1, 3, 6 and 9. Cards: l1#0 (mc), l1#2 (zahl),
// l2#1 (mc), l3#0 (zahl with its own tolerance), l5#0 (mc).
inline QVariantMap learningCourse()
{
    const QVariantMap l1{
        {"id", "l1"},
        {"titel", QVariantMap{{"de", "Hallo"}, {"en", "Hello"}}},
        {"begriffe", QVariantList{"Variable", "Ausgabe"}},
        {"aufgaben",
         QVariantList{
             QVariantMap{{"kind", "mc"},
                         {"q", QVariantMap{{"de", "Welche Zahl?"}, {"en", "Which number?"}}},
                         {"code", "int x = 2;"},
                         {"options", QVariantList{QVariantMap{{"de", "eins"}, {"en", "one"}}, "zwei", "drei"}},
                         {"answer", 1},
                         {"warum", QVariantMap{{"de", "Weil"}, {"en", "Because"}}},
                         {"why", "nicht gezeigt"}},
             QVariantMap{{"kind", "predict"}, {"q", "Ausgabe?"}, {"answer", "42"}},
             QVariantMap{{"kind", "zahl"},
                         {"q", "Wie weit?"},
                         {"antwort", 10},
                         {"einheit", QVariantMap{{"de", "Meter"}, {"en", "metres"}}},
                         {"why", "Nur why"},
                         {"ziel", "Strecke"}}}}};
    const QVariantMap l2{{"id", "l2"},
                         {"titel", "Schleifen"},
                         {"begriffe", QVariantList{"Schleife"}},
                         {"aufgaben", QVariantList{QVariantMap{{"kind", "code"}, {"q", "Schreibe"}},
                                                   QVariantMap{{"kind", "mc"},
                                                               {"q", "Schleife?"},
                                                               {"options", QVariantList{"ja", "nein"}},
                                                               {"answer", 0}}}}};
    const QVariantMap l3{{"id", "l3"},
                         {"titel", "Adressen"},
                         {"begriffe", QVariantList{"Zeiger"}},
                         {"aufgaben", QVariantList{QVariantMap{
                                          {"kind", "zahl"}, {"q", "Adresse?"}, {"antwort", 64}, {"toleranz", 0.01}}}}};
    const QVariantMap l4{{"id", "l4"}, {"titel", "Heap"}, {"aufgaben", QVariantList{}}};
    const QVariantMap l5{{"id", "l5"},
                         {"titel", "Fehler"},
                         {"aufgaben", QVariantList{QVariantMap{
                                          {"kind", "mc"}, {"q", "Rundung?"}, {"options", QVariantList{"a", "b"}},
                                          {"answer", 1}}}}};
    auto chapter = [](const QVariant& title, int level, const QVariantMap& lesson) {
        return QVariantMap{{"titel", title}, {"stufe", level}, {"lektionen", QVariantList{lesson}}};
    };
    return QVariantMap{
        {"titel", "Lernkurs"},
        {"sprachen", QVariantList{"de", "en"}},
        {"kapitel",
         QVariantList{QVariantMap{{"titel", QVariantMap{{"de", "Grundlagen"}, {"en", "Basics"}}},
                                  {"stufe", 1},
                                  {"lektionen", QVariantList{l1, l2}}},
                      chapter("Zeiger", 3, l3), chapter("Speicher", 6, l4), chapter("Numerik", 9, l5)}},
        {"einstufung", QVariantMap{{"fragen", placementQuestions()}, {"themen", topicNames()}}}};
}

// The progress document with every lesson of the course marked as opened,
// so that all its cards take part in reviews.
inline QVariantMap allLessonsOpened(const QVariantMap& courseMap, QVariantMap progress = {})
{
    QVariantMap opened;
    for (const QVariant& chapter : courseMap.value("kapitel").toList())
        for (const QVariant& lesson : chapter.toMap().value("lektionen").toList())
            opened.insert(lesson.toMap().value("id").toString(), 1.0);
    progress.insert("geoeffnet", opened);
    return progress;
}

// The questions of the review, read card by card with nextCard.
QStringList walkReview(Course& course)
{
    QStringList questions;
    while (!course.card().value("leer").toBool() && questions.size() < 20) {
        questions << course.card().value("frage").toString();
        course.nextCard();
    }
    return questions;
}

class LearningFixture {
public:
    static constexpr qint64 kStart = 1700000000;  // a Tuesday in November 2023

    // Writes the course file and, when given, a progress document, then
    // constructs the Course.
    explicit LearningFixture(const QVariantMap& courseMap = learningCourse(), const QVariantMap& progress = {})
    {
        QVERIFY(home_.isValid());
        const QString coursePath = home_.filePath("kurs.json");
        QFile file(coursePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument::fromVariant(courseMap).toJson());
        file.close();
        QVERIFY(document_.load(coursePath));
        if (!progress.isEmpty())
            writeProgress(progress);
        restart();
    }

    // A new Course on the same files, as after a restart of the app.
    void restart()
    {
        course_.reset();
        runner_ = std::make_unique<Runner>(home_.filePath(".cache/quellbrett"));
        course_ = std::make_unique<Course>(&document_, runner_.get(), nullptr, progressPath());
        course_->setClock([this] { return now; });
    }

    Course& course() { return *course_; }
    CourseDocument& document() { return document_; }

    QString progressPath() const { return home_.filePath(".config/quellbrett/fortschritt.json"); }

    // The progress document as it is on disk; empty when there is none.
    QVariantMap storedProgress() const
    {
        QFile file(progressPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).toVariant().toMap();
    }

    QByteArray storedBytes() const
    {
        QFile file(progressPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeProgress(const QVariantMap& progress) const
    {
        QDir().mkpath(QFileInfo(progressPath()).path());
        QFile file(progressPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument::fromVariant(progress).toJson());
    }

    qint64 now = kStart;

private:
    QTemporaryDir home_;
    CourseDocument document_;
    std::unique_ptr<Runner> runner_;
    std::unique_ptr<Course> course_;
};

// Records the order in which a Course emits its signals.
class SignalLog : public QObject {
public:
    explicit SignalLog(Course& course)
    {
        connect(&course, &Course::changed, this, [this] { names << "changed"; });
        connect(&course, &Course::placementChanged, this, [this] { names << "placementChanged"; });
        connect(&course, &Course::lessonChanged, this, [this] { names << "lessonChanged"; });
        connect(&course, &Course::runChanged, this, [this] { names << "runChanged"; });
        connect(&course, &Course::cardChanged, this, [this] { names << "cardChanged"; });
    }
    QStringList take()
    {
        const QStringList result = names;
        names.clear();
        return result;
    }
    QStringList names;
};
