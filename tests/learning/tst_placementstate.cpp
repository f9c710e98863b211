// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The placement staircase, the breadth phase and the evaluation, driven
// directly on the state without a Course.
#include <QtTest>

#include "course/placementstate.h"

namespace {

// Builds a question whose right option is answer, 1 by default, with a German text only and three
// options.
QVariantMap question(const QString& id, int level, const QString& topic, int answer = 1)
{
    return QVariantMap{{"id", id},
                       {"stufe", level},
                       {"thema", topic},
                       {"frage", QVariantMap{{"de", "Frage " + id}}},
                       {"optionen", QVariantList{"a", "b", "c"}},
                       {"antwort", answer}};
}

// Four questions at every level 1..11 in a topic outside the breadth phase,
// so that the staircase always finds one at the estimate and the test ends
// with the adaptive phase.
QVariantList deepBank()
{
    // 11 levels times 4 questions gives 44, enough for the staircase to ask the same level again.
    QVariantList bank;
    for (int level = 1; level <= 11; ++level)
        for (int k = 0; k < 4; ++k)
            bank << question(QString("L%1_%2").arg(level).arg(k), level, "tiefe");
    return bank;
}

// Reads the right option of the question on screen, so it is only meaningful while current is set.
int rightChoice(const PlacementState& s) { return s.current.value("antwort").toInt(); }

// Answers the question on screen right or wrong and puts the next one.
void answer(PlacementState& s, bool right)
{
    // A wrong choice is right + 1, which with the default answer 1 is option 2. applyAnswer must
    // come first, because it records against current before chooseNext replaces it.
    s.applyAnswer(right ? rightChoice(s) : rightChoice(s) + 1);
    s.chooseNext();
}

// Returns the ids in the order answered, read from the question copy kept in each answer.
QStringList askedIdsOf(const PlacementState& s)
{
    QStringList ids;
    for (const QVariant& a : s.answers)
        ids << a.toMap().value("frage").toMap().value("id").toString();
    return ids;
}

QVariantMap record(int level, bool right, const QString& phase, const QVariant& topic = QVariant())
{
    // The right option is 0, so a choice of 0 is right and 1 is wrong.
    QVariantMap q{{"stufe", level}, {"antwort", 0}};
    // The question gets a thema only when one is given. The record carries it either way, even
    // invalid.
    if (topic.isValid())
        q.insert("thema", topic);
    // These records are built by hand, so evaluate can be tested without running a test.
    return QVariantMap{{"frage", q}, {"gewaehlt", right ? 0 : 1}, {"korrekt", right}, {"thema", topic}, {"phase", phase}};
}

}  // namespace

class TestPlacementState : public QObject {
    Q_OBJECT

private slots:
    void staircase_data()
    {
        // pattern gives the answers in order; the lists give the level asked and the estimate
        // after each answer.
        QTest::addColumn<QString>("pattern");  // R right, W wrong
        QTest::addColumn<QList<int>>("levelsAsked");
        QTest::addColumn<QList<int>>("estimates");  // after each answer
        QTest::addColumn<int>("reversals");

        // The last level is asked before the staircase ends at the top.
        QTest::newRow("all right") << "RRRRR" << QList<int>{4, 6, 8, 10, 11} << QList<int>{6, 8, 10, 11, 11} << 0;
        // At 11 the wrong answer is the first reversal, the step drops to 1, and the estimate
        // swings 10, 11, 10, 11 until the fourth reversal ends it.
        QTest::newRow("wrong at the last level")
            << "RRRRWRWR" << QList<int>{4, 6, 8, 10, 11, 10, 11, 10} << QList<int>{6, 8, 10, 11, 10, 11, 10, 11} << 4;
        // Wrong answers drop by 2 to 2 and then clamp at 1. A wrong answer at level 1 ends it.
        QTest::newRow("all wrong") << "WWW" << QList<int>{4, 2, 1} << QList<int>{2, 1, 1} << 0;
        // Each change of direction is a reversal. After 4 right the first wrong answer halves the
        // step to 1, and five answers give four reversals.
        QTest::newRow("alternating") << "RWRWR" << QList<int>{4, 6, 5, 6, 5} << QList<int>{6, 5, 6, 5, 6} << 4;
        // Three reversals, never the hardest level solved nor the easiest
        // missed: only the count stops it.
        QTest::newRow("twenty answers")
            << "WWRRRRRRRRRWWWWWWWWR"
            << QList<int>{4, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2}
            << QList<int>{2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 3} << 3;
    }

