// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise map of every kind and the judging of answers.
#include <QSignalSpy>
#include <QtTest>

#include "course/answercheck.h"
#include "fixture.h"
#include "shell/variants.h"

namespace {

// Ten exercises in one lesson "l1", in the order the Index enum names them. The first of each kind
// fills every key, and a later one of the same kind leaves keys out or gives them odd types
// ("starter": 7). The last entry has no "kind". The "mc" options mix a plain string, a language
// map and a number.
const QByteArray kCourse = R"({"sprachen": ["de", "en"], "kapitel": [{"titel": "K", "lektionen": [{"id": "l1", "aufgaben": [
  {"kind": "mc", "q": {"de": "Welche?", "en": "Which?"}, "options": ["a", {"de": "b"}, 3], "answer": 1,
   "code": "x = 1;", "warum": "weil", "why": "because", "skizze": {"s": 1}, "ziel": "Z"},
  {"kind": "predict", "answer": "Ergebnis: 42", "code": "print", "why": "nur why"},
  {"kind": "blank", "answers": ["int", "i < n"], "alts": [["long", "short"]], "code": "__ x;"},
  {"kind": "parsons", "lines": ["A", "B", "C", "D"]},
  {"kind": "zahl", "antwort": 10, "einheit": {"de": "Meter"}},
  {"kind": "code", "starter": "fn main() {}", "expect": "a b", "solution": "s", "plot": true},
  {"kind": "zahl", "antwort": -10, "toleranz": 0},
  {"kind": "parsons", "distractors": ["x", "y"]},
  {"kind": "code", "seconds": 3, "starter": 7},
  {"q": "ohne Art"}
]}]}]})";

// Position of each entry in kCourse. Open(index) reaches an entry by calling nextExercise that
// many times, so reordering kCourse without this enum points every test at the wrong exercise.
enum Index { Mc, Predict, Blank, Parsons, Zahl, Code, ZahlStrict, ParsonsDistractors, CodeSeconds, NoKind };

// Gives each test its own fixture and Course, already moved to one exercise. The members are built
// in declaration order, and that order is needed: f must exist before course is bound to the
// reference that f.start() returns.
struct Open {
    // The reference points into f's unique_ptr and stays valid only while f lives and start() is
    // not called again.
    explicit Open(int index) : f(kCourse), course(f.start())
    {
        // startLesson opens the lesson text, where no exercise is active (see
        // noExerciseStillBooks). toExercises moves to index 0, which the map numbers as "nummer"
        // 1.
        course.startLesson("l1");
        course.toExercises();
        for (int i = 0; i < index; ++i)
            course.nextExercise();
    }
    CourseFixture f;
    Course& course;
};

// Copies the nine keys that every exercise map shares. value() returns an invalid QVariant for an
// absent key, so a missing key makes the comparison against a full map fail.
QVariantMap common(const QVariantMap& exercise)
{
    QVariantMap result;
    for (const char* key : {"leer", "art", "nummer", "gesamt", "geprueft", "richtig", "loesungZeigen", "versuche", "gewaehlt"})
        result.insert(key, exercise.value(key));
    return result;
}

} // namespace

// QtTest runs the private slots in declared order and feeds each _data slot's rows to the slot of
// the same name without the suffix.
class AnswersTest : public QObject {
    Q_OBJECT
private slots:
    void exerciseMapOfEveryKind();
    void exerciseMapDefaults();
    void parsonsShuffleIsStable();
    void textMatching_data();
    void textMatching();
    void exactTextMatching_data();
    void exactTextMatching();
    void gapMatching_data();
    void gapMatching();
    void gapMarking();
    void parsonsJudging_data();
    void parsonsJudging();
    void exactAndOrderKeys();
    void numberMatching_data();
    void numberMatching();
    void answerOperations();
    void answerStateMachine_data();
    void answerStateMachine();
    void explanationWaitsForARightAnswer_data();
    void explanationWaitsForARightAnswer();
    void checkRunComparesOutput();
    void noExerciseStillBooks();
    void wrongTypesNeverCrash();
};

