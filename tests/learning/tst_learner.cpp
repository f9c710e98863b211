// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the learner sees of themselves: which cards a review offers, the
// settings, the day-by-day history, starting afresh, and the search.
#include <QDir>
#include <ctime>
#include <QtTest>

#include "learningfixture.h"

namespace {

// Seconds in one day. Adding it to the fixture clock f.now moves the learner on by one local day,
// which the review and history code count in.
constexpr qint64 kDay = 86400;

// Starts a new card review and returns the questions that walkReview steps through, in order. A
// test can then compare the whole offer in one QCOMPARE, judged at whatever time f.now holds when
// it is called.
QStringList reviewQuestions(Course& course)
{
    course.startCards();
    return walkReview(course);
}

}  // namespace

// Each slot builds its own LearningFixture, so no course state carries over between slots. A slot
// with a _data companion runs once per row of that table.
class TestLearner : public QObject {
    Q_OBJECT

private slots:
    // Days are local days; the expected dates below are UTC ones.
    void initTestCase()
    {
        // The UTC day boundaries make kStart plus whole kDay steps fall on the dates compared in
        // historyAndStreak, on any machine.
        qputenv("TZ", "UTC");
        // tzset is needed after changing TZ so the C library reads the new zone. Without it the
        // process could keep its old zone and shift every day boundary.
        tzset();
    }

    // Cards come only from lessons the learner has met.
    void cardsOfMetLessonsOnly_data()
    {
        // progress is the stored document the course starts from; questions are the cards the
        // review must offer, in order.
        QTest::addColumn<QVariantMap>("progress");
        QTest::addColumn<QStringList>("questions");
        // An empty progress document means no lesson has been met, so nothing is due and the
        // review is empty.
        QTest::newRow("new learner") << QVariantMap{} << QStringList{};
        // "bekannt" is the state placement gives a lesson it places the learner past. It counts as
        // met, so that lesson's card is offered.
        QTest::newRow("placed past") << QVariantMap{{"lektionen", QVariantMap{{"l3", QVariantMap{{"stand", "bekannt"}}}}}}
                                     << QStringList{"Adresse?"};
        // A finished lesson counts as met as well.
        QTest::newRow("finished") << QVariantMap{{"lektionen", QVariantMap{{"l5", QVariantMap{{"stand", "fertig"}}}}}}
                                  << QStringList{"Rundung?"};
    }

    void cardsOfMetLessonsOnly()
    {
        QFETCH(QVariantMap, progress);
        QFETCH(QStringList, questions);
        LearningFixture f(learningCourse(), progress);
        // The due count from cardStats must equal the number of cards the review walks, so the
        // statistics and the review cannot drift apart.
        QCOMPARE(f.course().cardStats().value("faellig").toInt(), questions.size());
        QCOMPARE(reviewQuestions(f.course()), questions);
    }

    void openingALessonAddsItsCards()
    {
        LearningFixture f;
        f.course().startLesson("l2");
        // startLesson on a known id is what makes that lesson's cards eligible.
        f.course().startLesson("kein-solches");  // an unknown id is not recorded
        // Only the card of l2 is offered, so the unknown id added no cards either.
        QCOMPARE(reviewQuestions(f.course()), QStringList{"Schleife?"});
        // Saved with the next answer, so it outlives a restart.
        f.course().startCards();
        // The answer triggers the save that writes the opened lesson to the file.
        QVERIFY(f.course().answerCard(0));
        f.restart();
        // Only l2 reaches the stored "geoeffnet" map after a reload from disk.
        QCOMPARE(f.storedProgress().value("geoeffnet").toMap().keys(), QStringList{"l2"});
    }

    // At most so many never-seen cards a day; due cards are never held back.
    void dailyLimitForNewCards()
    {
        // With every lesson opened, every card is eligible and still new, so only the daily limit
        // decides how many are offered.
        LearningFixture f(learningCourse(), allLessonsOpened(learningCourse()));
        Course& course = f.course();
        QVERIFY(course.setSetting("neueKarten", 2));
        // Every card is new, so the limit of 2 caps the due count at 2.
        QCOMPARE(course.cardStats().value("faellig").toInt(), 2);
        course.startCards();
        QVERIFY(course.answerCard(1));  // Welche Zahl? right
        course.nextCard();
        course.nextCard();  // skipped: it stays new
        // Only two cards were put up, matching the limit.
        QVERIFY(course.cardsDone());
        // One new card seen today: one more is allowed, even after a restart.
        f.restart();
        // The count of new cards seen today is read back from storage: 2 allowed minus 1 seen
        // leaves exactly one. The skipped card did not use up the allowance.
        QCOMPARE(reviewQuestions(f.course()), QStringList{"Wie weit?"});
        // The next day the first card is due and two new ones are allowed again.
        f.now += kDay;
        // The card answered right yesterday is now due and comes first, followed by two new cards
        // under a fresh daily allowance.
        QCOMPARE(reviewQuestions(f.course()), (QStringList{"Welche Zahl?", "Wie weit?", "Schleife?"}));
        QVERIFY(f.course().setSetting("neueKarten", 0));
        // A limit of 0 removes every new card but leaves the due one.
        QCOMPARE(reviewQuestions(f.course()), QStringList{"Welche Zahl?"});
    }

