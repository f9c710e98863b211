// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The Course object: chapters, plan, lessons and their progress, statistics,
// weak topics, language and kept code.
#include <QSignalSpy>
#include <QtTest>

#include "fixture.h"
#include "shell/variants.h"

namespace {

// Course document shared by most tests: three chapters at stufe 1, 2 and 3 with five lessons in
// all (l1, l2, m1, s1, s2), which is why the stats expect "gesamt" 5. Only l1 has exercises
// (three) and formulas. Only the first chapter has no "sprache". The "einstufung" topics give
// "fluss" a name and "leer" a null name, and weakTopicsOrder relies on both.
const QByteArray kCourse = R"({
  "titel": {"de": "Quellbrett", "en": "Source board"},
  "untertitel": "Programmieren",
  "ausfuehrbar": true,
  "sprachen": ["de", "en"],
  "plan": [{"titel": {"de": "Woche 1", "en": "Week 1"}, "stufen": [1, 2]}, {"titel": "Woche 2"}],
  "einstufung": {"themen": {"fluss": {"de": "Kontrollfluss", "en": "Control flow"}, "leer": null}},
  "kapitel": [
    {"titel": {"de": "Grundlagen", "en": "Basics"}, "text": "Einstieg", "stufe": 1, "farbe": "rot",
     "lektionen": [
       {"id": "l1", "titel": {"de": "Hallo", "en": "Hello"}, "text": "Text 1", "bild": "b.png",
        "beispiel": "int main() {}", "ausgabe": "",
        "formeln": [{"zeichen": "a+b", "untertitel": {"de": "Summe"}, "extra": 1}, {}],
        "begriffe": ["variable", "ausgabe"],
        "aufgaben": [{"kind": "mc", "answer": 1}, {"kind": "predict", "answer": "42"}, {"kind": "zahl", "antwort": 3}]},
       {"id": "l2", "titel": "Zwei", "aufgaben": []}]},
    {"titel": "Mittel", "stufe": 2, "sprache": "python",
     "lektionen": [{"id": "m1", "titel": "Mitte", "beispiel": "import numpy", "begriffe": ["liste"]}]},
    {"titel": "Schwer", "stufe": 3, "sprache": "rust",
     "lektionen": [{"id": "s1", "titel": "S1"}, {"id": "s2", "titel": "S2"}]}
  ]})";

// Collects the "id" of each summary map, keeping list order, so a test can compare the order of
// lessons as one string list.
QStringList ids(const QVariantList& summaries)
{
    QStringList result;
    for (const QVariant& s : summaries)
        result << asString(asMap(s).value("id"));
    return result;
}

// Builds progress JSON that marks each given lesson "fertig" and sets "level". For example,
// finished({"l2"}, 1) gives {"lektionen": {"l2": {"stand": "fertig"}}, "level": 1}. A repeated id
// overwrites its own entry, so it is recorded once.
QByteArray finished(const QStringList& lessonIds, int level)
{
    QVariantMap lessons;
    for (const QString& id : lessonIds)
        lessons.insert(id, QVariantMap{{"stand", "fertig"}});
    return toJsonText(QVariantMap{{"lektionen", lessons}, {"level", level}}).toUtf8();
}

} // namespace

// Each slot builds its own CourseFixture, so no test sees progress written by another.
class LessonsTest : public QObject {
    Q_OBJECT
private slots:
    void freshStartWritesNothing();
    void courseWideProperties();
    void languageIsSavedAndRestored();
    void chaptersAndPlan();
    void lessonMap();
    void unknownLessonIsEmptyAndStillRecorded();
    void walkThroughALesson();
    void lessonWithoutExercises();
    void termsFollowTheLessonScore_data();
    void termsFollowTheLessonScore();
    void nextLessonChoice_data();
    void nextLessonChoice();
    void statsCountLessonsAndDueTerms();
    void weakTopicsOrder_data();
    void weakTopicsOrder();
    void keptCodeSurvivesARestart();
    void saveFailuresAreSilentAndRetried();
};

