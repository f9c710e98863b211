// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Flash-card reviews driven through the Course: the schedule each answer
// writes, the order of a review, the statistics and the signals.
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QtTest>

#include "learningfixture.h"

namespace {

// Seconds in a day: due times are stored in seconds, so a card scheduled for d days is due at the
// answer time plus d * kDay.
constexpr double kDay = 86400.0;

// Reads the record back from the progress file on disk, so a test sees what the Course wrote, not
// its memory; a card without a record gives an empty map.
QVariantMap storedCard(const LearningFixture& f, const QString& id)
{
    return f.storedProgress().value("karten").toMap().value(id).toMap();
}


}  // namespace

// Each test builds its own LearningFixture, whose clock starts at kStart and moves only when a
// test changes f.now.
class TestCards : public QObject {
    Q_OBJECT

private slots:
    // The rows pin the schedule a single answer to "Welche Zahl?" (card l1#0) writes: a right
    // answer adds 0.1 to ease up to 2.8, a wrong one takes 0.2 off down to 1.3, and a card never
    // answered starts at 2.3.
    void schedule_data()
    {
        QTest::addColumn<QVariantMap>("before");  // record of the first card; empty: never answered
        QTest::addColumn<bool>("right");
        QTest::addColumn<double>("ease");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("streak");
        QTest::addColumn<int>("seen");

        // Every prepared record has been seen 4 times, so each answered row expects 5.
        auto rec = [](double ease, int days, int streak) {
            return QVariantMap{{"ease", ease}, {"tage", days}, {"wdh", streak}, {"faellig", 0}, {"gesehen", 4}};
        };
        // A new card answered right: 2.3 + 0.1 gives 2.4, one day, streak 1, seen once.
        QTest::newRow("new, right") << QVariantMap{} << true << 2.4 << 1 << 1 << 1;
        // The second right answer gives 3 days, where 1 day times 2.4 would give 2.
        QTest::newRow("second right") << rec(2.4, 1, 1) << true << 2.5 << 3 << 2 << 5;
        // From the third right answer on, the interval is the old days times the old ease: 3 x 2.5
        // = 7.5, rounded up to 8.
        QTest::newRow("third right, 7.5 rounds up") << rec(2.5, 3, 2) << true << 2.6 << 8 << 3 << 5;
        // 8 x 2.6 = 20.8 rounds to 21 days.
        QTest::newRow("fourth right") << rec(2.6, 8, 3) << true << 2.7 << 21 << 4 << 5;
        // Ease 2.8 is already at the top and stays there; 10 x 2.8 gives 28 days and the streak
        // goes from 5 to 6.
        QTest::newRow("ease stays at the top") << rec(2.8, 10, 5) << true << 2.8 << 28 << 6 << 5;
        // 3 x 2.4999999999 is 7.4999999997: 7 in double, 7.5 and so 8 in single precision.
        QTest::newRow("single precision") << rec(2.4999999999, 3, 2) << true << 2.5999999999 << 8 << 3 << 5;
        // 0 days x 2.3 is 0, raised to one day.
        QTest::newRow("at least one day") << rec(2.3, 0, 2) << true << 2.4 << 1 << 3 << 5;
        // A miss takes 0.2 off the ease, resets the interval to one day and the streak to 0.
        QTest::newRow("wrong") << rec(2.5, 8, 3) << false << 2.3 << 1 << 0 << 5;
        // 1.4 - 0.2 would be 1.2; the ease stops at 1.3.
        QTest::newRow("ease stays at the bottom") << rec(1.4, 3, 0) << false << 1.3 << 1 << 0 << 5;
        // 2.3 - 0.2 gives 2.1 for a new card that is missed.
        QTest::newRow("new, wrong") << QVariantMap{} << false << 2.1 << 1 << 0 << 1;
        // A record holding only "faellig" is treated as a new card: seen becomes 1, not an
        // increment of a missing count.
        QTest::newRow("record without keys") << QVariantMap{{"faellig", 0}} << true << 2.4 << 1 << 1 << 1;
    }