    void staircase()
    {
        QFETCH(QString, pattern);
        QFETCH(QList<int>, levelsAsked);
        QFETCH(QList<int>, estimates);
        QFETCH(int, reversals);

        PlacementState s;
        // reset takes the bank and a map of topic names, and chooseNext puts the first question on
        // screen.
        s.reset(deepBank(), {});
        s.chooseNext();
        QList<int> asked;
        QList<int> after;
        for (const QChar c : pattern) {
            QVERIFY2(!s.current.isEmpty(), "the test ended too early");
            // Every question in this bank is staircase work, so the breadth phase never starts
            // before the end.
            QVERIFY(!s.breadthPhase);
            asked << s.current.value("stufe").toInt();
            answer(s, c == 'R');
            // After each answer the estimate is recorded as a whole level.
            after << int(s.estimate);
        }
        QCOMPARE(asked, levelsAsked);
        QCOMPARE(after, estimates);
        QCOMPARE(s.reversals, reversals);
        // No breadth topic in this bank: the test ends with the staircase.
        QVERIFY(s.breadthPhase);
        QVERIFY(s.current.isEmpty());
        QCOMPARE(s.answers.size(), pattern.size());
    }

    void stepShrinksOnlyOnReversals()
    {
        PlacementState s;
        s.reset(deepBank(), {});
        s.chooseNext();
        answer(s, true);
        // A right answer after a right answer is no reversal, so the step stays at its starting 2.
        QCOMPARE(s.step, 2.0);
        answer(s, true);
        QCOMPARE(s.step, 2.0);
        answer(s, false);
        // The first wrong answer is a reversal and halves the step from 2 to 1.
        QCOMPARE(s.step, 1.0);
        answer(s, true);
        QCOMPARE(s.step, 1.0);  // never below 1
        // lastCorrect holds the latest answer as 1 for right; reset sets it to -1.
        QCOMPARE(s.lastCorrect, 1);
    }

    void breadthPhaseSkipsCoveredAndEmptyTopics()
    {
        QVariantList bank;
        // One grundlagen question at each level, so the staircase climbs 4, 6, 8, 10, 11 on
        // grundlagen alone.
        for (int level = 1; level <= 11; ++level)
            bank << question(QString("g%1").arg(level), level, "grundlagen");
        // "fluss" has no questions; "funktionen" offers two levels.
        bank << question("f3", 3, "funktionen") << question("f9", 9, "funktionen")
             << question("z11", 11, "zeiger") << question("s2", 2, "speicher")
             << question("c5", 5, "cpp");

        PlacementState s;
        s.reset(bank, {});
        s.chooseNext();
        // Answers right until no question is left.
        while (!s.current.isEmpty())
            answer(s, true);

        // The staircase covers "grundlagen"; the breadth phase takes the
        // question nearest to the final estimate 11 from each uncovered topic
        // and stops after three.
        QCOMPARE(askedIdsOf(s), (QStringList{"g4", "g6", "g8", "g10", "g11", "f9", "z11", "s2"}));
        QCOMPARE(s.estimate, 11.0);  // breadth answers leave the estimate alone
        QCOMPARE(s.breadthLeft, 0);
        QStringList phases;
        for (const QVariant& a : s.answers)
            phases << a.toMap().value("phase").toString();
        QCOMPARE(phases,
                 (QStringList{"adaptiv", "adaptiv", "adaptiv", "adaptiv", "adaptiv", "breite", "breite", "breite"}));
        // The five adaptive answers alone decide the level, 11.
        QCOMPARE(s.evaluate().value("level").toInt(), 11);
    }

    void cppIsAnOrdinaryBreadthTopic()
    {
        QVariantList bank = deepBank();
        // The only breadth question is in cpp, and it is still asked after the staircase.
        bank << question("c5", 5, "cpp");
        PlacementState s;
        s.reset(bank, {});
        s.chooseNext();
        while (!s.current.isEmpty())
            answer(s, false);
        // All wrong gives the staircase 4, 2, 1; then c5 is the fourth and last question.
        QCOMPARE(askedIdsOf(s).last(), QString("c5"));
        QCOMPARE(s.answers.size(), 4);
    }