void LessonsTest::freshStartWritesNothing()
{
    CourseFixture f(kCourse);
    QVERIFY(f.loaded);
    Course& course = f.start();
    QCOMPARE(course.level(), 0);
    QVERIFY(course.needsPlacement());
    // The count of 5 sums the lessons of all three chapters (2 + 1 + 2). With no progress,
    // "fertig", "faellig" and "level" are all 0.
    QCOMPARE(course.stats(), (QVariantMap{{"fertig", 0}, {"gesamt", 5}, {"faellig", 0}, {"level", 0},
                                          {"hoechstesKapitel", 3}, {"planStufen", 2}}));
    QVERIFY(course.weakTopics().isEmpty());
    QCOMPARE(course.lesson(), (QVariantMap{{"leer", true}}));
    // Even with no lesson started, the exercise map reports every counter, all at zero, with
    // "fertig" false.
    QCOMPARE(course.exercise(), (QVariantMap{{"leer", true}, {"fertig", false}, {"richtigGesamt", 0}, {"beantwortet", 0},
                                            {"gesamt", 0}, {"ersterVersuch", 0}, {"uebersprungen", 0}}));
    // Only reading calls here. The check below makes sure that not even the directory of the
    // progress file was created.
    course.chapters();
    course.nextLesson();
    QVERIFY(!QFileInfo::exists(QFileInfo(f.progressPath()).absolutePath()));
}

void LessonsTest::courseWideProperties()
{
    CourseFixture f(kCourse);
    Course& course = f.start();
    QCOMPARE(course.courseTitle(), QString("Quellbrett"));
    QCOMPARE(course.courseSubtitle(), QString("Programmieren"));
    QVERIFY(course.canRun());
    QCOMPARE(course.languages(), (QStringList{"de", "en"}));
    // The interface sees every property through the meta-object.
    QCOMPARE(course.property("courseTitle").toString(), QString("Quellbrett"));
    // The stats map is also reachable by property name, as a QVariantMap.
    QCOMPARE(course.property("stats").toMap().value("gesamt").toInt(), 5);
}