    // All lessons are opened, so "Welche Zahl?" (l1#0) is the first card; its answer index 1 is
    // right and 2 is wrong.
    void schedule()
    {
        QFETCH(QVariantMap, before);
        QFETCH(bool, right);
        QFETCH(double, ease);
        QFETCH(int, days);
        QFETCH(int, streak);
        QFETCH(int, seen);

        QVariantMap progress;
        // An empty row adds no "karten" key, so l1#0 is unseen.
        if (!before.isEmpty())
            progress.insert("karten", QVariantMap{{"l1#0", before}});
        LearningFixture f(learningCourse(), allLessonsOpened(learningCourse(), progress));
        Course& course = f.course();
        course.startCards();
        QCOMPARE(course.card().value("frage").toString(), QString("Welche Zahl?"));
        // answerCard returns whether the chosen option was right.
        QCOMPARE(course.answerCard(right ? 1 : 2), right);

        const QVariantMap after = storedCard(f, "l1#0");
        // Ease is compared within 1e-9, since sums of 0.1 steps are not exact in double.
        QVERIFY2(qAbs(after.value("ease").toDouble() - ease) < 1e-9, qPrintable(after.value("ease").toString()));
        QCOMPARE(after.value("tage").toInt(), days);
        QCOMPARE(after.value("wdh").toInt(), streak);
        QCOMPARE(after.value("gesehen").toInt(), seen);
        // The clock never moves here, so the due time is kStart plus the new interval.
        QCOMPARE(after.value("faellig").toDouble(), LearningFixture::kStart + days * kDay);
        QCOMPARE(course.card().value("tage").toInt(), days);
    }

    // Answering right at each due second walks the interval chain 1, 3, 8 (3 x 2.5 = 7.5) and 21
    // (8 x 2.6 = 20.8) days, with ease 2.4 up to 2.7.
    void rightFourTimesOverFourReviews()
    {
        LearningFixture f(learningCourse(), allLessonsOpened(learningCourse()));
        Course& course = f.course();
        QList<int> days;
        QList<double> eases;
        for (int review = 0; review < 4; ++review) {
            course.startCards();
            QCOMPARE(course.card().value("frage").toString(), QString("Welche Zahl?"));
            QVERIFY(course.answerCard(1));
            const QVariantMap record = storedCard(f, "l1#0");
            days << record.value("tage").toInt();
            eases << record.value("ease").toDouble();
            const double due = record.value("faellig").toDouble();
            // The due time counts from the clock at the moment of the answer.
            QCOMPARE(due, f.now + days.last() * kDay);

            // One second early the card is not due and stays out of the review.
            f.now = qint64(due) - 1;
            course.startCards();
            // With l1#0 not yet due, the review opens on the unseen l1#2.
            QCOMPARE(course.card().value("frage").toString(), QString("Wie weit?"));
            // At the due second it is back, ahead of the unseen cards.
            f.now = qint64(due);
        }
        QCOMPARE(days, (QList<int>{1, 3, 8, 21}));
        for (int i = 0; i < 4; ++i)
            QVERIFY2(qAbs(eases.at(i) - (2.4 + 0.1 * i)) < 1e-9, qPrintable(QString::number(eases.at(i))));
        // Only the four answers counted; the early reviews that left the card out did not.
        QCOMPARE(storedCard(f, "l1#0").value("gesehen").toInt(), 4);
        QCOMPARE(course.cardStats().value("sitzt").toInt(), 1);  // from the third right answer in a row on
    }