// "gesamt" is 10 because the entry without "kind" is counted as well. An option given as a
// language map resolves to its text ("b"), and the number 3 becomes the string "3". An absent
// "herleitung" reads as "", while "bild" is present but invalid.
void AnswersTest::exerciseMapOfEveryKind()
{
    Open o(Mc);
    QVariantMap e = o.course.exercise();
    QCOMPARE(common(e), (QVariantMap{{"leer", false}, {"art", "mc"}, {"nummer", 1}, {"gesamt", 10}, {"geprueft", false},
                                     {"richtig", false}, {"loesungZeigen", false}, {"versuche", 0}, {"gewaehlt", -1}}));
    QCOMPARE(e.value("frage"), QVariant("Welche?"));
    QCOMPARE(e.value("warum"), QVariant("weil"));
    QCOMPARE(e.value("ziel"), QVariant("Z"));
    QCOMPARE(e.value("herleitung"), QVariant(""));
    // JSON numbers arrive as double, hence 1.0 for the sketch value and for "antwort".
    QCOMPARE(e.value("skizze"), QVariant(QVariantMap{{"s", 1.0}}));
    QVERIFY(e.contains("bild") && !e.value("bild").isValid());
    QCOMPARE(e.value("optionen"), QVariant(QVariantList{"a", "b", "3"}));
    QCOMPARE(e.value("antwort"), QVariant(1.0));
    QCOMPARE(e.value("code"), QVariant("x = 1;"));
    // Language-dependent keys are resolved on each exercise() call. The option that has only a
    // "de" text still reads "b" in English, and the plain strings stay as they are.
    o.course.setLanguage("en");
    QCOMPARE(o.course.exercise().value("frage"), QVariant("Which?"));
    QCOMPARE(o.course.exercise().value("optionen"), QVariant(QVariantList{"a", "b", "3"}));

    o.course.nextExercise();
    e = o.course.exercise();
    // This entry has "why" but no "warum", and "warum" takes its value. In the "mc" entry, which
    // has both, "warum" won ("weil").
    QCOMPARE(e.value("warum"), QVariant("nur why"));
    QCOMPARE(e.value("antwort"), QVariant("Ergebnis: 42"));
    QCOMPARE(e.value("code"), QVariant("print"));
    QVERIFY(!e.contains("optionen"));

    o.course.nextExercise();
    e = o.course.exercise();
    // "luecken" is the number of expected answers, here 2. "alts" never reaches the map and is
    // used only when judging.
    QCOMPARE(e.value("antworten"), QVariant(QVariantList{"int", "i < n"}));
    QCOMPARE(e.value("luecken"), QVariant(2));
    QVERIFY(!e.contains("alts"));

    o.course.nextExercise();
    e = o.course.exercise();
    QCOMPARE(e.value("zeilen"), QVariant(QVariantList{"A", "B", "C", "D"}));
    // "gemischt" is shuffledLines of "zeilen" for lesson "l1" and index 3, while "zeilen" keeps
    // the source order.
    QCOMPARE(e.value("gemischt"), QVariant(QVariantList{"A", "C", "B", "D"}));  // lesson l1, exercise 3

    o.course.nextExercise();
    e = o.course.exercise();
    // "einheit" resolves like the other texts. An absent "toleranz" becomes 0.1.
    QCOMPARE(e.value("einheit"), QVariant("Meter"));
    QCOMPARE(e.value("toleranz"), QVariant(0.1));
    QCOMPARE(e.value("antwort"), QVariant(10.0));

    o.course.nextExercise();
    e = o.course.exercise();
    // The code keys appear under other names: starter as "vorlage", expect as "erwartet", solution
    // as "loesung", plot as "zeichnet". An absent "seconds" gives the int 10.
    QCOMPARE(e.value("vorlage"), QVariant("fn main() {}"));
    QCOMPARE(e.value("erwartet"), QVariant("a b"));
    QCOMPARE(e.value("loesung"), QVariant("s"));
    QCOMPARE(e.value("zeichnet"), QVariant(true));
    QCOMPARE(e.value("sekunden"), QVariant(10));
    // Reading the map twice and comparing the results shows that building it changes no state,
    // such as the shuffle or the counts.
    QCOMPARE(e, o.course.exercise());  // reading changes nothing
}

// Starts at ZahlStrict and walks to the end of the lesson. "toleranz": 0 is kept as 0.0, so only
// an absent key gets the 0.1 default.
void AnswersTest::exerciseMapDefaults()
{
    Open o(ZahlStrict);
    QCOMPARE(o.course.exercise().value("toleranz"), QVariant(0.0));
    o.course.nextExercise();
    // Without "lines", "zeilen" is empty, yet "gemischt" holds the two distractors. Distractors
    // therefore enter the shuffled list, but not the list of lines.
    QCOMPARE(o.course.exercise().value("zeilen"), QVariant(QVariantList()));
    QCOMPARE(o.course.exercise().value("gemischt"), QVariant(QVariantList{"y", "x"}));
    o.course.nextExercise();
    // A given "seconds" stays a double (3.0), unlike the int default of 10. The numeric "starter"
    // turns into the string "7".
    QCOMPARE(o.course.exercise().value("sekunden"), QVariant(3.0));
    QCOMPARE(o.course.exercise().value("vorlage"), QVariant("7"));
    o.course.nextExercise();
    const QVariantMap e = o.course.exercise();
    // With no "kind", "art" is the empty string, and the string "q" still fills "frage".
    QCOMPARE(e.value("art"), QVariant(""));
    QCOMPARE(e.value("frage"), QVariant("ohne Art"));
    QCOMPARE(e.size(), 25);  // only the common keys
}

