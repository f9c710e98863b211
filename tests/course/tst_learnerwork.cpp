// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Honest lesson results (first tries, shown solutions, skipped exercises),
// marks per gap and line, the output comparison, and the learner's unfinished
// work surviving a restart beside an older progress file.
#include <QtTest>

#include "course/cardreview.h"
#include "course/outputdiff.h"
#include "fixture.h"
#include "shell/variants.h"

namespace {

// Lesson l1 holds three exercises: a choice with a hint in two languages, a number, and another
// choice. Lesson l2 holds gaps, line ordering, code with an expected output and a prediction.
const QByteArray kCourse = R"({"kapitel": [{"titel": "K", "lektionen": [
  {"id": "l1", "titel": "Eins", "begriffe": ["t"], "aufgaben": [
    {"kind": "mc", "answer": 1, "tipp": {"de": "Denk an die Eins", "en": "Think of one"}},
    {"kind": "zahl", "antwort": 10},
    {"kind": "mc", "answer": 0}]},
  {"id": "l2", "titel": "Zwei", "aufgaben": [
    {"kind": "blank", "answers": ["let", "x"], "alts": [[], ["y"]]},
    {"kind": "parsons", "lines": ["A", "B", "C"]},
    {"kind": "code", "starter": "fn main() {}", "expect": "1\n2\n3\n"},
    {"kind": "predict", "answer": "5"}]}]}]})";

// Works through one exercise: r right, w wrong, s show the solution, t retry;
// nothing at all is a skip.
void work(Course& course, const QString& steps)
{
    // Number exercises get 10 when right and 50 when wrong; all others get the stored answer index
    // or 7. For example, "wtr" answers wrong, retries, then answers right. An empty string does
    // nothing, which becomes a skip when the caller moves on.
    const QString kind = course.exercise().value("art").toString();
    for (const QChar step : steps) {
        const bool right = step == 'r';
        if (step == 's')
            course.showSolution();
        else if (step == 't')
            course.retryExercise();
        else if (kind == "zahl")
            course.answerNumber(right ? 10 : 50);
        else
            course.answerChoice(right ? course.exercise().value("antwort").toInt() : 7);
    }
}

// Reads the lesson's record from the progress last saved, or an empty map if there is none.
QVariantMap lessonRecord(const CourseFixture& f, const QString& id)
{
    return f.savedProgress().value("lektionen").toMap().value(id).toMap();
}

// Finds the lesson by id in the first chapter and returns its "begonnen" flag; an id that is not
// found gives false.
bool begun(Course& course, const QString& id)
{
    for (const QVariant& lesson : asMap(course.chapters().at(0)).value("lektionen").toList()) {
        if (asMap(lesson).value("id") == id)
            return asMap(lesson).value("begonnen").toBool();
    }
    return false;
}

}  // namespace

class LearnerWorkTest : public QObject {
    Q_OBJECT
private slots:
    void honestLessonResult_data();
    void honestLessonResult();
    void skippedExercisesCanBeDoneLater();
    void unknownKindsDoNotHoldALessonOpen();
    void shownCardStaysDue();
    void marksPerGapAndLine_data();
    void marksPerGapAndLine();
    void firstDifferentLine_data();
    void firstDifferentLine();
    void hintIsLocalized();
    void workSurvivesARestart();
    void olderProgressFileLoadsUnchanged();
};

// Each row gives one step string per exercise of l1 and the expected result. Trace for "wtr", "r",
// "w": only exercise 2 is right at once, so first tries are 1. All three were answered, so the
// lesson counts as finished.
void LearnerWorkTest::honestLessonResult_data()
{
    QTest::addColumn<QStringList>("steps");  // per exercise of l1
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("firstTry");
    QTest::addColumn<int>("skipped");
    QTest::newRow("all right") << QStringList{"r", "r", "r"} << true << 3 << 0;
    QTest::newRow("wrong, retried and right is no first try") << QStringList{"wtr", "r", "w"} << true << 1 << 0;
    // Only exercise 1 is right without help; right answers after a shown solution or after a retry
    // earn nothing.
    QTest::newRow("right after the solution is not solved") << QStringList{"r", "wsr", "str"} << true << 1 << 0;
    QTest::newRow("solution looked at first") << QStringList{"r", "sr", "r"} << true << 2 << 0;
    QTest::newRow("solution after a right answer keeps it") << QStringList{"rs", "r", "r"} << true << 3 << 0;
    // An empty string skips that exercise: the lesson stays unfinished, with two first tries and
    // one skip.
    QTest::newRow("a skip leaves the lesson open") << QStringList{"r", "", "r"} << false << 2 << 1;
    QTest::newRow("skipping the last one too") << QStringList{"r", "r", ""} << false << 2 << 1;
}