    void dueCardsFirstThenUnseen()
    {
        const qint64 now = LearningFixture::kStart;
        // l3#0 is overdue, l1#2 due this very second (a card at its due second counts as due),
        // l2#1 seen but not due, and weg#0 names no card of the course.
        const QVariantMap cards{
            {"l3#0", QVariantMap{{"faellig", double(now - 10)}, {"wdh", 3}, {"tage", 8}}},
            {"l1#2", QVariantMap{{"faellig", double(now)}, {"wdh", 2}}},
            {"l2#1", QVariantMap{{"faellig", double(now + 1)}, {"wdh", 7}}},  // seen, not yet due
            {"weg#0", QVariantMap{{"faellig", 0}, {"wdh", 9}}},                // no longer in the course
        };
        LearningFixture f(learningCourse(), allLessonsOpened(learningCourse(), {{"karten", cards}}));
        Course& course = f.course();

        const QVariantMap stats = course.cardStats();
        // Five cards in the course; seen 3 leaves out weg#0; due 4 is l3#0 and l1#2 plus the
        // unseen l1#0 and l5#0; sitzt 2 is l3#0 (streak 3) and l2#1 (streak 7), while l1#2 with
        // streak 2 does not count.
        QCOMPARE(stats, (QVariantMap{{"gesamt", 5}, {"gesehen", 3}, {"faellig", 4}, {"sitzt", 2}}));

        QSignalSpy cardSpy(&course, &Course::cardChanged);
        course.startCards();
        QCOMPARE(cardSpy.count(), 1);
        // The queue holds just the due and unseen cards, so "offen" matches the due count.
        QCOMPARE(course.card().value("offen").toInt(), stats.value("faellig").toInt());
        QCOMPARE(course.card().value("neu").toBool(), false);
        // The first card is l1#2, whose record has no "tage", so 0 days is shown.
        QCOMPARE(course.card().value("tage").toInt(), 0);
        // Seen due cards come in course order, l1#2 before l3#0 although l3#0 fell due ten seconds
        // earlier; then the unseen l1#0 and l5#0; l2#1 stays out.
        QCOMPARE(walkReview(course), (QStringList{"Wie weit?", "Adresse?", "Welche Zahl?", "Rundung?"}));
        QVERIFY(course.cardsDone());
        // Walking without answers schedules nothing.
        QVERIFY(storedCard(f, "l1#0").isEmpty());
    }

    // In the first row all three damaged records belong to cards of the course, so 3 count as
    // seen; in the second "karten" holds no records at all.
    void damagedRecords_data()
    {
        QTest::addColumn<QVariant>("cards");
        QTest::addColumn<int>("seen");
        QTest::newRow("records that are no maps")
            << QVariant(QVariantMap{{"l1#0", 5}, {"l1#2", "x"}, {"l2#1", QVariantList{1}}}) << 3;
        QTest::newRow("karten is no map") << QVariant("kaputt") << 0;
    }

    void damagedRecords()
    {
        // A record that is no map counts as seen and due at once; answering
        // the card puts a proper record in its place.
        QFETCH(QVariant, cards);
        QFETCH(int, seen);
        LearningFixture f(learningCourse(), allLessonsOpened(learningCourse(), {{"karten", cards}}));
        Course& course = f.course();
        // Every card is due: the damaged ones as well as the unseen ones; none counts as sitting.
        QCOMPARE(course.cardStats(), (QVariantMap{{"gesamt", 5}, {"gesehen", seen}, {"faellig", 5}, {"sitzt", 0}}));
        course.startCards();
        QCOMPARE(course.card().value("offen").toInt(), 5);
        // Answer 0 to "Welche Zahl?" is wrong, but any answer writes a record.
        course.answerCard(0);
        const QVariantMap stored = f.storedProgress().value("karten").toMap();
        // In the first row the answer replaces the damaged l1#0 record, so there are still 3; in
        // the second it writes the only one.
        QCOMPARE(stored.size(), qMax(seen, 1));
        QCOMPARE(course.cardStats().value("gesehen").toInt(), qMax(seen, 1));
        int answered = 0;
        for (const QVariant& record : stored)
            answered += record.toMap().value("gesehen").toInt();
        // Only the new record has a "gesehen" count; the damaged ones read as 0.
        QCOMPARE(answered, 1);
    }