// shuffledLines depends only on the lines, the lesson id and the exercise index, so the same
// exercise always shows the same order.
void AnswersTest::parsonsShuffleIsStable()
{
    // The worked example: lesson l1, exercise 0, lines A B C D.
    QCOMPARE(shuffledLines({"A", "B", "C", "D"}, "l1", 0), (QVariantList{"D", "A", "C", "B"}));
    // One line and no lines come back unchanged: the shuffle never adds or drops an entry.
    QCOMPARE(shuffledLines({"A"}, "l1", 0), (QVariantList{"A"}));
    QCOMPARE(shuffledLines({}, "l1", 0), QVariantList());
    // The order depends on the exercise and lesson, and always keeps every line.
    QVariantList lines;
    for (int i = 0; i < 12; ++i)
        lines << QString::number(i);
    // Twelve lines and a long id with a non-ASCII character. Indexes 3 and 4 must give different
    // orders, and index 3 must give the same order each time it is asked.
    const QVariantList a = shuffledLines(lines, "lektion-mit-einem-langen-namen-\u00fc", 3);
    const QVariantList b = shuffledLines(lines, "lektion-mit-einem-langen-namen-\u00fc", 4);
    QVERIFY(a != b);
    QCOMPARE(a, shuffledLines(lines, "lektion-mit-einem-langen-namen-\u00fc", 3));
    // The lines are sorted by numeric value, not as strings (where "10" would come before "2"),
    // and then compared with the input. Equality proves the result is a permutation.
    QStringList sorted;
    for (const QVariant& v : a)
        sorted << v.toString();
    std::sort(sorted.begin(), sorted.end(), [](const QString& x, const QString& y) { return x.toInt() < y.toInt(); });
    QCOMPARE(QVariantList(sorted.begin(), sorted.end()), lines);
    // A long id whose hash wraps around to a negative number.
    QCOMPARE(shuffledLines({"A", "B", "C", "D", "E", "F", "G"}, "kapitel-zwei-lektion-drei", 5), (QVariantList{"B", "C", "F", "D", "E", "G", "A"}));
}

void AnswersTest::textMatching_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("matches");
    QTest::newRow("blanks around") << "  42 \n" << "42" << true;
    QTest::newRow("token count") << "42 43" << "42" << false;
    QTest::newRow("both empty") << " \n\t" << "" << true;
    QTest::newRow("exponent") << "1e3" << "1000" << true;
    QTest::newRow("within 1e-6 relative") << "1000.0005" << "1000" << true;
    QTest::newRow("beyond 1e-6 relative") << "1000.002" << "1000" << false;
    QTest::newRow("absolute below 1") << "0.0000005" << "0" << true;
    QTest::newRow("3.0 is 3") << "3.0" << "3" << true;
    QTest::newRow("0.1000001") << "0.1000001" << "0.1" << true;
    QTest::newRow("white space only separates") << "Ergebnis:  42\n" << "Ergebnis: 42" << true;
    QTest::newRow("case counts") << "ergebnis: 42" << "Ergebnis: 42" << false;
    QTest::newRow("lines and empty lines") << "a\n\nb\n" << "a b" << true;
    QTest::newRow("unicode space") << QString("a\u00a0b") << "a b" << true;
    QTest::newRow("nan and nan") << "nan" << "NaN" << true;
    QTest::newRow("nan and number") << "nan" << "1" << false;
    QTest::newRow("group separator refused") << "1,000" << "1000" << false;
    QTest::newRow("word and number") << "x" << "1" << false;
}

void AnswersTest::textMatching()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QFETCH(bool, matches);
    QCOMPARE(textMatches(given, expected), matches);
}

// Exact mode drops white space at each line end, trailing empty lines and the CR of CRLF.
// Everything else compares character by character: leading and inner spaces, number format, and
// inner or leading empty lines.
void AnswersTest::exactTextMatching_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("matches");
    QTest::newRow("final newline or none") << "3.500\n\n" << "3.500" << true;
    QTest::newRow("white space at line ends") << "a  \nb\t\n" << "a\nb" << true;
    QTest::newRow("windows line breaks") << "a\r\nb\r\n" << "a\nb" << true;
    QTest::newRow("number format counts") << "3.5" << "3.500" << false;
    QTest::newRow("2 is not 2.0") << "2" << "2.0" << false;
    QTest::newRow("case counts") << "guten Morgen" << "Guten Morgen" << false;
    QTest::newRow("inner spacing counts") << "Summe:  10" << "Summe: 10" << false;
    QTest::newRow("leading spacing counts") << "   7" << "7" << false;
    QTest::newRow("line break counts") << "Guten\nMorgen, C!" << "Guten Morgen,\nC!" << false;
    QTest::newRow("inner empty line counts") << "a\n\nb" << "a\nb" << false;
    QTest::newRow("leading empty line counts") << "\na" << "a" << false;
    QTest::newRow("both empty") << "\n  \n" << "" << true;
}