void LearnerWorkTest::honestLessonResult()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, finished);
    QFETCH(int, firstTry);
    QFETCH(int, skipped);
    CourseFixture f(kCourse);
    Course& course = f.start();
    course.startLesson("l1");
    course.toExercises();
    // nextExercise follows each exercise, so after the third the course shows the summary.
    for (const QString& exercise : steps) {
        work(course, exercise);
        course.nextExercise();
    }
    const QVariantMap done = course.exercise();
    QCOMPARE(done.value("fertig"), QVariant(true));  // the summary is reached either way
    QCOMPARE(done.value("ersterVersuch"), QVariant(firstTry));
    QCOMPARE(done.value("uebersprungen"), QVariant(skipped));
    QCOMPARE(done.value("gesamt"), QVariant(3));
    const QVariantMap record = lessonRecord(f, "l1");
    // An unfinished lesson stores no "stand" and stays begun; the finished count in the stats
    // follows the same rule.
    QCOMPARE(record.value("stand").toString(), finished ? QString("fertig") : QString());
    QCOMPARE(begun(course, "l1"), !finished);
    QCOMPARE(course.stats().value("fertig"), QVariant(finished ? 1 : 0));
    if (finished) {
        // Saved counts come back from JSON as doubles.
        QCOMPARE(record.value("richtig"), QVariant(double(firstTry)));
        QCOMPARE(record.value("gesamt"), QVariant(3.0));
    } else {
        QVERIFY(!f.savedProgress().contains("begriffe"));  // terms move on only when finished
    }
}

void LearnerWorkTest::skippedExercisesCanBeDoneLater()
{
    CourseFixture f(kCourse);
    Course& course = f.start();
    course.startLesson("l1");
    course.toExercises();
    // Trace: exercises 1 and 2 are skipped and 3 is answered right, giving 2 skips. Doing 1 right
    // and 2 after a wrong try ends with 2 first tries, from exercises 3 and 1.
    course.nextExercise();  // skips 1
    course.nextExercise();  // skips 2
    work(course, "r");
    course.nextExercise();
    QCOMPARE(course.exercise().value("uebersprungen"), QVariant(2));

    // toSkipped jumps to the first skipped exercise. "nummer" counts from 1, and "weitereOffen"
    // says whether another skipped one remains after it.
    course.toSkipped();
    QCOMPARE(course.exercise().value("nummer"), QVariant(1));
    QCOMPARE(course.exercise().value("weitereOffen"), QVariant(true));  // exercise 2 is still open
    work(course, "r");
    course.nextExercise();  // on to the other skipped one
    QCOMPARE(course.exercise().value("nummer"), QVariant(2));
    QCOMPARE(course.exercise().value("weitereOffen"), QVariant(false));  // 3 is done: on to the summary
    work(course, "wr");
    course.nextExercise();  // exercise 3 was done already: the summary
    QCOMPARE(course.exercise().value("fertig"), QVariant(true));
    QCOMPARE(course.exercise().value("ersterVersuch"), QVariant(2));
    QCOMPARE(lessonRecord(f, "l1").value("stand"), QVariant("fertig"));
    QVERIFY(!begun(course, "l1"));
    course.toSkipped();  // nothing left to do: stays on the summary
    QCOMPARE(course.exercise().value("fertig"), QVariant(true));
}