    void answeringAndMovingOn()
    {
        LearningFixture f(learningCourse(), allLessonsOpened(learningCourse()));
        Course& course = f.course();
        SignalLog log(course);

        QVERIFY(!course.cardsDone());
        // Before startCards the card is the empty marker, answers are refused and no signal fires.
        QCOMPARE(course.card(), (QVariantMap{{"leer", true}, {"erledigt", 0}}));
        QVERIFY(!course.answerCard(1));  // no card on screen
        QVERIFY(!course.answerCardNumber(10));
        QCOMPARE(log.take(), QStringList{});

        course.startCards();
        QCOMPARE(log.take(), QStringList{"cardChanged"});
        QCOMPARE(course.card().value("offen").toInt(), 5);

        // Index 0 is wrong; a single cardChanged shows the result.
        QVERIFY(!course.answerCard(0));
        QCOMPARE(log.take(), QStringList{"cardChanged"});
        QVariantMap card = course.card();
        QCOMPARE(card.value("geprueft").toBool(), true);
        QCOMPARE(card.value("richtig").toBool(), false);
        QCOMPARE(card.value("neu").toBool(), false);
        // The miss has scheduled the card for one day, and with a record it is no longer new.
        QCOMPARE(card.value("tage").toInt(), 1);

        // A card is answered once.
        const QByteArray file = f.storedBytes();
        // A minute later a second answer to the same card is refused: no signal, and the progress
        // file stays byte for byte the same.
        f.now += 60;
        QVERIFY(!course.answerCard(1));
        QVERIFY(!course.answerCardNumber(10));
        QCOMPARE(log.take(), QStringList{});
        QCOMPARE(f.storedBytes(), file);
        QCOMPARE(course.card().value("richtig").toBool(), false);

        course.nextCard();
        // nextCard emits cardChanged before changed.
        QCOMPARE(log.take(), (QStringList{"cardChanged", "changed"}));
        card = course.card();
        QCOMPARE(card.value("erledigt").toInt(), 1);
        QCOMPARE(card.value("offen").toInt(), 5);  // four, and the missed card again at the end
        QCOMPARE(card.value("geprueft").toBool(), false);

        // Skipped without an answer: not counted, not scheduled.
        course.nextCard();
        QCOMPARE(course.card().value("erledigt").toInt(), 1);
        QVERIFY(storedCard(f, "l1#2").isEmpty());

        QVERIFY(course.answerCard(0));  // "Schleife?" -> ja
        course.nextCard();
        course.nextCard();
        QVERIFY(course.answerCard(1));  // "Rundung?" -> b
        // Not done yet: the missed l1#0 waits at the end of the queue.
        QVERIFY(!course.cardsDone());
        course.nextCard();
        // The missed card once more, as practice: the schedule stays as the miss set it.
        QCOMPARE(course.card().value("frage").toString(), QString("Welche Zahl?"));
        QVERIFY(course.card().value("uebung").toBool());
        const QVariantMap missed = storedCard(f, "l1#0");
        // A right answer in practice leaves the record as the miss wrote it.
        QVERIFY(course.answerCard(1));
        QCOMPARE(storedCard(f, "l1#0"), missed);
        course.nextCard();
        QVERIFY(course.cardsDone());
        // Four answers count, the practice answer among them; the skipped l1#2 does not.
        QCOMPARE(course.card(), (QVariantMap{{"leer", true}, {"erledigt", 4}}));

        // A new review rebuilds the queue from the schedule and resets the counts.
        f.now += qint64(kDay);
        course.startCards();
        QVERIFY(!course.cardsDone());
        QCOMPARE(course.card().value("erledigt").toInt(), 0);
        // A day later l1#0, l2#1 and l5#0 are due and l1#2 and l3#0 are still unseen, which makes
        // five.
        QCOMPARE(course.card().value("offen").toInt(), 5);
    }