void AnswersTest::exactTextMatching()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QFETCH(bool, matches);
    // The third argument of textMatches selects exact mode, and both entry points must agree row
    // by row.
    QCOMPARE(textMatches(given, expected, true), matches);
    QCOMPARE(exactTextMatches(given, expected), matches);
    // What is exact-equal is always tolerant-equal as well.
    if (matches)
        QVERIFY(textMatches(given, expected));
}

// A gap ignores all white space ("in t" is "int", "I<N" is "i < n") and ignores case unless exact
// is set. Alternatives are judged by the same rules. In exact mode spacing stays free, but case
// counts, for alternatives too.
void AnswersTest::gapMatching_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("alternatives");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<bool>("matches");
    QTest::newRow("case") << "Int" << "int" << QStringList() << false << true;
    QTest::newRow("inner blank") << "in t" << "int" << QStringList() << false << true;
    QTest::newRow("spaces in expected") << "I<N" << "i < n" << QStringList() << false << true;
    QTest::newRow("alternative") << "Y" << "z" << QStringList{"x", "y"} << false << true;
    QTest::newRow("wrong") << "q" << "z" << QStringList{"x", "y"} << false << false;
    QTest::newRow("empty matches empty") << " " << "" << QStringList() << false << true;
    QTest::newRow("exact: case counts") << "Printf" << "printf" << QStringList() << true << false;
    QTest::newRow("exact: header case") << "Math.h" << "math.h" << QStringList() << true << false;
    QTest::newRow("exact: spacing still free") << "i<n" << "i < n" << QStringList() << true << true;
    QTest::newRow("exact: alternative case") << "LONG" << "int" << QStringList{"long"} << true << false;
    QTest::newRow("exact: alternative") << "long" << "int" << QStringList{"long"} << true << true;
}

void AnswersTest::gapMatching()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QFETCH(QStringList, alternatives);
    QFETCH(bool, exact);
    QFETCH(bool, matches);
    QCOMPARE(gapMatches(given, expected, alternatives, exact), matches);
}

// gapMarks gives one flag per expected answer. Alternatives are indexed by gap, and an entry that
// is not a list ("keine Liste") acts as none. In the first row "LONG" passes through "long" with
// case ignored and "i<=n" fails. In the exact row "LONG" and "Printf" fail on case.
void AnswersTest::gapMarking()
{
    const QVariantList answers{"int", "i < n", "printf"};
    const QVariantList alternatives{QVariantList{"long"}, "keine Liste"};
    QCOMPARE(gapMarks({"LONG", "i<=n", "printf"}, answers, alternatives), (QVariantList{true, false, true}));
    QCOMPARE(gapMarks({"LONG", "i<n", "Printf"}, answers, alternatives, true), (QVariantList{false, true, false}));
    // Missing values are wrong; surplus values are not marked.
    QCOMPARE(gapMarks({"int"}, answers, {}), (QVariantList{true, false, false}));
    // The fourth value "x" has no expected answer, so the result keeps the length of answers (3).
    QCOMPARE(gapMarks({"int", "i<n", "printf", "x"}, answers, {}), (QVariantList{true, true, true}));
    QCOMPARE(gapMarks({}, {}, {}), QVariantList());
}