void LessonsTest::languageIsSavedAndRestored()
{
    CourseFixture f(kCourse);
    Course& course = f.start();
    QSignalSpy changed(&course, &Course::changed);
    QSignalSpy lesson(&course, &Course::lessonChanged);
    QSignalSpy placement(&course, &Course::placementChanged);

    // Re-reads the chapters on each call, so the title follows the current language.
    const auto firstLessonTitle = [&course] {
        return asMap(asMap(course.chapters().at(0)).value("lektionen").toList().at(0)).value("titel");
    };
    QCOMPARE(firstLessonTitle(), QVariant("Hallo"));
    course.setLanguage("de");  // the current value: nothing happens
    QCOMPARE(changed.count() + lesson.count() + placement.count(), 0);
    QVERIFY(!QFile::exists(f.progressPath()));

    // setProperty returns true because "language" is a writable property. The switch emits each of
    // the three signals exactly once and saves "sprache" at once.
    QVERIFY(course.setProperty("language", "en"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(lesson.count(), 1);
    QCOMPARE(placement.count(), 1);
    QCOMPARE(course.courseTitle(), QString("Source board"));
    QCOMPARE(firstLessonTitle(), QVariant("Hello"));
    QCOMPARE(f.savedProgress().value("sprache"), QVariant("en"));

    // A second start() builds a new Course on the same progress file, which picks up the saved
    // "en".
    Course& restarted = f.start();
    QCOMPARE(restarted.language(), QString("en"));
    QCOMPARE(asMap(restarted.plan().at(0)).value("titel"), QVariant("Week 1"));

    restarted.setLanguage("fr");  // accepted and saved, ignored after a restart
    QCOMPARE(restarted.language(), QString("fr"));
    QCOMPARE(restarted.courseTitle(), QString("Quellbrett"));  // falls back along the course languages
    // A Course built directly on a freshly loaded document reads the saved "fr". Because "fr" is
    // not among the course's "sprachen", it reports "de" instead.
    CourseDocument fresh;
    QVERIFY(fresh.load(f.home.filePath("kurs.json")));
    f.course.reset();
    Course again(&fresh, f.runner.get(), nullptr, f.progressPath());
    QCOMPARE(again.language(), QString("de"));
}

void LessonsTest::chaptersAndPlan()
{
    // The progress marks only l2 as finished, at level 1.
    CourseFixture f(kCourse, finished({"l2"}, 1));
    Course& course = f.start();
    const QVariantList chapters = course.chapters();
    QCOMPARE(chapters.size(), 3);
    const QVariantMap first = asMap(chapters.at(0));
    QCOMPARE(first.value("titel"), QVariant("Grundlagen"));
    QCOMPARE(first.value("text"), QVariant("Einstieg"));
    QCOMPARE(first.value("farbe"), QVariant("rot"));  // other members pass through
    // JSON numbers come back as double, so stufe compares against 1.0, not 1.
    QCOMPARE(first.value("stufe"), QVariant(1.0));
    const QVariantList lessons = first.value("lektionen").toList();
    QCOMPARE(ids(lessons), (QStringList{"l1", "l2"}));
    // A lesson summary holds exactly these five keys. "aufgaben" is the count of exercises, and l1
    // has no progress entry, so its "stand" is "neu".
    QCOMPARE(asMap(lessons.at(0)), (QVariantMap{{"id", "l1"}, {"titel", "Hallo"}, {"aufgaben", 3}, {"stand", "neu"},
                                               {"begonnen", false}}));
    QCOMPARE(asMap(lessons.at(1)).value("stand"), QVariant("fertig"));
    // A chapter without "text" gets an empty string rather than a missing key.
    QCOMPARE(asMap(chapters.at(1)).value("text"), QVariant(""));

    const QVariantList plan = course.plan();
    QCOMPARE(plan.size(), 2);
    // The plan title is resolved to the current language, and "stufen" holds doubles.
    QCOMPARE(asMap(plan.at(0)), (QVariantMap{{"titel", "Woche 1"}, {"stufen", QVariantList{1.0, 2.0}}}));
}

void LessonsTest::lessonMap()
{
    CourseFixture f(kCourse);
    Course& course = f.start();
    course.startLesson("l1");
    const QVariantMap lesson = course.lesson();
    QCOMPARE(lesson.value("leer"), QVariant(false));
    QCOMPARE(lesson.value("id"), QVariant("l1"));
    QCOMPARE(lesson.value("titel"), QVariant("Hallo"));
    QCOMPARE(lesson.value("kapitel"), QVariant("Grundlagen"));
    QCOMPARE(lesson.value("stufe"), QVariant(1.0));
    QCOMPARE(lesson.value("text"), QVariant("Text 1"));
    QCOMPARE(lesson.value("bild"), QVariant("b.png"));
    QCOMPARE(lesson.value("beispiel"), QVariant("int main() {}"));
    QCOMPARE(lesson.value("aufgaben"), QVariant(3));
    // The index stays -1 until toExercises() is called.
    QCOMPARE(lesson.value("index"), QVariant(-1));
    // The first chapter gives no "sprache", and the lesson reports "c".
    QCOMPARE(lesson.value("sprache"), QVariant("c"));
    // Only the presence of "laeuft" is checked here, not its value.
    QVERIFY(lesson.contains("laeuft"));
    const QVariantList formulas = lesson.value("formeln").toList();
    // The "untertitel" object is resolved to its "de" text, a missing "erklaerung" becomes "", and
    // the unknown "extra" member passes through as a double.
    QCOMPARE(asMap(formulas.at(0)), (QVariantMap{{"zeichen", "a+b"}, {"untertitel", "Summe"}, {"erklaerung", ""}, {"extra", 1.0}}));
    // An empty formula object still yields the three text keys, each as an empty string.
    QCOMPARE(asMap(formulas.at(1)), (QVariantMap{{"zeichen", ""}, {"untertitel", ""}, {"erklaerung", ""}}));

    course.startLesson("m1");
    const QVariantMap python = course.lesson();
    QCOMPARE(python.value("sprache"), QVariant("python"));
    // These keys exist even when the lesson document lacks them. For m1, "bild" is an invalid
    // QVariant, not an empty string.
    QVERIFY(python.contains("id") && python.contains("bild") && python.contains("ausgabe"));
    QVERIFY(!python.value("bild").isValid());
}

void LessonsTest::unknownLessonIsEmptyAndStillRecorded()
{
    CourseFixture f(kCourse);
    Course& course = f.start();
    course.startLesson("gibtsnicht");
    QCOMPARE(course.lesson(), (QVariantMap{{"leer", true}}));
    // Stepping on past an unknown id still records it. It counts as 0 right of 1, the same record
    // that lessonWithoutExercises sees for a lesson with no exercises.
    course.nextExercise();
    const QVariantMap saved = f.savedProgress();
    const QVariantMap record = saved.value("lektionen").toMap().value("gibtsnicht").toMap();
    QCOMPARE(record.value("stand"), QVariant("fertig"));
    QCOMPARE(record.value("richtig"), QVariant(0.0));
    QCOMPARE(record.value("gesamt"), QVariant(1.0));
    QCOMPARE(saved.value("letzte"), QVariant("gibtsnicht"));
    // The unknown lesson lists no terms, so no "begriffe" entry is written at all.
    QVERIFY(!saved.contains("begriffe"));
}

void LessonsTest::walkThroughALesson()
{
    // The existing record has "stand" "bekannt" and an extra member "notiz". The final record
    // shows that "notiz" survives the rewrite.
    CourseFixture f(kCourse, R"({"lektionen": {"l1": {"stand": "bekannt", "notiz": "bleibt"}}})");
    Course& course = f.start();
    QSignalSpy changed(&course, &Course::changed);
    QSignalSpy lessonSpy(&course, &Course::lessonChanged);
    QSignalSpy run(&course, &Course::runChanged);
    QList<QByteArray> order;
    // These lambdas log the order in which the three signals fire.
    connect(&course, &Course::runChanged, [&] { order << "run"; });
    connect(&course, &Course::changed, [&] { order << "changed"; });
    connect(&course, &Course::lessonChanged, [&] { order << "lesson"; });

    course.startLesson("l1");
    // Starting a lesson emits runChanged and then lessonChanged, without changed.
    QCOMPARE(order, (QList<QByteArray>{"run", "lesson"}));
    course.toExercises();
    QCOMPARE(course.lesson().value("index"), QVariant(0));
    // "nummer" counts from 1, while the lesson's "index" counts from 0.
    QCOMPARE(course.exercise().value("nummer"), QVariant(1));

    QVERIFY(course.answerChoice(1));              // right at once
    course.nextExercise();
    QVERIFY(!course.answerText("41"));            // wrong first, then right: counts as wrong
    QVERIFY(course.answerText("42"));
    course.nextExercise();
    // The "zahl" exercise expects 3 and accepts 3.2.
    QVERIFY(course.answerNumber(3.2));
    QCOMPARE(changed.count(), 1);  // the lesson was begun
    QVERIFY(!f.savedProgress().contains("letzte"));  // only the position before the end

    // The fixture's clock supplies the "zeit" stored in the lesson record.
    f.clock = 1800000000;
    order.clear();
    course.nextExercise();
    // Finishing emits run, changed and lesson, in that order.
    QCOMPARE(order, (QList<QByteArray>{"run", "changed", "lesson"}));
    const QVariantMap done = course.exercise();
    // Worked count: three exercises answered and 2 right in total. "ersterVersuch" is also 2,
    // because the second exercise was wrong first.
    QCOMPARE(done, (QVariantMap{{"leer", true}, {"fertig", true}, {"richtigGesamt", 2}, {"beantwortet", 3},
                                {"gesamt", 3}, {"ersterVersuch", 2}, {"uebersprungen", 0}}));

    const QVariantMap saved = f.savedProgress();
    // The record is rewritten with "stand", "richtig", "gesamt" and "zeit", and the unknown
    // "notiz" member is kept.
    QCOMPARE(saved.value("lektionen").toMap().value("l1").toMap(),
             (QVariantMap{{"stand", "fertig"}, {"richtig", 2.0}, {"gesamt", 3.0}, {"zeit", 1800000000.0}, {"notiz", "bleibt"}}));
    QCOMPARE(saved.value("letzte"), QVariant("l1"));
    // Both terms of l1 are stored by name. QVariantMap keys come back sorted, so "ausgabe" comes
    // first.
    QCOMPARE(saved.value("begriffe").toMap().keys(), (QStringList{"ausgabe", "variable"}));
    QCOMPARE(course.stats().value("fertig"), QVariant(1));

    // Every further step in the done state records again with a fresh time.
    f.clock = 1800000100;
    course.nextExercise();
    QCOMPARE(f.savedProgress().value("lektionen").toMap().value("l1").toMap().value("zeit"),
             QVariant(1800000100.0));

    // A new lesson starts with fresh counts.
    course.startLesson("l1");
    // Restarting the same lesson resets the counters and the index.
    QCOMPARE(course.exercise().value("beantwortet"), QVariant(0));
    QCOMPARE(course.lesson().value("index"), QVariant(-1));
}

void LessonsTest::lessonWithoutExercises()
{
    CourseFixture f(kCourse);
    Course& course = f.start();
    course.startLesson("l2");
    course.toExercises();
    QCOMPARE(course.exercise().value("fertig"), QVariant(false));  // index 0 of 0: not yet finished
    // Entering the exercises of an empty lesson saves no record yet.
    QVERIFY(!f.savedProgress().contains("lektionen"));
    course.nextExercise();
    QCOMPARE(course.exercise().value("fertig"), QVariant(true));
    const QVariantMap record = f.savedProgress().value("lektionen").toMap().value("l2").toMap();
    // A lesson without exercises is recorded as 0 right of 1, never 0 of 0.
    QCOMPARE(record.value("richtig"), QVariant(0.0));
    QCOMPARE(record.value("gesamt"), QVariant(1.0));
}

void LessonsTest::termsFollowTheLessonScore_data()
{
    QTest::addColumn<QList<bool>>("answers");  // first evaluations of the five exercises, in order
    QTest::addColumn<int>("streak");
    // The score ratio decides the streak: 5/5 = 1.0 and 3/5 = 0.6 give "wdh" 1, while 2/5 = 0.4
    // and 0/5 = 0 give 0.
    QTest::newRow("5 of 5") << QList<bool>{true, true, true, true, true} << 1;
    QTest::newRow("3 of 5 is 0.6") << QList<bool>{true, false, true, false, true} << 1;
    QTest::newRow("2 of 5 is 0.4") << QList<bool>{true, false, true, false, false} << 0;
    QTest::newRow("none right") << QList<bool>{false, false, false, false, false} << 0;
}

void LessonsTest::termsFollowTheLessonScore()
{
    QFETCH(QList<bool>, answers);
    QFETCH(int, streak);
    const QByteArray mc = R"({"kind": "mc", "answer": 0})";
    // One lesson "t" with five identical mc exercises whose right choice is 0. Term "a" is listed
    // twice.
    CourseFixture f(R"({"kapitel": [{"lektionen": [{"id": "t", "begriffe": ["a", "b", "a"], "aufgaben": [)"
                    + mc + "," + mc + "," + mc + "," + mc + "," + mc + "]}]}]}");
    Course& course = f.start();
    course.startLesson("t");
    course.toExercises();
    for (bool right : answers) {
        // Choice 0 is right and choice 1 is wrong, and each exercise gets exactly one first
        // answer.
        course.answerChoice(right ? 0 : 1);
        course.nextExercise();
    }
    // Keeps stepping until the lesson reports "fertig", so the test does not depend on how many
    // steps finishing takes.
    while (!course.exercise().value("fertig").toBool())
        course.nextExercise();
    const QVariantMap terms = f.savedProgress().value("begriffe").toMap();
    // The duplicate "a" is stored under a single key.
    QCOMPARE(terms.keys(), (QStringList{"a", "b"}));
    const QVariantMap b = terms.value("b").toMap();
    QCOMPARE(b.value("wdh").toInt(), streak);
    // Whatever the score, "tage" is 1 and "faellig" is the clock plus 86400.
    QCOMPARE(b.value("tage").toInt(), 1);
    QCOMPARE(b.value("faellig").toDouble(), f.clock + 86400.0);
    // A term listed twice is rated twice.
    QCOMPARE(terms.value("a").toMap().value("wdh").toInt(), streak ? 2 : 0);
}

void LessonsTest::nextLessonChoice_data()
{
    QTest::addColumn<QByteArray>("progress");
    QTest::addColumn<QVariantMap>("expected");
    // The nextLesson map holds only these five keys.
    const QVariantMap l1{{"leer", false}, {"id", "l1"}, {"titel", "Hallo"}, {"kapitel", "Grundlagen"}, {"stufe", 1.0}};
    // Empty progress means level 0, which is treated like level 1 and picks l1.
    QTest::newRow("level 0 counts as 1") << QByteArray() << l1;
    QTest::newRow("bekannt is still open") << QByteArray(R"({"lektionen": {"l1": {"stand": "bekannt"}}})") << l1;
    // Worked case: at level 2 with l1 finished, the open lessons are l2 (stufe 1), m1 (stufe 2),
    // s1 and s2 (stufe 3). The smallest stufe at or above 2 is m1.
    QTest::newRow("smallest level at or above the learner's")
        << finished({"l1"}, 2) << QVariantMap{{"leer", false}, {"id", "m1"}, {"titel", "Mitte"}, {"kapitel", "Mittel"}, {"stufe", 2.0}};
    // Worked case: at level 3 the open lessons are l1 (stufe 1) and m1 (stufe 2), none at 3. The
    // highest open stufe below 3 is m1.
    QTest::newRow("only lower levels open: the highest of them")
        << finished({"s1", "s2", "l2"}, 3) << QVariantMap{{"leer", false}, {"id", "m1"}, {"titel", "Mitte"}, {"kapitel", "Mittel"}, {"stufe", 2.0}};
    QTest::newRow("first in document order among equals")
        << finished({"l1", "l2", "m1"}, 3) << QVariantMap{{"leer", false}, {"id", "s1"}, {"titel", "S1"}, {"kapitel", "Schwer"}, {"stufe", 3.0}};
    // With all five finished, the result is just {"leer": true}, whatever the level.
    QTest::newRow("everything finished") << finished({"l1", "l2", "m1", "s1", "s2"}, 1) << QVariantMap{{"leer", true}};
}

void LessonsTest::nextLessonChoice()
{
    QFETCH(QByteArray, progress);
    QFETCH(QVariantMap, expected);
    CourseFixture f(kCourse, progress);
    QCOMPARE(f.start().nextLesson(), expected);
}

void LessonsTest::statsCountLessonsAndDueTerms()
{
    // l1 finished with both terms due counts once; "liste" is due but m1 is open.
    const QByteArray progress = R"({"level": 2,
        "lektionen": {"l1": {"stand": "fertig"}, "l2": {"stand": "fertig"}, "m1": {"stand": "bekannt"}},
        "begriffe": {"variable": {"faellig": 100}, "ausgabe": {"faellig": 1700000000}, "liste": {"faellig": 0}}})";
    CourseFixture f(kCourse, progress);
    Course& course = f.start();
    // Worked count: "fertig" 2 counts l1 and l2. "faellig" 1 is l1, whose two due terms count
    // once. "liste" is due, but its lesson m1 is only "bekannt".
    QCOMPARE(course.stats(), (QVariantMap{{"fertig", 2}, {"gesamt", 5}, {"faellig", 1}, {"level", 2},
                                          {"hoechstesKapitel", 3}, {"planStufen", 2}}));
    // At clock 99, the 100 of "variable" is not yet reached, so no finished lesson counts as due.
    f.clock = 99;  // nothing due yet
    QCOMPARE(course.stats().value("faellig"), QVariant(0));
}

