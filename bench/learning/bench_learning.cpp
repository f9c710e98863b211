// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the placement and card operations take on the shipped course.
// Map-valued properties are rebuilt on every read, and QML reads them often.
#include <QTemporaryDir>
#include <QtTest>

#include "course/course.h"
#include "course/coursedocument.h"
#include "run/runner.h"

class BenchLearning : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        const QString stage = qEnvironmentVariable("QB_STAGE");
        QString error;
        QVERIFY2(document_.load(stage + "/data/kurs.json", &error), qPrintable(error));
        runner_ = new Runner(home_.filePath("cache"), this);
        course_ = new Course(&document_, runner_, nullptr, home_.filePath("fortschritt.json"), this);
        course_->setClock([this] { return now_; });
        // Every lesson opened, and room for all new cards in one day; then
        // give every card a record, as after a first full review.
        for (const CourseDocument::LessonRef& ref : document_.lessons())
            course_->startLesson(ref.id);
        course_->setSetting(QStringLiteral("neueKarten"), 200);
        course_->startCards();
        while (!course_->cardsDone()) {
            course_->answerCard(0);
            course_->nextCard();
        }
        now_ += 400LL * 86400;  // from here on every card is due
        qInfo("cards: %d", course_->cardStats().value("gesamt").toInt());
    }

    void readCardStats()
    {
        QBENCHMARK { course_->cardStats(); }
    }

    void startReview()
    {
        QBENCHMARK { course_->startCards(); }
    }

    void readCard()
    {
        course_->startCards();
        QVERIFY(!course_->card().value("leer").toBool());
        QBENCHMARK { course_->card(); }
    }

    void startAnswerAndSave()
    {
        QBENCHMARK {
            course_->startCards();
            course_->answerCard(0);
        }
    }

    void wholePlacementTest()
    {
        QBENCHMARK {
            course_->startPlacement();
            while (!course_->placementQuestion().value("leer").toBool())
                course_->answerPlacement(1);
        }
    }

private:
    QTemporaryDir home_;
    CourseDocument document_;
    Runner* runner_ = nullptr;
    Course* course_ = nullptr;
    qint64 now_ = 1700000000;
};

QTEST_GUILESS_MAIN(BenchLearning)
#include "bench_learning.moc"