void AnswersTest::parsonsJudging_data()
{
    // Lines A B C D; C and B may swap: the alternative order 0 2 1 3.
    QTest::addColumn<QVariantList>("placed");
    QTest::addColumn<QVariantList>("orders");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QVariantList>("marks");
    const QVariantList swap{QVariantList{0, 2, 1, 3}};
    QTest::newRow("the lines' own order") << QVariantList{"A", " B", "C\t", "D"} << swap << true
                                          << QVariantList{true, true, true, true};
    QTest::newRow("the alternative") << QVariantList{"A", "C", "B", "D"} << swap << true
                                     << QVariantList{true, true, true, true};
    QTest::newRow("no alternative listed") << QVariantList{"A", "C", "B", "D"} << QVariantList() << false
                                           << QVariantList{true, false, false, true};
    // A C D B agrees with the lines' own order A B C D in one place (A) and with A C B D in two
    // (A, C). The marks therefore follow the swap: true, true, false, false.
    QTest::newRow("marks follow the closer order") << QVariantList{"A", "C", "D", "B"} << swap << false
                                                   << QVariantList{true, true, false, false};
    QTest::newRow("tie: the lines' own order") << QVariantList{"D", "B", "C", "A"} << swap << false
                                               << QVariantList{false, true, true, false};
    // An extra line is marked false. With a line too few, only the placed lines get marks, and the
    // answer is not right.
    QTest::newRow("a line too many") << QVariantList{"A", "B", "C", "D", "x"} << swap << false
                                     << QVariantList{true, true, true, true, false};
    QTest::newRow("a line too few") << QVariantList{"A", "B", "C"} << swap << false
                                    << QVariantList{true, true, true};
    QTest::newRow("case counts") << QVariantList{"a", "B", "C", "D"} << swap << false
                                 << QVariantList{false, true, true, true};
    // Orders that are no permutation of 0..3 are ignored, not trusted.
    QTest::newRow("bad orders skipped") << QVariantList{"A", "A", "A", "A"}
                                        << QVariantList{QVariantList{0, 0, 0, 0}, QVariantList{0, 1, 2},
                                                        QVariantList{0, 1, 2, 4}, QVariantList{-1, 1, 2, 3},
                                                        QVariantList{0.5, 1, 2, 3}, "0123"}
                                        << false << QVariantList{true, false, false, false};
}

// The same rows check both the verdict and the per-line marks.
void AnswersTest::parsonsJudging()
{
    QFETCH(QVariantList, placed);
    QFETCH(QVariantList, orders);
    QFETCH(bool, right);
    QFETCH(QVariantList, marks);
    const QVariantList lines{"A", "B", "C", "D"};
    QCOMPARE(parsonsMatches(placed, lines, orders), right);
    QCOMPARE(parsonsMarks(placed, lines, orders), marks);
}

// "genau" switches predict, blank and code exercises to exact judging. "reihenfolgen" supplies
// alternative parsons orders.
void AnswersTest::exactAndOrderKeys()
{
    // The keys reach the judging of a lesson's exercises; without them nothing changes.
    CourseFixture f(R"({"kapitel": [{"lektionen": [{"id": "g", "aufgaben": [
      {"kind": "predict", "answer": "3.500", "genau": true},
      {"kind": "predict", "answer": "3.500"},
      {"kind": "blank", "answers": ["printf"], "genau": true},
      {"kind": "parsons", "lines": ["a", "b", "c"], "reihenfolgen": [[1, 0, 2]]},
      {"kind": "code", "expect": "2.0", "genau": true}]}]}]})");
    Course& course = f.start();
    course.startLesson("g");
    course.toExercises();
    // Exact mode rejects "3.5" against "3.500" but accepts "3.500\n", because a final newline is
    // dropped.
    QVERIFY(!course.answerText("3.5"));
    QVERIFY(course.answerText("3.500\n"));
    course.nextExercise();
    // The same predict answer without "genau" is judged tolerantly, and 3.5 equals 3.500 as a
    // number.
    QVERIFY(course.answerText("3.5"));
    course.nextExercise();
    QVERIFY(!course.answerBlanks({"Printf"}));
    QVERIFY(course.answerBlanks({" printf "}));
    course.nextExercise();
    // The order [1, 0, 2] allows b a c, and the lines' own order a b c is still accepted. a c b is
    // neither.
    QVERIFY(course.answerParsons({"b", "a", "c"}));
    QVERIFY(course.answerParsons({"a", "b", "c"}));
    QVERIFY(!course.answerParsons({"a", "c", "b"}));
    course.nextExercise();
    QVERIFY(!course.checkRun());  // no run: empty output is not "2.0"
}

// The tolerance is a fraction of the expected value: 10.9 against 10 is 0.9 off, within 0.1 × 10 =
// 1, while 11.1 is 1.1 off. At expected 0 a fixed bound of 1e-9 applies: 5e-10 passes and 2e-9
// fails. A NaN answer or a NaN tolerance never matches.
void AnswersTest::numberMatching_data()
{
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<bool>("matches");
    QTest::newRow("10.9 of 10") << 10.9 << 10.0 << 0.1 << true;
    QTest::newRow("11.1 of 10") << 11.1 << 10.0 << 0.1 << false;
    QTest::newRow("10.9 of -10") << 10.9 << -10.0 << 0.1 << false;
    QTest::newRow("-10.9 of -10") << -10.9 << -10.0 << 0.1 << true;
    QTest::newRow("zero within 1e-9") << 5e-10 << 0.0 << 0.1 << true;
    QTest::newRow("zero beyond 1e-9") << 2e-9 << 0.0 << 0.1 << false;
    QTest::newRow("nan") << qQNaN() << 1.0 << 0.1 << false;
    QTest::newRow("nan tolerance") << 1.0 << 1.0 << qQNaN() << false;
}