void LearnerWorkTest::unknownKindsDoNotHoldALessonOpen()
{
    // A kind this version cannot ask is passed by: it neither blocks nor counts.
    CourseFixture f(R"({"kapitel": [{"lektionen": [{"id": "v", "aufgaben": [
        {"kind": "mc", "answer": 0}, {"kind": "video"}, {"q": "ohne Art"}]}]}]})");
    Course& course = f.start();
    course.startLesson("v");
    course.toExercises();
    course.answerChoice(0);
    course.nextExercise();
    course.nextExercise();
    course.nextExercise();
    QCOMPARE(course.exercise().value("uebersprungen"), QVariant(0));
    // Only the choice exercise counts toward the total, and the lesson is saved as finished with 1
    // of 1 right.
    QCOMPARE(course.exercise().value("gesamt"), QVariant(1));
    const QVariantMap record = lessonRecord(f, "v");
    QCOMPARE(record.value("stand"), QVariant("fertig"));
    QCOMPARE(record.value("richtig"), QVariant(1.0));
    QCOMPARE(record.value("gesamt"), QVariant(1.0));
}

void LearnerWorkTest::shownCardStaysDue()
{
    // The first card was known and is due only in ten days.
    CourseFixture f(kCourse, R"({"karten": {"l1#0": {"tage": 10, "wdh": 3, "faellig": 1700864000, "gesehen": 3},
                                            "l1#2": {"tage": 10, "wdh": 3, "faellig": 1700864000, "gesehen": 3}}})");
    Course& course = f.start();
    const QString first = cardId("l1", 0);
    // Before the lesson the card is not due, so any change afterwards comes from the lesson
    // itself.
    QVERIFY(!isDue(cardRecord(f.savedProgress(), first), f.clock));
    course.startLesson("l1");
    course.toExercises();
    course.showSolution();
    // Showing the solution makes the card due within a day, since clock + 86400 is one day later.
    QVERIFY(!reviewQueue(f.savedProgress(), {first}, f.clock + 86400).isEmpty());
    // A card answered right in the lesson keeps its schedule.
    course.nextExercise();
    course.nextExercise();
    work(course, "rs");
    // Here the solution is shown only after a right answer, so the card is still not due a day
    // later.
    QVERIFY(!isDue(cardRecord(f.savedProgress(), cardId("l1", 2)), f.clock + 86400));
}

// Each row picks an exercise of l2 (0 for gaps, 1 for lines), gives an answer and the expected
// marks. Gaps ignore case and surrounding space and accept the alternatives, so " LET" and "y" are
// right. Two swapped lines are both marked wrong, and an extra line is marked false.
void LearnerWorkTest::marksPerGapAndLine_data()
{
    QTest::addColumn<int>("exercise");  // index in l2
    QTest::addColumn<QVariantList>("answer");
    QTest::addColumn<QVariantList>("marks");
    QTest::newRow("gaps both right") << 0 << QVariantList{" LET", "y"} << QVariantList{true, true};
    QTest::newRow("second gap wrong") << 0 << QVariantList{"let", "z"} << QVariantList{true, false};
    QTest::newRow("first gap wrong, second still marked") << 0 << QVariantList{"var", "x"} << QVariantList{false, true};
    QTest::newRow("lines in order") << 1 << QVariantList{"A", " B", "C"} << QVariantList{true, true, true};
    QTest::newRow("two lines swapped") << 1 << QVariantList{"A", "C", "B"} << QVariantList{true, false, false};
    QTest::newRow("a line too many") << 1 << QVariantList{"A", "B", "C", "D"} << QVariantList{true, true, true, false};
    QTest::newRow("a line missing") << 1 << QVariantList{"A", "B"} << QVariantList{true, true};
}

void LearnerWorkTest::marksPerGapAndLine()
{
    QFETCH(int, exercise);
    QFETCH(QVariantList, answer);
    QFETCH(QVariantList, marks);
    CourseFixture f(kCourse);
    Course& course = f.start();
    course.startLesson("l2");
    course.toExercises();
    for (int i = 0; i < exercise; ++i)
        course.nextExercise();
    const bool right = exercise == 0 ? course.answerBlanks(answer) : course.answerParsons(answer);
    QCOMPARE(course.exercise().value("markierungen"), QVariant(marks));
    // An answer is right only with no false mark and one mark per gap (2) or line (3). That is why
    // the row with a missing line has only true marks yet fails.
    QCOMPARE(right, !marks.contains(false) && marks.size() == (exercise == 0 ? 2 : 3));
    course.retryExercise();
    // A retry clears the marks.
    QCOMPARE(course.exercise().value("markierungen"), QVariant(QVariantList()));
}