    void noQuestionNearTheStartGoesStraightToBreadth()
    {
        QVariantList bank;
        // The lowest grundlagen level is 7, and f8 and z1 are the only other questions.
        for (int level = 7; level <= 11; ++level)
            bank << question(QString("g%1").arg(level), level, "grundlagen");
        bank << question("f8", 8, "funktionen") << question("z1", 1, "zeiger");

        PlacementState s;
        s.reset(bank, {});
        // Nothing in the bank lies within the staircase's reach of the start level 4, so
        // chooseNext goes straight to breadth.
        s.chooseNext();
        QVERIFY(s.breadthPhase);
        QCOMPARE(s.current.value("id").toString(), QString("g7"));
        // One of the three breadth questions is on screen, so two remain.
        QCOMPARE(s.breadthLeft, 2);
        while (!s.current.isEmpty())
            answer(s, true);
        QCOMPARE(askedIdsOf(s), (QStringList{"g7", "f8", "z1"}));
        // The estimate stays at its start of 4, because breadth answers do not move it.
        QCOMPARE(s.estimate, 4.0);
        // No adaptive answer at all: the breadth answers place the learner.
        QCOMPARE(s.evaluate().value("level").toInt(), 8);
    }

    void questionsWithoutIdCountAsOne()
    {
        // Neither question has an id.
        QVariantMap a{{"stufe", 4}, {"frage", "erste"}};
        QVariantMap b{{"stufe", 4}, {"frage", "zweite"}};
        PlacementState s;
        s.reset({a, b}, {});
        s.chooseNext();
        QCOMPARE(s.current.value("frage").toString(), QString("erste"));
        answer(s, true);
        // After one answer the second question counts as the same question, so the test ends after
        // one answer.
        QVERIFY(s.current.isEmpty());
        QCOMPARE(s.answers.size(), 1);
    }

    void nearestQuestion_data()
    {
        QTest::addColumn<QVariantList>("bank");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("expected");  // id, or empty for none

        // Both questions are one level from 4.
        const QVariantList pair{question("drei", 3, "t"), question("fuenf", 5, "t")};
        // The earlier question in bank order wins a tie.
        QTest::newRow("tie keeps the first") << pair << QStringList{} << 4 << "drei";
        QTest::newRow("asked is skipped") << pair << QStringList{"drei"} << 4 << "fuenf";
        QTest::newRow("strictly nearer later wins")
            << QVariantList{question("weit", 1, "t"), question("nah", 4, "t")} << QStringList{} << 4 << "nah";
        // Level 7 is three away from 4, beyond the reach of 2, so no question is found.
        QTest::newRow("beyond the reach") << QVariantList{question("sieben", 7, "t")} << QStringList{} << 4 << "";
        // Level 6 is exactly two away, and that is still within reach.
        QTest::newRow("at the reach") << QVariantList{question("sechs", 6, "t")} << QStringList{} << 4 << "sechs";
        // A level stored as the text "4" is read as the number 4 and beats 5.
        QTest::newRow("level as text")
            << QVariantList{QVariantMap{{"id", "text"}, {"stufe", "4"}}, question("fuenf", 5, "t")}
            << QStringList{} << 4 << "text";
        QTest::newRow("everything asked") << pair << QStringList{"drei", "fuenf"} << 4 << "";
    }

    void nearestQuestion()
    {
        QFETCH(QVariantList, bank);
        QFETCH(QStringList, asked);
        QFETCH(int, level);
        QFETCH(QString, expected);
        PlacementState s;
        s.reset(bank, {});
        // askedIds is set directly to mark questions as already asked.
        s.askedIds = asked;
        // The second argument is the largest distance allowed from level.
        const QVariantMap q = s.nearestQuestion(level, 2);
        QCOMPARE(q.value("id").toString(), expected);
        // When nothing qualifies the map is empty, not a map with an empty id.
        QCOMPARE(q.isEmpty(), expected.isEmpty());
    }

    void answerWithoutQuestionChangesNothing()
    {
        PlacementState s;
        s.reset(deepBank(), {});
        // No chooseNext was called, so no question is on screen and the answer is refused.
        QVERIFY(!s.applyAnswer(1));
        QVERIFY(s.answers.isEmpty());
        // The estimate starts at 4.0.
        QCOMPARE(s.estimate, 4.0);
        QCOMPARE(s.lastCorrect, -1);
    }

    void resetForgetsTheRunningTest()
    {
        PlacementState s;
        s.reset(deepBank(), {});
        s.chooseNext();
        answer(s, false);
        answer(s, true);
        // The second reset passes a new topic map, which must replace the old one.
        s.reset(deepBank(), {{"x", "X"}});
        QVERIFY(s.answers.isEmpty() && s.askedIds.isEmpty() && s.current.isEmpty());
        // reset restores the starting values: estimate 4, step 2, no reversals, lastCorrect -1.
        QCOMPARE(s.estimate, 4.0);
        QCOMPARE(s.step, 2.0);
        QCOMPARE(s.reversals, 0);
        QCOMPARE(s.lastCorrect, -1);
        QVERIFY(!s.breadthPhase);
        QCOMPARE(s.topics.value("x").toString(), QString("X"));
    }