void AnswersTest::numberMatching()
{
    QFETCH(double, given);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QFETCH(bool, matches);
    QCOMPARE(numberMatches(given, expected, tolerance), matches);
}

// Each answer operation returns its verdict, records the choice and emits lessonChanged.
void AnswersTest::answerOperations()
{
    Open o(Mc);
    QSignalSpy spy(&o.course, &Course::lessonChanged);
    QVERIFY(!o.course.answerChoice(2));
    QCOMPARE(o.course.exercise().value("gewaehlt"), QVariant(2));
    QCOMPARE(spy.count(), 1);
    // retryExercise clears the choice back to -1 before the right answer is given.
    o.course.retryExercise();
    QCOMPARE(o.course.exercise().value("gewaehlt"), QVariant(-1));
    QVERIFY(o.course.answerChoice(1));

    o.course.nextExercise();
    QVERIFY(o.course.answerText("Ergebnis:   42\n"));

    o.course.nextExercise();
    // "LONG" passes through the first gap's alternative, with case ignored. The next answer passes
    // because all white space is ignored.
    QVERIFY(o.course.answerBlanks({"LONG", "i<n"}));
    QVERIFY(o.course.answerBlanks({"int", " I <  N "}));
    // "short" and "i<n" both match, but a third value makes the count wrong, and the whole answer
    // fails. gapMarks, by contrast, ignores surplus values.
    QVERIFY(!o.course.answerBlanks({"short", "i<n", "extra"}));
    QVERIFY(!o.course.answerBlanks({"int", "long"}));  // no alternatives for the second gap

    o.course.nextExercise();
    // Parsons lines are trimmed, and without "reihenfolgen" only the source order is right.
    QVERIFY(o.course.answerParsons({"  A", "\tB", "C ", "D"}));
    QVERIFY(!o.course.answerParsons({"A", "B", "C", "D", "x"}));
    QVERIFY(!o.course.answerParsons({"B", "A", "C", "D"}));
    QVERIFY(!o.course.answerParsons({"a", "B", "C", "D"}));

    o.course.nextExercise();
    // 10.9 is within the default 0.1 of 10, and 11.1 is not.
    QVERIFY(o.course.answerNumber(10.9));
    QVERIFY(!o.course.answerNumber(11.1));

    o.course.nextExercise();  // code
    o.course.nextExercise();  // strict number
    // With "toleranz" 0, only the exact value passes. The "exercise" property shows the same map
    // as exercise(), and "richtig" follows the latest verdict.
    QVERIFY(o.course.answerNumber(-10.0));
    QVERIFY(!o.course.answerNumber(-10.001));
    QCOMPARE(o.course.property("exercise").toMap().value("richtig"), QVariant(false));
}

// "versuche" counts answers, not retries or solutions. "geprueft" holds from an answer until a
// retry. "loesungZeigen" turns on after a wrong answer or showSolution and survives a retry. The
// lesson totals book only the first answer after the start or after a retry: "ww" books 1, "wtr"
// books 2 with 1 right, and "wr" books the wrong one.
void AnswersTest::answerStateMachine_data()
{
    // Steps: r = right answer, w = wrong answer, t = retry, s = show solution.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<bool>("evaluated");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<bool>("solution");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("explained");  // "warum" may be shown
    QTest::newRow("first wrong offers the solution") << "w" << 1 << true << false << true << 1 << 0 << false;
    QTest::newRow("wrong twice") << "ww" << 2 << true << false << true << 1 << 0 << false;
    QTest::newRow("wrong, retry, right") << "wtr" << 2 << true << true << true << 2 << 1 << true;
    QTest::newRow("right, retry, wrong") << "rtw" << 2 << true << false << true << 2 << 1 << false;
    // After a right answer and a retry the exercise is unjudged again, the solution stays hidden
    // and "warum" is hidden, although the booked right answer remains.
    QTest::newRow("right, retry") << "rt" << 1 << false << false << false << 1 << 1 << false;
    QTest::newRow("wrong then right without retry") << "wr" << 2 << true << true << true << 1 << 0 << true;
    QTest::newRow("offered stays after retry") << "wwt" << 2 << false << false << true << 1 << 0 << false;
    QTest::newRow("wrong, then the solution") << "ws" << 1 << true << false << true << 1 << 0 << true;
    QTest::newRow("the solution stays explained on retry") << "wst" << 1 << false << false << true << 1 << 0 << true;
    QTest::newRow("show at once") << "s" << 0 << false << false << true << 0 << 0 << true;
    QTest::newRow("right once") << "r" << 1 << true << true << false << 1 << 1 << true;
}