    void settingsAreKeptInRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("scale") << "schrift" << QVariant(1.25) << true << QVariant(1.25);
        // An out-of-range value is still accepted but clamped: 9 is stored as the upper bound 1.5.
        QTest::newRow("scale too large") << "schrift" << QVariant(9) << true << QVariant(1.5);
        QTest::newRow("light") << "hell" << QVariant(true) << true << QVariant(true);
        // A string for a boolean is refused, and the stored value stays false, the value a new
        // fixture reports.
        QTest::newRow("light as text") << "hell" << QVariant("ja") << false << QVariant(false);
        // The card limit is rounded to the nearest whole number: 7.6 becomes 8.
        QTest::newRow("cards rounded") << "neueKarten" << QVariant(7.6) << true << QVariant(8);
        QTest::newRow("cards negative") << "neueKarten" << QVariant(-3) << true << QVariant(0);
        // NaN is refused outright rather than clamped, so the limit keeps the 20 a new fixture
        // reports.
        QTest::newRow("cards not a number") << "neueKarten" << QVariant(qQNaN()) << false << QVariant(20);
        // An unknown key is refused and never becomes a setting.
        QTest::newRow("unknown key") << "farbe" << QVariant(1) << false << QVariant();
    }

    void settingsAreKeptInRange()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        QFETCH(QVariant, stored);
        LearningFixture f;
        // The return value says whether the value was taken, even when it was clamped.
        QCOMPARE(f.course().setSetting(key, value), accepted);
        f.restart();  // read back from the file
        const QVariantMap settings = f.course().settings();
        // Comparing after the restart checks the value written to the file, not a value held in
        // memory.
        QCOMPARE(settings.value(key), stored);
        // settings reports exactly these three keys in every case: defaults fill the untouched
        // ones and a refused key never appears.
        QCOMPARE(settings.keys(), (QStringList{"hell", "neueKarten", "schrift"}));
    }

    void historyAndStreak()
    {
        LearningFixture f(learningCourse(), allLessonsOpened(learningCourse()));
        Course& course = f.course();
        QCOMPARE(course.history().value("serie").toInt(), 0);
        // Days 0, 1, 3 and 4 after kStart each get one card answered. The gap at day 2 splits them
        // into two runs.
        for (int day : {0, 1, 3, 4}) {
            f.now = LearningFixture::kStart + day * kDay;
            course.startCards();
            // The return value is not checked here. Only the recorded activity matters.
            course.answerCard(1);
        }
        // f.now still holds day 4, so this lesson and exercise work land on the newest day.
        course.startLesson("l3");
        course.toExercises();
        course.answerNumber(64);
        course.nextExercise();

        // The streak counts back from the latest active day and stops at the gap at day 2, so only
        // days 3 and 4 count.
        QCOMPARE(course.history().value("serie").toInt(), 2);  // days 3 and 4
        f.now += kDay;  // nothing yet today: the streak still stands
        QCOMPARE(course.history().value("serie").toInt(), 2);
        f.now += kDay;  // a day missed
        // Day 5 had no activity and is now past, so the streak drops to 0.
        QCOMPARE(course.history().value("serie").toInt(), 0);

        const QVariantList days = course.history().value("tage").toList();
        // Only days with activity are listed: four entries for days 0, 1, 3 and 4.
        QCOMPARE(days.size(), 4);
        const QVariantMap newest = days.first().toMap();
        // The list is newest first: day 4 is 2023-11-18 in UTC, which puts kStart on 2023-11-14,
        // the date of the last entry.
        QCOMPARE(newest.value("tag").toString(), QString("2023-11-18"));
        // The l3 exercise above is what counts one lesson on that day, next to its one card.
        QCOMPARE(newest.value("lektionen").toInt(), 1);
        QCOMPARE(newest.value("karten").toInt(), 1);
        QCOMPARE(days.last().toMap().value("tag").toString(), QString("2023-11-14"));
    }

    // Starting afresh keeps the old file, the settings and the text language.
    void resetKeepsABackup()
    {
        // The starting progress holds a level, a language and a key of its own. Only the language
        // should survive the reset.
        LearningFixture f(learningCourse(), {{"level", 5}, {"sprache", "en"}, {"eigenes", 1}});
        Course& course = f.course();
        // Setting hell writes the file, so there is a file to back up and the reset must keep this
        // setting.
        QVERIFY(course.setSetting("hell", true));
        // This is a snapshot of the exact bytes on disk before the reset, for comparison with the
        // backup.
        const QByteArray before = f.storedBytes();
        const QVariantMap reset = course.resetProgress();
        QVERIFY(reset.value("ok").toBool());
        QFile backup(reset.value("sicherung").toString());
        QVERIFY(backup.open(QIODevice::ReadOnly));
        // The backup must be a byte-for-byte copy of the file as it was.
        QCOMPARE(backup.readAll(), before);
        // The level is gone, so the learner must be placed again.
        QVERIFY(course.needsPlacement());
        const QVariantMap stored = f.storedProgress();
        // After the reset the stored document holds only the settings and the language.
        QCOMPARE(stored.keys(), (QStringList{"einstellungen", "sprache"}));
        QCOMPARE(course.settings().value("hell").toBool(), true);

        // A second reset in the same second does not overwrite the first copy.
        const QVariantMap again = course.resetProgress();
        QVERIFY(again.value("ok").toBool());
        // The second backup gets its own path even though the clock has not moved, and the first
        // file is still there.
        QVERIFY(again.value("sicherung").toString() != reset.value("sicherung").toString());
        QVERIFY(QFile::exists(reset.value("sicherung").toString()));
    }

    void search_data()
    {
        QTest::addColumn<QString>("query");
        // Each hit is flattened to "art:id:titel" so the ordered list of results can be compared
        // as strings.
        QTest::addColumn<QStringList>("hits");  // "art:id:titel"
        QTest::newRow("title") << "schleifen" << QStringList{"lektion:l2:Schleifen"};
        // A term hit comes before the hit on the lesson that defines it.
        QTest::newRow("term first") << "zeiger" << QStringList{"begriff:l3:Zeiger", "lektion:l3:Adressen"};
        // Every word of the query must match. Only l1 holds both "hallo" and "ausgabe".
        QTest::newRow("all words") << "hallo ausgabe" << QStringList{"lektion:l1:Hallo"};
        QTest::newRow("no hit") << "quanten" << QStringList{};
        // A query of whitespace alone finds nothing rather than matching everything.
        QTest::newRow("blank") << "   " << QStringList{};
    }

    void search()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, hits);
        LearningFixture f;
        QStringList found;
        for (const QVariant& hit : f.course().search(query)) {
            const QVariantMap m = hit.toMap();
            found << m.value("art").toString() + ":" + m.value("id").toString() + ":" + m.value("titel").toString();
        }
        QCOMPARE(found, hits);
    }

    // A lesson's excerpt reads as the lesson does: no Markdown marks, no
    // language of a code block, code exactly as written.
    void searchExcerptIsPlainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("excerpt");
        // Fences and the language tag "c" disappear, and blank lines and line breaks fold into
        // single spaces. The code text itself, quotes and & included, stays as written.
        QTest::newRow("code block") << "Lies eine Zahl:\n\n```c\nint n;\nscanf(\"%d\", &n);\n```\n\nDas Format zählt."
                                    << "scanf" << "Lies eine Zahl: int n; scanf(\"%d\", &n); Das Format zählt.";
        // Backticks go but the asterisk inside the code is kept; emphasis asterisks outside code
        // are removed.
        QTest::newRow("pointers and emphasis") << "Mit `*p = 20;` schreibt man *über* den Zeiger, **nicht** daneben."
                                               << "schreibt"
                                               << "Mit *p = 20; schreibt man über den Zeiger, nicht daneben.";
        // List dashes and the __ emphasis go. The underscore inside code and a lone asterisk
        // between spaces stay.
        QTest::newRow("names with underscores") << "- `max_wert` ist __groß__\n- a * b ist ein Produkt"
                                                << "Produkt" << "max_wert ist groß a * b ist ein Produkt";
        // The heading marks and the quote mark go. The # inside code is kept.
        QTest::newRow("heading and quote") << "## Zeilen\n> `#include` holt *stdio.h*" << "holt"
                                           << "Zeilen #include holt stdio.h";
    }

    void searchExcerptIsPlainText()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(QString, excerpt);
        QVariantMap courseMap = learningCourse();
        // The third chapter, index 2, is rewritten, so the course from learningCourse must have at
        // least three chapters.
        QVariantList chapters = courseMap.value("kapitel").toList();
        QVariantMap chapter = chapters.at(2).toMap();
        QVariantMap lesson = chapter.value("lektionen").toList().at(0).toMap();
        lesson.insert("text", text);
        // That chapter is cut down to the single edited lesson, so the query words can only match
        // there and the search gives exactly one hit.
        chapter.insert("lektionen", QVariantList{lesson});
        chapters[2] = chapter;
        courseMap.insert("kapitel", chapters);
        LearningFixture f(courseMap);
        const QVariantList hits = f.course().search(query);
        QCOMPARE(hits.size(), 1);
        // "auszug" is the excerpt the search builds from the lesson text.
        QCOMPARE(hits.at(0).toMap().value("auszug").toString(), excerpt);
    }
};

// A test runner without a GUI application; each private slot runs as a test.
QTEST_GUILESS_MAIN(TestLearner)
#include "tst_learner.moc"