    void level_data()
    {
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("right");

        // Each row lists answer records and the level and right count evaluate must give.
        auto adaptive = [](int level, bool right) { return record(level, right, "adaptiv"); };
        auto breadth = [](int level, bool right) { return record(level, right, "breite"); };
        // Without answers the level is 1.
        QTest::newRow("no answers") << QVariantList{} << 1 << 0;
        QTest::newRow("nothing right") << QVariantList{adaptive(4, false), adaptive(2, false)} << 1 << 0;
        // A miss at level 1 places at level 1, whatever is solved above it.
        QTest::newRow("failing level 1 places at the start")
            << QVariantList{adaptive(1, false), adaptive(3, true), adaptive(6, true)} << 1 << 2;
        // 4 is passed; 5, 6 and 8 are failed. The lowest failed level is 5, so the solved 7 above
        // it is ignored and the result is 4.
        QTest::newRow("a failed level caps a solved one above it")
            << QVariantList{adaptive(4, true), adaptive(6, false), adaptive(5, false), adaptive(7, true),
                            adaptive(8, false)}
            << 4 << 2;
        // 8 fails, and the highest passed level below it is 7.
        QTest::newRow("highest passed below the first failed")
            << QVariantList{adaptive(4, true), adaptive(6, true), adaptive(8, false), adaptive(7, true),
                            adaptive(8, false)}
            << 7 << 3;
        // One right of two at a level is enough to pass it.
        QTest::newRow("half right passes a level") << QVariantList{adaptive(5, true), adaptive(5, false)} << 5 << 1;
        // One right of three at 5 fails it, so the result falls back to 3.
        QTest::newRow("fewer than half fails it")
            << QVariantList{adaptive(3, true), adaptive(5, true), adaptive(5, false), adaptive(5, false)} << 3 << 2;
        // Levels 5 to 7 were never asked and do not block 8.
        QTest::newRow("levels never asked are passed over") << QVariantList{adaptive(4, true), adaptive(8, true)} << 8
                                                           << 2;
        // A right breadth answer at 8 does not lift the learner past the failed adaptive 5.
        QTest::newRow("a right breadth guess moves nobody up")
            << QVariantList{adaptive(3, true), adaptive(5, false), breadth(8, true)} << 3 << 2;
        QTest::newRow("a missed easy breadth question pulls nobody down")
            << QVariantList{adaptive(4, true), adaptive(6, true), breadth(2, false)} << 6 << 2;
        // With no adaptive answer, the breadth answers are judged: 3 passed, 5 failed, so 3.
        QTest::newRow("only breadth answers: they place")
            << QVariantList{breadth(3, true), breadth(5, false), breadth(9, true)} << 3 << 2;
        // The level 14 is reported as 11, the top of the scale.
        QTest::newRow("above the scale") << QVariantList{adaptive(14, true)} << 11 << 1;
        // The level -2 does not pull the result below the solved 3.
        QTest::newRow("below the scale") << QVariantList{adaptive(-2, true), adaptive(3, true)} << 3 << 2;
    }

    // Whole tests on a bank with breadth questions: the answers in order
    // (R right, W wrong) and where they place the learner.
    void levelOfAnswerSequences_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QList<int>>("levelsAsked");
        QTest::addColumn<int>("level");