    void numberCards_data()
    {
        QTest::addColumn<int>("skip");  // cards to pass before the one answered
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("right");

        // "Wie weit?": 10 without tolerance, so 10 % either way.
        QTest::newRow("default tolerance, inside") << 1 << 10.9 << true;
        // 10 % of 10 allows 9 to 11: 10.9 and 9.05 pass, 11.1 does not.
        QTest::newRow("default tolerance, outside") << 1 << 11.1 << false;
        QTest::newRow("default tolerance, below") << 1 << 9.05 << true;
        // "Adresse?": 64 with a tolerance of 1 %.
        QTest::newRow("own tolerance, inside") << 3 << 64.6 << true;
        // 64 x 1.01 = 64.64, so 64.6 passes and 64.7 fails.
        QTest::newRow("own tolerance, outside") << 3 << 64.7 << false;
    }

    // With no card seen the queue runs l1#0, l1#2, l2#1, l3#0, l5#0: skip 1 reaches "Wie weit?",
    // skip 3 reaches "Adresse?".
    void numberCards()
    {
        QFETCH(int, skip);
        QFETCH(double, value);
        QFETCH(bool, right);
        LearningFixture f(learningCourse(), allLessonsOpened(learningCourse()));
        Course& course = f.course();
        course.startCards();
        for (int i = 0; i < skip; ++i)
            course.nextCard();
        QCOMPARE(course.card().value("art").toString(), QString("zahl"));
        QCOMPARE(course.answerCardNumber(value), right);
        // The card shows the result right after the answer.
        QCOMPARE(course.card().value("richtig").toBool(), right);
    }

    void cardShowsTheExercise()
    {
        LearningFixture f(learningCourse(), allLessonsOpened(learningCourse()));
        Course& course = f.course();
        course.startCards();
        QVariantMap card = course.card();
        QCOMPARE(card.value("leer").toBool(), false);
        QCOMPARE(card.value("art").toString(), QString("mc"));
        QCOMPARE(card.value("frage").toString(), QString("Welche Zahl?"));
        QCOMPARE(card.value("code").toString(), QString("int x = 2;"));
        // Options may be language maps or plain strings; a plain string shows the same in every
        // language.
        QCOMPARE(card.value("optionen").toStringList(), (QStringList{"eins", "zwei", "drei"}));
        QCOMPARE(card.value("antwort").toInt(), 1);
        QCOMPARE(card.value("warum").toString(), QString("Weil"));  // "warum" wins over "why"
        QCOMPARE(card.value("kapitel").toString(), QString("Grundlagen"));
        QCOMPARE(card.value("einheit").toString(), QString());
        QCOMPARE(card.value("neu").toBool(), true);
        QCOMPARE(card.value("tage").toInt(), 0);
        QCOMPARE(card.value("erledigt").toInt(), 0);
        // These keys are present even when the exercise gives none of them.
        QVERIFY(card.contains("bild") && card.contains("skizze") && card.contains("herleitung"));

        // Changing the language localizes the card already on screen.
        course.setLanguage("en");
        card = course.card();
        QCOMPARE(card.value("frage").toString(), QString("Which number?"));
        QCOMPARE(card.value("optionen").toStringList(), (QStringList{"one", "zwei", "drei"}));
        QCOMPARE(card.value("kapitel").toString(), QString("Basics"));

        course.setLanguage("de");
        course.nextCard();
        card = course.card();
        QCOMPARE(card.value("art").toString(), QString("zahl"));
        QCOMPARE(card.value("antwort").toInt(), 10);
        QCOMPARE(card.value("einheit").toString(), QString("Meter"));
        // Without "warum", the card falls back to "why".
        QCOMPARE(card.value("warum").toString(), QString("Nur why"));
        QCOMPARE(card.value("ziel").toString(), QString("Strecke"));
        // A number card has no options.
        QVERIFY(card.value("optionen").toList().isEmpty());
    }

