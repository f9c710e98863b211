// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The placement test driven through the Course as the interface drives it,
// with what it leaves in the progress document.
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QtTest>

#include "learningfixture.h"

namespace {

// The level of the question on screen, read from its text "Frage <level>".
int shownLevel(Course& course)
{
    // "Frage 4" split at spaces gives "4" as its second part, which is 4. A text without a number
    // after the first space gives 0.
    return course.placementQuestion().value("frage").toString().section(' ', 1).toInt();
}

// Answers like a learner who knows everything up to `ability`; returns the
// levels of the questions put, in order.
QList<int> takeTest(Course& course, int ability)
{
    // Levels are collected in the order the questions were put.
    QList<int> levels;
    course.startPlacement();
    // The cap of 40 questions stops the loop if the test never reports an empty question.
    while (!course.placementQuestion().value("leer").toBool() && levels.size() < 40) {
        const int level = shownLevel(course);
        levels << level;
        // The fixture's bank puts the right option at level modulo 3: level 4 has option 1, level
        // 6 has option 0.
        const int right = level % 3;
        // Above ability the learner picks the next option around, which always differs from the
        // right one: at level 5 the right option is 2 and the pick is 0.
        course.answerPlacement(level <= ability ? right : (right + 1) % 3);
    }
    return levels;
}

// Returns the ids of lessons whose "stand" equals state. QVariantMap iterates by key, so the ids
// come out sorted.
QStringList lessonsInState(const QVariantMap& progress, const QString& state)
{
    QStringList ids;
    const QVariantMap lessons = progress.value("lektionen").toMap();
    for (auto it = lessons.cbegin(); it != lessons.cend(); ++it)
        if (it.value().toMap().value("stand").toString() == state)
            ids << it.key();
    return ids;
}

// A finished lesson with members of its own that must survive.
const QVariantMap kFinishedL1{{"stand", "fertig"}, {"richtig", 2}, {"gesamt", 3}, {"zeit", 5}, {"notiz", "bleibt"}};

}  // namespace

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    // Each row gives an ability, the levels the test should ask, and what the result and the
    // stored progress must show.
    void wholeTest_data()
    {
        QTest::addColumn<int>("ability");
        QTest::addColumn<QList<int>>("levelsAsked");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("right");
        QTest::addColumn<QStringList>("known");
        QTest::addColumn<QString>("nextId");
        // nextChapter is compared as a QVariant because a title may be a plain string or a map of
        // languages.
        QTest::addColumn<QVariant>("nextChapter");  // the title as it stands in the course
        QTest::addColumn<bool>("aboveMaterial");
        // In each row the weak topics are named by their title in the current language, or by
        // their id when they have none. Every list here is in code-point order, capitals first.
        QTest::addColumn<QStringList>("weak");

        // Staircase 4, 6, 8, 10 and the last level 11; then the uncovered
        // topics grundlagen, speicher and cpp nearest to 11.
        QTest::newRow("knows everything")
            << 11 << QList<int>{4, 6, 8, 10, 11, 9, 5, 7} << 11 << 8 << QStringList{"l2", "l3", "l4", "l5"} << "l5"
            << QVariant("Numerik") << true << QStringList{};
        // Staircase 4, 2, 1 to the bound; breadth near 1.
        QTest::newRow("knows nothing")
            << 0 << QList<int>{4, 2, 1, 3, 5, 6} << 1 << 0 << QStringList{} << "l2"
            << QVariant(QVariantMap{{"de", "Grundlagen"}, {"en", "Basics"}}) << false
            << QStringList{"Grundlagen", "Kontrollfluss", "Numerik", "funktionen", "speicher", "zeiger"};
        // Four reversals end the staircase; breadth near 6 takes the first of
        // two equally near "fluss" questions.
        QTest::newRow("knows up to 5")
            << 5 << QList<int>{4, 6, 5, 7, 3, 9, 2, 8} << 5 << 4 << QStringList{"l2", "l3"} << "l4" << QVariant("Speicher")
            << false << QStringList{"C++", "Grundlagen", "Numerik", "stroemung"};
    }

    void wholeTest()
    {
        QFETCH(int, ability);
        QFETCH(QList<int>, levelsAsked);
        QFETCH(int, level);
        QFETCH(int, right);
        QFETCH(QStringList, known);
        QFETCH(QString, nextId);
        QFETCH(QVariant, nextChapter);
        QFETCH(bool, aboveMaterial);
        QFETCH(QStringList, weak);

        // The fremd key is not part of the format; it must survive the writes placement makes.
        LearningFixture f(learningCourse(), {{"lektionen", QVariantMap{{"l1", kFinishedL1}}}, {"fremd", 7}});
        Course& course = f.course();
        QVERIFY(course.needsPlacement());
        // SignalLog records the course's signals from here on, for the ordered comparison below.
        SignalLog log(course);

        QCOMPARE(takeTest(course, ability), levelsAsked);

        // One placementChanged per start and per answer; changed() once, just
        // before the last one.
        QStringList expectedSignals;
        for (int i = 0; i < levelsAsked.size(); ++i)
            expectedSignals << "placementChanged";
        expectedSignals << "changed" << "placementChanged";
        QCOMPARE(log.take(), expectedSignals);

        QVERIFY(course.placementDone());
        // Once the test is done no question is shown, only the "leer" marker.
        QCOMPARE(course.placementQuestion(), (QVariantMap{{"leer", true}}));
        const QVariantMap result = course.placementResult();
        QCOMPARE(result.value("level").toInt(), level);
        QCOMPARE(result.value("richtig").toInt(), right);
        QCOMPARE(result.value("gesamt").toInt(), levelsAsked.size());
        QCOMPARE(result.value("leer").toBool(), false);
        QCOMPARE(result.value("schwach").toStringList(), weak);
        QCOMPARE(result.value("weiterId").toString(), nextId);
        QCOMPARE(result.value("weiterKapitel"), nextChapter);
        QCOMPARE(result.value("ueberStoff").toBool(), aboveMaterial);
        // The result carries one review entry per question asked.
        QCOMPARE(result.value("rueckblick").toList().size(), levelsAsked.size());

        QCOMPARE(course.level(), level);
        QVERIFY(!course.needsPlacement());
        QCOMPARE(course.weakTopics(), weak);
        QCOMPARE(course.stats().value("level").toInt(), level);
        // Placement marks lessons "bekannt", not "fertig", so only l1 counts as finished.
        QCOMPARE(course.stats().value("fertig").toInt(), 1);  // "bekannt" is not "fertig"

        const QVariantMap stored = f.storedProgress();
        QCOMPARE(stored.value("level").toInt(), level);
        // The stored profile must match the one in the shown result.
        QCOMPARE(stored.value("profil").toMap(), result.value("profil").toMap());
        QCOMPARE(stored.value("letzte").toString(), nextId);
        QCOMPARE(stored.value("fremd").toInt(), 7);
        const QVariantMap record = stored.value("einstufung").toMap();
        // The stored record is stamped with the fixture clock, which never moved during this test.
        QCOMPARE(record.value("zeit").toLongLong(), LearningFixture::kStart);
        QCOMPARE(record.value("level").toInt(), level);
        QCOMPARE(record.value("richtig").toInt(), right);
        QCOMPARE(record.value("gesamt").toInt(), levelsAsked.size());
        QCOMPARE(record.value("rueckblick").toList().size(), levelsAsked.size());
        QCOMPARE(lessonsInState(stored, "bekannt"), known);
        // A finished lesson is never marked, and keeps all of its record.
        QCOMPARE(stored.value("lektionen").toMap().value("l1").toMap(), kFinishedL1);
    }

    void profileCountsEachTopic()
    {
        LearningFixture f;
        // With ability 5 the questions asked are 4, 6, 5, 7, 3, 9, 2 and 8, as in the "knows up to
        // 5" row.
        takeTest(f.course(), 5);
        // Each topic's value is its share of right answers. For this learner every topic comes out
        // all right or all wrong.
        const QVariantMap expected{{"zeiger", 1.0},     {"numerik", 0.0},  {"speicher", 1.0}, {"cpp", 0.0},
                                   {"funktionen", 1.0}, {"grundlagen", 0.0}, {"fluss", 1.0},  {"stroemung", 0.0}};
        const QVariantMap profile = f.course().placementResult().value("profil").toMap();
        // Keys are compared first so a missing or extra topic fails here, not as a silent 0 from
        // value().
        QCOMPARE(profile.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(profile.value(it.key()).toDouble(), it.value().toDouble());
    }

    void questionOnScreen()
    {
        LearningFixture f;
        Course& course = f.course();
        // Before any test starts, only the "leer" marker is shown and placement is not done.
        QCOMPARE(course.placementQuestion(), (QVariantMap{{"leer", true}}));
        QVERIFY(!course.placementDone());

        course.startPlacement();
        QVariantMap q = course.placementQuestion();
        QCOMPARE(q.value("leer").toBool(), false);
        // The first question is at level 4, the staircase's start.
        QCOMPARE(q.value("frage").toString(), QString("Frage 4"));
        QCOMPARE(q.value("code").toString(), QString("code 4"));
        QCOMPARE(q.value("bild").toMap().value("datei").toString(), QString("bild4.png"));
        QCOMPARE(q.value("optionen").toStringList(), (QStringList{"ja", "nein", "vielleicht"}));
        QCOMPARE(q.value("nummer").toInt(), 1);
        QCOMPARE(q.value("hoechstens").toInt(), 11);  // no more than the bank holds
        QVERIFY(!q.contains("antwort"));  // the right option is not handed to the screen

        // 4 % 3 is the right option for level 4, so the next question climbs two levels to 6.
        course.answerPlacement(4 % 3);
        course.setLanguage("en");
        // The question is rebuilt in the new language when read, not when it was chosen.
        q = course.placementQuestion();
        QCOMPARE(q.value("frage").toString(), QString("Question 6"));
        // Only the first option has an English text. The others fall back to the German ones.
        QCOMPARE(q.value("optionen").toStringList(), (QStringList{"yes", "nein", "vielleicht"}));
        QCOMPARE(q.value("nummer").toInt(), 2);
    }

    // "Weiß ich nicht" (-1) is a wrong answer; the count of questions left
    // shrinks to what the breadth phase can still ask.
    void dontKnowCountsWrong()
    {
        LearningFixture f;
        Course& course = f.course();
        course.startPlacement();
        int asked = 0;
        // -1 is given for every question until the test ends, with the same cap of 40 as takeTest.
        while (!course.placementQuestion().value("leer").toBool() && asked < 40) {
            const QVariantMap q = course.placementQuestion();
            QCOMPARE(q.value("nummer").toInt(), asked + 1);
            // The number of questions still possible never drops below the number of the question
            // on screen.
            QVERIFY(q.value("hoechstens").toInt() >= asked + 1);
            course.answerPlacement(-1);
            ++asked;
        }
        const QVariantMap result = course.placementResult();
        // All wrong places the learner at level 1 with nothing right.
        QCOMPARE(result.value("level").toInt(), 1);
        QCOMPARE(result.value("richtig").toInt(), 0);
        QCOMPARE(result.value("gesamt").toInt(), asked);
        // Every review entry must record the -1 choice as it was given and mark it wrong.
        for (const QVariant& entry : course.placementReview()) {
            QCOMPARE(entry.toMap().value("gewaehlt").toInt(), -1);
            QCOMPARE(entry.toMap().value("korrekt").toBool(), false);
        }
    }

    // A topic the test found weak keeps its chapter's lessons open even below
    // the level, and the result says so and names where to practise it.
    void weakTopicKeepsItsLessonsOpen()
    {
        QVariantMap courseMap = learningCourse();
        QVariantList chapters = courseMap.value("kapitel").toList();
        const char* const topics[] = {"grundlagen", "zeiger", "speicher", "numerik"};
        // Each chapter gets one topic id from the array, in order, so topic matching runs on
        // chapter data.
        for (int i = 0; i < chapters.size(); ++i) {
            QVariantMap chapter = chapters.at(i).toMap();
            chapter.insert("thema", topics[i]);
            chapters[i] = chapter;
        }
        courseMap.insert("kapitel", chapters);
        LearningFixture f(courseMap);
        Course& course = f.course();
        takeTest(course, 5);  // grundlagen and numerik come out 0.0, zeiger 1.0
        const QVariantMap result = course.placementResult();
        QCOMPARE(result.value("level").toInt(), 5);
        // At level 5 only l3 is marked known. The lesson of the weak "grundlagen" chapter stays
        // open.
        QCOMPARE(lessonsInState(f.storedProgress(), "bekannt"), QStringList{"l3"});
        // offenGelassen names the chapters left open because of a weak topic.
        QCOMPARE(result.value("offenGelassen").toStringList(), QStringList{"Grundlagen"});

        QStringList practice;
        // Each weak topic is flattened to "name=lesson"; a topic with no chapter in this course
        // gets an empty lesson.
        for (const QVariant& topic : result.value("schwachThemen").toList())
            practice << topic.toMap().value("name").toString() + "=" + topic.toMap().value("lektion").toString();
        // C++ and stroemung have no chapter, so no lesson is named for them. Grundlagen points to
        // l1 and Numerik to l5.
        QCOMPARE(practice, (QStringList{"C++=", "Grundlagen=l1", "Numerik=l5", "stroemung="}));
        // weakTopicLessons must give the same list as the result.
        QCOMPARE(course.weakTopicLessons(), result.value("schwachThemen").toList());
    }

    void answerWithoutQuestionDoesNothing()
    {
        LearningFixture f;
        Course& course = f.course();
        QSignalSpy placementSpy(&course, &Course::placementChanged);
        QSignalSpy changedSpy(&course, &Course::changed);

        // Answering before any test starts emits nothing and writes no file.
        course.answerPlacement(0);  // before any test
        QCOMPARE(placementSpy.count(), 0);
        QVERIFY(!QFile::exists(f.progressPath()));

        takeTest(course, 3);
        const QVariantMap result = course.placementResult();
        // The file as written at the end of the test, for comparison after the late answer.
        const QByteArray file = f.storedBytes();
        placementSpy.clear();
        changedSpy.clear();
        // The clock moves an hour, so any rewrite of the stored record would show up as different
        // bytes.
        f.now += 3600;
        course.answerPlacement(0);  // after the end
        QCOMPARE(placementSpy.count(), 0);
        QCOMPARE(changedSpy.count(), 0);
        QCOMPARE(course.placementResult(), result);
        // A late answer leaves the result, the signals and the file untouched.
        QCOMPARE(f.storedBytes(), file);
    }

    void restartDiscardsRunningTestAndKeepsStoredLevel()
    {
        // The stored level 3 must survive a new test that is started and then dropped.
        LearningFixture f(learningCourse(), {{"level", 3}});
        Course& course = f.course();
        takeTest(course, 2);
        QVERIFY(course.placementDone());
        const QByteArray file = f.storedBytes();

        QSignalSpy placementSpy(&course, &Course::placementChanged);
        QSignalSpy changedSpy(&course, &Course::changed);
        // Starting again drops the finished result and begins a new test in memory.
        course.startPlacement();
        course.answerPlacement(1);
        // The start and the answer each emit placementChanged. Nothing is saved, so changed stays
        // silent.
        QCOMPARE(placementSpy.count(), 2);
        QCOMPARE(changedSpy.count(), 0);
        QVERIFY(!course.placementDone());
        QVERIFY(course.placementResult().isEmpty());
        // The new test's second question is on screen.
        QCOMPARE(course.placementQuestion().value("nummer").toInt(), 2);
        // Starting and answering never write: the last stored test stays.
        QCOMPARE(f.storedBytes(), file);
        course.startPlacement();
        // Each start goes back to the first question at level 4.
        QCOMPARE(course.placementQuestion().value("frage").toString(), QString("Frage 4"));
        QCOMPARE(course.placementQuestion().value("nummer").toInt(), 1);
    }

    void reviewIsStoredAndLocalizedOnRead()
    {
        LearningFixture f;
        // Without a stored test the review is empty.
        QVERIFY(f.course().placementReview().isEmpty());
        takeTest(f.course(), 5);

        // A restart forgets the shown result but not the stored test.
        f.restart();
        Course& course = f.course();
        // The shown result lives only in memory, while the level and the weak topics are read back
        // from storage.
        QVERIFY(!course.placementDone());
        QVERIFY(course.placementResult().isEmpty());
        QCOMPARE(course.level(), 5);
        QCOMPARE(course.weakTopics(), (QStringList{"C++", "Grundlagen", "Numerik", "stroemung"}));

        QVariantList review = course.placementReview();
        // Ability 5 was asked eight questions, and the stored review holds all eight.
        QCOMPARE(review.size(), 8);
        QVariantMap first = review.at(0).toMap();
        QCOMPARE(first.value("frage").toString(), QString("Frage 4"));
        QCOMPARE(first.value("warum").toString(), QString("Darum 4"));
        QCOMPARE(first.value("code").toString(), QString("code 4"));
        QCOMPARE(first.value("thema").toString(), QString("zeiger"));  // no name: the id
        QCOMPARE(first.value("optionen").toStringList(), (QStringList{"ja", "nein", "vielleicht"}));
        QCOMPARE(first.value("stufe").toInt(), 4);
        // For level 4 the right option is 4 % 3 = 1, and the learner chose it.
        QCOMPARE(first.value("richtig").toInt(), 1);
        QCOMPARE(first.value("gewaehlt").toInt(), 1);
        QCOMPARE(first.value("korrekt").toBool(), true);
        const QVariantMap second = review.at(1).toMap();
        QCOMPARE(second.value("richtig").toInt(), 0);
        // For level 6 the right option is 0. A learner who knows up to 5 picks (0 + 1) % 3 = 1.
        QCOMPARE(second.value("gewaehlt").toInt(), 1);
        QCOMPARE(second.value("korrekt").toBool(), false);
        // This topic has a name, so the review shows the name rather than the id.
        QCOMPARE(second.value("thema").toString(), QString("Numerik"));

        // The stored review keeps every language; the read follows the choice.
        course.setLanguage("en");
        review = course.placementReview();
        first = review.at(0).toMap();
        QCOMPARE(first.value("frage").toString(), QString("Question 4"));
        QCOMPARE(first.value("warum").toString(), QString("Because 4"));
        QCOMPARE(first.value("optionen").toStringList(), (QStringList{"yes", "nein", "vielleicht"}));
        // The sixth question was at level 9, in grundlagen, which has the English name Basics.
        QCOMPARE(review.at(5).toMap().value("thema").toString(), QString("Basics"));  // q9, grundlagen
    }

    void courseWithoutQuestionsNeverEnds()
    {
        QVariantMap courseMap = learningCourse();
        // With the "einstufung" bank removed there is nothing to ask.
        courseMap.remove("einstufung");
        LearningFixture f(courseMap);
        Course& course = f.course();
        QSignalSpy placementSpy(&course, &Course::placementChanged);
        course.startPlacement();
        // The start still emits once, but no question appears.
        QCOMPARE(placementSpy.count(), 1);
        QCOMPARE(course.placementQuestion(), (QVariantMap{{"leer", true}}));
        course.answerPlacement(0);
        // The answer is ignored. The test never finishes, placement is still needed, and nothing
        // is written.
        QCOMPARE(placementSpy.count(), 1);
        QVERIFY(!course.placementDone());
        QVERIFY(course.needsPlacement());
        QVERIFY(!QFile::exists(f.progressPath()));
    }

    void drivenFromQml()
    {
        LearningFixture f;
        QQmlEngine engine;
        // The script reads placementQuestion, placementResult, placementDone, needsPlacement and
        // level as properties and calls placementReview as a method.
        engine.rootContext()->setContextProperty("course", &f.course());
        // Always the first option: right exactly for the levels 3, 6 and 9. The
        // staircase 4, 2, 1 is all wrong, as for "knows nothing" above; then
        // breadth near 1 asks 3 (right), 5 and 6 (right). Level 1 was failed,
        // so the learner starts at the start: the breadth guesses move nobody up.
        QQmlExpression script(engine.rootContext(), nullptr, R"((function() {
            var shown = [];
            course.startPlacement();
            while (!course.placementQuestion.leer && shown.length < 40) {
                shown.push(Number(String(course.placementQuestion.frage).split(" ")[1]));
                course.answerPlacement(0);
            }
            var r = course.placementResult;
            return [shown.join(","), course.placementDone, r.level, r.richtig, course.placementReview().length,
                    course.needsPlacement, course.level];
        })())");
        // evaluate runs the immediately invoked function and returns its array as a QVariantList.
        const QVariantList values = script.evaluate().toList();
        // Errors are checked before the values, so a failing script reports the QML message and
        // not just a size mismatch.
        QVERIFY2(!script.hasError(), qPrintable(script.error().toString()));
        QCOMPARE(values.size(), 7);
        QCOMPARE(values.at(0).toString(), QStringLiteral("4,2,1,3,5,6"));
        QCOMPARE(values.at(1).toBool(), true);
        QCOMPARE(values.at(2).toInt(), 1);
        // Two right answers, at levels 3 and 6.
        QCOMPARE(values.at(3).toInt(), 2);
        QCOMPARE(values.at(4).toInt(), 6);
        QCOMPARE(values.at(5).toBool(), false);
        // The learner starts at level 1 and placement is no longer needed.
        QCOMPARE(values.at(6).toInt(), 1);
    }

    void noOpenLessonLeavesTheRecommendationEmpty()
    {
        QVariantMap lessons;
        for (const char* id : {"l1", "l2", "l3", "l4", "l5"})
            lessons.insert(id, QVariantMap{{"stand", "fertig"}});
        LearningFixture f(learningCourse(), {{"lektionen", lessons}});
        takeTest(f.course(), 11);
        const QVariantMap result = f.course().placementResult();
        // The key is present but empty, so the screen can tell "no recommendation" apart from a
        // missing result.
        QVERIFY(result.contains("weiterId"));
        QVERIFY(result.value("weiterId").toString().isEmpty());
        QVERIFY(result.value("weiterKapitel").toString().isEmpty());
        QCOMPARE(result.value("ueberStoff").toBool(), false);
        // The stored last lesson is empty as well, and finished lessons are never marked known.
        QVERIFY(f.storedProgress().value("letzte").toString().isEmpty());
        QVERIFY(lessonsInState(f.storedProgress(), "bekannt").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