void LessonsTest::weakTopicsOrder_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("equal scores by name, unnamed shows its id")
        << QByteArray(R"({"zeiger": 0.5, "fluss": 0.5, "numerik": 0.9})") << QStringList{"Kontrollfluss", "zeiger"};
    QTest::newRow("weakest first") << QByteArray(R"({"speicher": 0.2, "fluss": 0.6})") << QStringList{"speicher", "Kontrollfluss"};
    // The cut lies at 0.75 itself: 0.75 is left out, while 0.7499 is listed.
    QTest::newRow("0.75 is not weak") << QByteArray(R"({"fluss": 0.75, "x": 0.7499})") << QStringList{"x"};
    QTest::newRow("null name shows the id") << QByteArray(R"({"leer": 0.1})") << QStringList{"leer"};
    // A profile that is a JSON array, not an object, yields an empty list.
    QTest::newRow("no profile") << QByteArray("[]") << QStringList{};
}

void LessonsTest::weakTopicsOrder()
{
    QFETCH(QByteArray, profile);
    QFETCH(QStringList, expected);
    // The profile is placed under "profil" in the progress document.
    CourseFixture f(kCourse, "{\"profil\": " + profile + "}");
    QCOMPARE(f.start().weakTopics(), expected);
}

void LessonsTest::keptCodeSurvivesARestart()
{
    // Two lessons whose ids differ only in case, each with one code exercise.
    const QByteArray course = R"({"kapitel": [{"lektionen": [
        {"id": "L", "aufgaben": [{"kind": "code", "starter": "fn main() {}"}]},
        {"id": "l", "aufgaben": [{"kind": "code", "starter": "klein"}]}]}]})";
    CourseFixture f(course);
    Course& c = f.start();
    c.keepCode("vorher");  // no lesson yet
    c.startLesson("L");
    c.keepCode("beim Lesen");  // lesson text shown
    // Code kept before the exercises are entered writes nothing.
    QVERIFY(!QFile::exists(f.progressPath()));
    c.toExercises();
    // Before any code is kept, "vorlage" is the exercise's "starter".
    QCOMPARE(c.exercise().value("vorlage"), QVariant("fn main() {}"));
    const QString code = "fn main() {\n    println!(\"\u00fc\");\n}\n";
    // Kept code replaces "vorlage", including newlines and non-ASCII text.
    c.keepCode(code);
    QCOMPARE(c.exercise().value("vorlage"), QVariant(code));
    c.startLesson("l");
    c.toExercises();
    QCOMPARE(c.exercise().value("vorlage"), QVariant("klein"));  // ids differ only in case: separate

    Course& again = f.start();
    again.startLesson("L");
    again.toExercises();
    QCOMPARE(again.exercise().value("vorlage"), QVariant(code));
    // Keeping an empty string brings back the starter as the "vorlage".
    again.keepCode("");
    QCOMPARE(again.exercise().value("vorlage"), QVariant("fn main() {}"));
    // The saved key is the lesson id, a slash and the exercise index. Only "L/0" is present, and
    // it holds the empty string.
    QCOMPARE(f.savedProgress().value("loesungen").toMap(), (QVariantMap{{"L/0", ""}}));
}