        // Staircase 4, 2, 1; then the breadth questions at 9, 5 and 6.
        QTest::newRow("all wrong") << "WWWWWW" << QList<int>{4, 2, 1, 9, 5, 6} << 1;
        QTest::newRow("failing level 1, the breadth guessed right") << "WWWRRR" << QList<int>{4, 2, 1, 9, 5, 6} << 1;
        QTest::newRow("all right, to the last level")
            << "RRRRRRRR" << QList<int>{4, 6, 8, 10, 11, 9, 5, 6} << 11;
        QTest::newRow("all right, the easy breadth questions missed")
            << "RRRRRWWW" << QList<int>{4, 6, 8, 10, 11, 9, 5, 6} << 11;
        // 11 has one right of three and fails; 10 has two of two and passes.
        QTest::newRow("the last level missed twice")
            << "RRRRWRWRRRR" << QList<int>{4, 6, 8, 10, 11, 10, 11, 10, 9, 5, 6} << 10;
        // 5 passes with two of two and 6 fails with none, so the result is 5.
        QTest::newRow("alternating, right first") << "RWRWRRRR" << QList<int>{4, 6, 5, 6, 5, 9, 5, 6} << 5;
        // 4 and 3 fail, and 2 passes with two right, so the result is 2.
        QTest::newRow("alternating, wrong first") << "WRWRWRRR" << QList<int>{4, 2, 3, 2, 3, 9, 5, 6} << 2;
        // 8 passes with one of two and 9 with two of two. The wrong 10 caps the result at 9; the
        // breadth g9 miss is ignored.
        QTest::newRow("one slip on the way up")
            << "RRWRRRWRWWW" << QList<int>{4, 6, 8, 7, 8, 9, 10, 9, 9, 5, 6} << 9;
        // 1 passes with two right, 2 fails with none of three, so the result is 1.
        QTest::newRow("right at 1 after missing 4 and 2")
            << "WWRWRWWWW" << QList<int>{4, 2, 1, 2, 1, 2, 9, 5, 6} << 1;
    }

    void levelOfAnswerSequences()
    {
        QFETCH(QString, pattern);
        QFETCH(QList<int>, levelsAsked);
        QFETCH(int, level);
        QVariantList bank = deepBank();
        // One breadth question in each of three topics outside the deep bank.
        bank << question("g9", 9, "grundlagen") << question("n6", 6, "numerik") << question("s5", 5, "speicher");
        PlacementState s;
        s.reset(bank, {});
        s.chooseNext();
        QList<int> asked;
        for (const QChar c : pattern) {
            QVERIFY2(!s.current.isEmpty(), "the test ended too early");
            asked << s.current.value("stufe").toInt();
            answer(s, c == 'R');
        }
        // After the breadth questions no question is left.
        QVERIFY2(s.current.isEmpty(), "the test goes on");
        QCOMPARE(asked, levelsAsked);
        QCOMPARE(s.evaluate().value("level").toInt(), level);
    }

    void level()
    {
        QFETCH(QVariantList, answers);
        QFETCH(int, level);
        QFETCH(int, right);
        PlacementState s;
        // answers is set directly without reset; evaluate needs nothing more.
        s.answers = answers;
        const QVariantMap result = s.evaluate();
        QCOMPARE(result.value("level").toInt(), level);
        QCOMPARE(result.value("richtig").toInt(), right);
        // gesamt counts every answer, breadth ones included.
        QCOMPARE(result.value("gesamt").toInt(), answers.size());
    }

    void profileAndReview()
    {
        const QVariantMap zeigerName{{"de", "Zeiger"}, {"en", "Pointers"}};
        PlacementState s;
        // Only zeiger has a name map; fluss has none.
        s.reset({}, {{"zeiger", zeigerName}});
        s.answers = {record(3, true, "adaptiv", "zeiger"), record(5, false, "adaptiv", "zeiger"),
                     record(4, false, "adaptiv", "fluss"), record(2, true, "breite")};
        const QVariantMap result = s.evaluate();

        const QVariantMap profile = result.value("profil").toMap();
        // The profile is keyed by the question's topic. The breadth record has no topic and lands
        // under the empty key.
        QCOMPARE(profile.keys(), (QStringList{"", "fluss", "zeiger"}));
        // zeiger has one right of two, 0.5.
        QCOMPARE(profile.value("zeiger").toDouble(), 0.5);
        QCOMPARE(profile.value("fluss").toDouble(), 0.0);
        QCOMPARE(profile.value("").toDouble(), 1.0);

        const QVariantList review = result.value("rueckblick").toList();
        QCOMPARE(review.size(), 4);
        const QVariantMap first = review.at(0).toMap();
        // The review keeps the topic name as the whole language map, not a single string.
        QCOMPARE(first.value("thema").toMap(), zeigerName);  // kept in all languages
        QCOMPARE(first.value("stufe").toInt(), 3);
        // The review's richtig is the right option, 0 here, not a count.
        QCOMPARE(first.value("richtig").toInt(), 0);
        QCOMPARE(first.value("gewaehlt").toInt(), 0);
        QCOMPARE(first.value("korrekt").toBool(), true);
        const QVariantMap second = review.at(1).toMap();
        QCOMPARE(second.value("gewaehlt").toInt(), 1);
        QCOMPARE(second.value("korrekt").toBool(), false);
        // Without a name the review shows the topic id.
        QCOMPARE(review.at(2).toMap().value("thema").toString(), QString("fluss"));  // no name: the id
    }
};

QTEST_GUILESS_MAIN(TestPlacementState)
#include "tst_placementstate.moc"