    void courseWithoutCards()
    {
        QVariantMap courseMap = learningCourse();
        QVariantList chapters = courseMap.value("kapitel").toList();
        // Only l4 remains, which has no exercises and so no cards.
        QVariantMap only = chapters.at(2).toMap();  // "Speicher": a lesson without exercises
        courseMap.insert("kapitel", QVariantList{only});
        LearningFixture f(courseMap, allLessonsOpened(courseMap));
        Course& course = f.course();
        QCOMPARE(course.cardStats(), (QVariantMap{{"gesamt", 0}, {"gesehen", 0}, {"faellig", 0}, {"sitzt", 0}}));
        course.startCards();
        QVERIFY(course.cardsDone());
        QCOMPARE(course.card(), (QVariantMap{{"leer", true}, {"erledigt", 0}}));
    }

    // The stored key is the whole lesson id, '#', then the exercise index, so a '#' inside the id
    // must not split the key wrongly.
    void cardsOfLessonsWithHashInTheirId()
    {
        QVariantMap courseMap = learningCourse();
        QVariantList chapters = courseMap.value("kapitel").toList();
        // The chapter at index 1 holds l3, whose only card is "Adresse?".
        QVariantMap chapter = chapters.at(1).toMap();
        QVariantMap lesson = chapter.value("lektionen").toList().at(0).toMap();
        lesson.insert("id", "c#2");
        chapter.insert("lektionen", QVariantList{lesson});
        courseMap.insert("kapitel", QVariantList{chapter});
        LearningFixture f(courseMap, allLessonsOpened(courseMap));
        Course& course = f.course();
        course.startCards();
        QCOMPARE(course.card().value("frage").toString(), QString("Adresse?"));
        QVERIFY(course.answerCardNumber(64));
        QCOMPARE(storedCard(f, "c#2#0").value("wdh").toInt(), 1);
    }

    // card, cardsDone and cardStats are read as properties from script; each card is answered with
    // its own "antwort", so every answer is right.
    void drivenFromQml()
    {
        LearningFixture f(learningCourse(), allLessonsOpened(learningCourse()));
        QQmlEngine engine;
        engine.rootContext()->setContextProperty("course", &f.course());
        QQmlExpression script(engine.rootContext(), nullptr, R"((function() {
            var answers = [];
            course.startCards();
            while (!course.cardsDone && answers.length < 20) {
                var c = course.card;
                answers.push(c.art === "zahl" ? course.answerCardNumber(c.antwort) : course.answerCard(c.antwort));
                course.nextCard();
            }
            return [answers.join(","), course.card.erledigt, course.cardStats.gesehen, course.cardStats.faellig];
        })())");
        const QVariantList values = script.evaluate().toList();
        QVERIFY2(!script.hasError(), qPrintable(script.error().toString()));
        // Five right answers, five cards seen, and none due, since each answer scheduled its card
        // one day past a clock that does not move.
        QCOMPARE(values, (QVariantList{"true,true,true,true,true", 5, 5, 0}));
    }

    void finishedLessonWithDueTermsCountsInStats()
    {
        LearningFixture f(learningCourse(), allLessonsOpened(learningCourse()));
        Course& course = f.course();
        // Answering l3's number exercise schedules its term "Zeiger".
        course.startLesson("l3");
        course.toExercises();
        QVERIFY(course.answerNumber(64));
        course.nextExercise();
        // Right after the lesson no term is due yet.
        QCOMPARE(course.stats().value("faellig").toInt(), 0);
        f.now += qint64(kDay);  // the term "Zeiger" is due after one day
        QCOMPARE(course.stats().value("faellig").toInt(), 1);
        // Card answers do not touch terms.
        course.startCards();
        course.answerCard(1);
        // Still just l3's term: the card answer added no term and left this one in place.
        QCOMPARE(f.storedProgress().value("begriffe").toMap().keys(), QStringList{"Zeiger"});
    }
};

QTEST_GUILESS_MAIN(TestCards)
#include "tst_cards.moc"