// The indexes count from 0 into the expected and given lines, with -1 for both when nothing
// differs. Without exact, numbers compare by value, trailing spaces and \r are ignored, and blank
// given lines are passed over. So "x" at given index 3 meets "3" at expected index 2. With exact,
// blank lines and number spelling count, but trailing spaces are still ignored.
void LearnerWorkTest::firstDifferentLine_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedLine");
    QTest::addColumn<int>("givenLine");
    QTest::addColumn<bool>("exact");
    QTest::newRow("equal") << "1\n2\n" << "1\n2" << -1 << -1 << false;
    QTest::newRow("numbers and spaces by the answer rule") << "1.0  \n2\r\n" << "1\n2" << -1 << -1 << false;
    QTest::newRow("second line differs") << "1\n3\n4" << "1\n2\n4" << 1 << 1 << false;
    QTest::newRow("output ends early") << "1\n" << "1\n2\n3" << 1 << 1 << false;
    QTest::newRow("output goes on") << "1\n2\n3" << "1\n2" << 2 << 2 << false;
    QTest::newRow("blank lines passed over") << "1\n\n2\nx" << "1\n2\n3" << 2 << 3 << false;
    QTest::newRow("nothing printed") << "" << "a b" << 0 << 0 << false;
    QTest::newRow("exact: a blank line counts") << "1\n\n2" << "1\n2" << 1 << 1 << true;
    QTest::newRow("exact: the written number counts") << "1\n2.0" << "1\n2" << 1 << 1 << true;
    QTest::newRow("exact: equal up to trailing space") << "1 \n2\n" << "1\n2" << -1 << -1 << true;
}

void LearnerWorkTest::firstDifferentLine()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QFETCH(int, expectedLine);
    QFETCH(int, givenLine);
    QFETCH(bool, exact);
    const LineDifference difference = firstDifference(outputLines(given), outputLines(expected), exact);
    QCOMPARE(difference.expected, expectedLine);
    QCOMPARE(difference.given, givenLine);
}

void LearnerWorkTest::hintIsLocalized()
{
    // The hint follows the course language, and an exercise without a hint gives an empty string.
    CourseFixture f(R"({"sprachen": ["de", "en"], "kapitel": [{"lektionen": [{"id": "l", "aufgaben": [
        {"kind": "mc", "tipp": {"de": "Denk nach", "en": "Think"}}, {"kind": "zahl"}]}]}]})");
    Course& course = f.start();
    course.startLesson("l");
    course.toExercises();
    QCOMPARE(course.exercise().value("tipp"), QVariant("Denk nach"));
    course.setLanguage("en");
    QCOMPARE(course.exercise().value("tipp"), QVariant("Think"));
    course.nextExercise();
    QCOMPARE(course.exercise().value("tipp"), QVariant(""));
}