void LessonsTest::saveFailuresAreSilentAndRetried()
{
    CourseFixture f(R"({"kapitel": [{"lektionen": [{"id": "L", "aufgaben": [{"kind": "code", "starter": "s"}]}]}]})");
    Course& course = f.start();
    // A file where the configuration directory belongs: nothing can be saved.
    CourseFixture::writeFile(f.home.filePath(".config"), "kein Ordner");
    course.startLesson("L");
    course.toExercises();
    // The save fails, but the kept code is still used in memory.
    course.keepCode("erster Stand");
    QCOMPARE(course.exercise().value("vorlage"), QVariant("erster Stand"));  // kept in memory
    course.checkRun();
    course.nextExercise();
    // The finished lesson also counts in memory while saving fails.
    QCOMPARE(course.stats().value("fertig"), QVariant(1));

    // With the blocking file gone, saves can succeed again.
    QVERIFY(QFile::remove(f.home.filePath(".config")));
    course.setLanguage("en");  // the next save writes the whole document
    const QVariantMap saved = f.savedProgress();
    // One save carries the code, the lesson state and the language together.
    QCOMPARE(saved.value("loesungen").toMap().value("L/0"), QVariant("erster Stand"));
    QCOMPARE(saved.value("lektionen").toMap().value("L").toMap().value("stand"), QVariant("fertig"));
    QCOMPARE(saved.value("sprache"), QVariant("en"));
}

QTEST_GUILESS_MAIN(LessonsTest)
#include "tst_lessons.moc"