// The Zahl entry expects 10, so answering 10 is right and answering 99 is wrong.
void AnswersTest::answerStateMachine()
{
    QFETCH(QString, steps);
    QFETCH(int, attempts);
    QFETCH(bool, evaluated);
    QFETCH(bool, correct);
    QFETCH(bool, solution);
    QFETCH(int, answered);
    QFETCH(int, right);
    QFETCH(bool, explained);
    Open o(Zahl);
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'r': o.course.answerNumber(10); break;
        case 'w': o.course.answerNumber(99); break;
        case 't': o.course.retryExercise(); break;
        case 's': o.course.showSolution(); break;
        }
    }
    const QVariantMap e = o.course.exercise();
    QCOMPARE(e.value("versuche"), QVariant(attempts));
    QCOMPARE(e.value("geprueft"), QVariant(evaluated));
    QCOMPARE(e.value("richtig"), QVariant(correct));
    QCOMPARE(e.value("loesungZeigen"), QVariant(solution));
    QCOMPARE(e.value("warumSichtbar"), QVariant(explained));
    // The lesson counts show once the lesson is over; a new exercise starts clean.
    o.course.nextExercise();
    const QVariantMap next = o.course.exercise();
    QCOMPARE(next.value("versuche"), QVariant(0));
    QCOMPARE(next.value("loesungZeigen"), QVariant(false));
    QCOMPARE(next.value("warumSichtbar"), QVariant(false));
    for (int i = 0; i < 10; ++i)
        o.course.nextExercise();
    QCOMPARE(o.course.exercise().value("beantwortet"), QVariant(answered));
    QCOMPARE(o.course.exercise().value("richtigGesamt"), QVariant(right));
}

// Rows pair each kind with a right or wrong answer. The two code rows call checkRun without any
// run having taken place.
void AnswersTest::explanationWaitsForARightAnswer_data()
{
    // Every kind judged by its own operation: a wrong answer keeps "warum"
    // back (it tells the answer), a right one lets it show.
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("right");
    QTest::newRow("mc wrong") << int(Mc) << false;
    QTest::newRow("mc right") << int(Mc) << true;
    QTest::newRow("predict wrong") << int(Predict) << false;
    QTest::newRow("predict right") << int(Predict) << true;
    QTest::newRow("blank, one gap wrong") << int(Blank) << false;
    QTest::newRow("blank right") << int(Blank) << true;
    QTest::newRow("parsons wrong") << int(Parsons) << false;
    QTest::newRow("parsons right") << int(Parsons) << true;
    QTest::newRow("zahl wrong") << int(Zahl) << false;
    QTest::newRow("zahl right") << int(Zahl) << true;
    QTest::newRow("code, output differs") << int(Code) << false;
    QTest::newRow("code, no output expected") << int(CodeSeconds) << true;  // nothing ran: empty output matches
}

// The default branch serves Code and CodeSeconds. CodeSeconds has no "expect", so its empty
// expected text matches the empty output.
void AnswersTest::explanationWaitsForARightAnswer()
{
    QFETCH(int, index);
    QFETCH(bool, right);
    Open o(index);
    QCOMPARE(o.course.exercise().value("warumSichtbar"), QVariant(false));
    switch (Index(index)) {
    case Mc: o.course.answerChoice(right ? 1 : 0); break;
    case Predict: o.course.answerText(right ? "Ergebnis: 42" : "42"); break;
    case Blank: o.course.answerBlanks({"int", right ? "i < n" : "i > n"}); break;
    case Parsons: o.course.answerParsons(right ? QVariantList{"A", "B", "C", "D"} : QVariantList{"B", "A", "C", "D"}); break;
    case Zahl: o.course.answerNumber(right ? 10 : 1); break;
    default: o.course.checkRun(); break;
    }
    const QVariantMap e = o.course.exercise();
    QCOMPARE(e.value("geprueft"), QVariant(true));
    QCOMPARE(e.value("richtig"), QVariant(right));
    QCOMPARE(e.value("warumSichtbar"), QVariant(right));
    // Asking for the solution after a wrong answer explains it too.
    o.course.showSolution();
    QCOMPARE(o.course.exercise().value("warumSichtbar"), QVariant(true));
}

// Even a failed check marks the exercise as judged ("geprueft").
void AnswersTest::checkRunComparesOutput()
{
    Open o(Code);
    // No run has happened: the output is empty and does not match "a b".
    QVERIFY(!o.course.checkRun());
    QCOMPARE(o.course.exercise().value("geprueft"), QVariant(true));
}