void LearnerWorkTest::workSurvivesARestart()
{
    CourseFixture f(kCourse);
    {
        Course& course = f.start();
        course.keepDraft("vor der Lektion");  // nowhere to keep it
        course.startLesson("l2");
        course.keepDraft("beim Lesen");
        // A draft kept while the lesson text is read writes no progress file.
        QVERIFY(!QFile::exists(f.progressPath()));
        course.toExercises();
        course.keepDraft(QVariantList{"let", ""});
        course.nextExercise();
        course.keepDraft(QVariantList{QVariantMap{{"line", "B"}, {"used", true}}, QVariantMap{{"line", "A"}, {"used", false}}});
        course.answerParsons({"A", "B", "C"});
        course.nextExercise();
        // The code exercise is checked with nothing run, so its comparison lists the expected
        // output split into lines, with the trailing newline adding none.
        course.checkRun();  // wrong: nothing ran
        QCOMPARE(course.exercise().value("vergleich").toMap().value("erwartet"), QVariant(QStringList{"1", "2", "3"}));
        course.nextExercise();
        course.keepDraft("4");
        course.keepProgram("rust", "fn main() { println!(\"mein\"); }");
        // The language of the last program kept becomes the playground's "sprache", and both
        // programs are kept.
        course.keepProgram("python", "print(1)");
    }
    Course& again = f.start();
    QVERIFY(begun(again, "l2"));
    QCOMPARE(again.playground(), (QVariantMap{{"sprache", "python"},
        {"programme", QVariantMap{{"rust", "fn main() { println!(\"mein\"); }"}, {"python", "print(1)"}}}}));
    again.resumeLesson("l2");
    // The lesson resumes at index 3, the prediction, with its draft.
    QCOMPARE(again.lesson().value("index"), QVariant(3));
    QCOMPARE(again.exercise().value("entwurf"), QVariant("4"));
    QVERIFY(again.answerText("5"));
    again.nextExercise();
    // Exercise 1 was skipped, with its draft still there.
    QCOMPARE(again.exercise().value("uebersprungen"), QVariant(1));
    // The two first tries are the line ordering and the prediction; the code check was wrong and
    // the gaps were never answered.
    QCOMPARE(again.exercise().value("ersterVersuch"), QVariant(2));
    again.toSkipped();
    QCOMPARE(again.exercise().value("entwurf"), QVariant(QVariantList{"let", ""}));

    // Starting afresh forgets the pass and the typed answers, not the code.
    again.keepCode("fn main() { eigener Code }");
    again.startLesson("l2");
    QVERIFY(!begun(again, "l2"));
    again.toExercises();
    QVERIFY(!again.exercise().value("entwurf").isValid());
    // The saved drafts are gone, while the one kept solution remains under "loesungen".
    QVERIFY(!f.savedProgress().contains("entwuerfe"));
    QCOMPARE(f.savedProgress().value("loesungen").toMap().size(), 1);
}

void LearnerWorkTest::olderProgressFileLoadsUnchanged()
{
    // This progress file has only older keys, including a solution kept for exercise index 2 of l2
    // and a card record.
    const QByteArray before = R"({"level": 2, "sprache": "de", "letzte": "l1", "eigenes": [1, 2],
        "lektionen": {"l1": {"stand": "fertig", "richtig": 2, "gesamt": 5, "zeit": 1600000000}, "l2": {"stand": "bekannt"}},
        "loesungen": {"l2/2": "fn main() { alt }"},
        "karten": {"l1#0": {"tage": 1, "faellig": 1, "gesehen": 1}}})";
    CourseFixture f(kCourse, before);
    Course& course = f.start();
    QCOMPARE(course.level(), 2);
    const QVariantList lessons = asMap(course.chapters().at(0)).value("lektionen").toList();
    QCOMPARE(asMap(lessons.at(0)).value("stand"), QVariant("fertig"));
    QCOMPARE(asMap(lessons.at(1)).value("stand"), QVariant("bekannt"));
    QVERIFY(!begun(course, "l2"));
    course.resumeLesson("l2");  // no pass kept: from the lesson text
    // With no saved pass the lesson resumes at index -1, which is the lesson text.
    QCOMPARE(course.lesson().value("index"), QVariant(-1));
    course.toExercises();
    course.nextExercise();
    course.nextExercise();
    // Two steps on is the code exercise, whose template comes from the kept solution "l2/2".
    QCOMPARE(course.exercise().value("vorlage"), QVariant("fn main() { alt }"));
    QCOMPARE(course.playground().value("programme"), QVariant(QVariantMap()));

    // The older keys are written back as they were, the new ones beside them.
    QVariantMap saved = f.savedProgress();
    QVERIFY(saved.contains("unterwegs"));
    saved.remove("unterwegs");
    // "geoeffnet" holds only l2, the lesson opened here.
    QCOMPARE(saved.take("geoeffnet").toMap().keys(), QStringList{"l2"});  // its cards join the reviews
    // The literal is parsed too, so both sides hold doubles and the older keys must match exactly.
    QCOMPARE(saved, parseJson(QString::fromUtf8(before)).toMap());
}

QTEST_GUILESS_MAIN(LearnerWorkTest)
#include "tst_learnerwork.moc"