// Before toExercises no exercise is active, and each operation compares against an absent value. A
// choice of 0 is right, blank text matches an empty expectation, and an empty blank list matches
// no answers. Only the first of the three calls is booked.
void AnswersTest::noExerciseStillBooks()
{
    CourseFixture f(kCourse);
    Course& course = f.start();
    course.startLesson("l1");  // the lesson text: no exercise
    QVERIFY(course.answerChoice(0));  // compared with an absent answer, i.e. 0
    QVERIFY(course.answerText("   "));
    QVERIFY(course.answerBlanks({}));
    QCOMPARE(course.exercise().value("beantwortet"), QVariant(1));
    QCOMPARE(course.exercise().value("richtigGesamt"), QVariant(1));
}

// Malformed values must fall back to empty or zero results, through every operation.
void AnswersTest::wrongTypesNeverCrash()
{
    // Every key of every kind with a value of the wrong type.
    CourseFixture f(R"({"kapitel": [{"sprache": 7, "lektionen": [
        {"id": "w", "titel": [1], "formeln": "f", "begriffe": {"a": 1}, "aufgaben": [
          {"kind": "mc", "q": [1, 2], "options": 5, "answer": "eins", "warum": {"fr": "x"}},
          {"kind": "predict", "answer": {"x": 1}},
          {"kind": "blank", "answers": "int", "alts": {"a": 1}},
          {"kind": "parsons", "lines": {"a": 1}, "distractors": 3},
          {"kind": "zahl", "antwort": "zehn", "toleranz": "viel", "einheit": [1]},
          {"kind": "code", "starter": {"a": 1}, "seconds": "lang", "expect": [1]},
          ["keine", "Aufgabe"],
          {"kind": ["mc"]}]},
        {"id": "s", "aufgaben": "keine Liste"}]}]})");
    // The document still loads in spite of the wrong types.
    QVERIFY(f.loaded);
    Course& course = f.start();
    course.startLesson("w");
    // The chapter's numeric "sprache" reaches the lesson as the string "7", and a string "formeln"
    // becomes an empty list.
    QCOMPARE(course.lesson().value("sprache"), QVariant("7"));
    QCOMPARE(course.lesson().value("formeln"), QVariant(QVariantList()));
    course.toExercises();
    // Every operation runs on each of the eight entries. Index 6 is a list, not an exercise, so it
    // has no "nummer" and shows the empty form with the lesson totals.
    for (int i = 0; i < 8; ++i) {
        const QVariantMap e = course.exercise();
        QCOMPARE(e.value("nummer"), i == 6 ? QVariant() : QVariant(i + 1));
        course.answerChoice(0);
        course.answerText("x");
        course.answerBlanks({"int"});
        course.answerParsons({});
        course.answerNumber(0);
        course.checkRun();
        course.showSolution();
        course.retryExercise();
        course.keepCode("code");
        if (i == 0) {
            // The numeric "options" gives no options, and an array "q" gives an empty "frage".
            QCOMPARE(e.value("optionen"), QVariant(QVariantList()));
            QCOMPARE(e.value("frage"), QVariant(""));
        } else if (i == 2) {
            // "answers" as a string yields 0 gaps. "lines" as an object and a numeric
            // "distractors" give an empty shuffle.
            QCOMPARE(e.value("luecken"), QVariant(0));
        } else if (i == 3) {
            QCOMPARE(e.value("gemischt"), QVariant(QVariantList()));
        } else if (i == 6) {
            // A list is no exercise: the empty form, not yet finished (every first
            // evaluation was answerChoice(0) against an answer that reads as 0).
            QCOMPARE(e, (QVariantMap{{"leer", true}, {"fertig", false}, {"richtigGesamt", 6}, {"beantwortet", 6},
                                     {"gesamt", 6}, {"ersterVersuch", 6}, {"uebersprungen", 0}}));
        }
        course.nextExercise();
    }
    // Stepping past the last entry finishes the lesson. The saved progress holds no "begriffe"
    // entries taken from the malformed map.
    QCOMPARE(course.exercise().value("fertig"), QVariant(true));
    QVERIFY(f.savedProgress().value("begriffe").toMap().isEmpty());

    // "aufgaben" given as a string counts as 0 exercises, and toExercises shows the empty form.
    // One step finishes the lesson, so both lessons count in stats as "fertig".
    course.startLesson("s");
    QCOMPARE(course.lesson().value("aufgaben"), QVariant(0));
    course.toExercises();
    QCOMPARE(course.exercise().value("leer"), QVariant(true));
    course.nextExercise();
    QCOMPARE(course.stats().value("fertig"), QVariant(2));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(AnswersTest)
#include "tst_answers.moc"
