// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The course document, the progress document and the review schedule of terms.
#include <QtTest>

#include "course/termschedule.h"
#include "fixture.h"
#include "shell/variants.h"

class DocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void loadFailures_data();
    void loadFailures();
    void wrongTypesReadAsEmpty();
    void languagesAndLocalizedText_data();
    void languagesAndLocalizedText();
    void lessonLookup();
    void highestChapterLevel_data();
    void highestChapterLevel();
    void progressLoadsWhatItCan_data();
    void progressLoadsWhatItCan();
    void progressSaveKeepsUnknownMembers();
    void termScheduleSequence();
    void termScheduleWrongAndLimits();
    void dueTermsUpToNow();
    void renamedTermsKeepTheirSchedule();
};

void DocumentsTest::loadFailures_data()
{
    QTest::addColumn<QByteArray>("course");
    QTest::addColumn<QString>("error");
    QTest::newRow("not json") << QByteArray("{\"kapitel\": [") << QString();
    QTest::newRow("no kapitel") << QByteArray("{\"titel\": \"x\"}") << QString("Der Kurs ist leer.");
    QTest::newRow("empty kapitel") << QByteArray("{\"kapitel\": []}") << QString("Der Kurs ist leer.");
    QTest::newRow("kapitel not a list") << QByteArray("{\"kapitel\": {\"a\": 1}}") << QString("Der Kurs ist leer.");
    QTest::newRow("top-level list") << QByteArray("[{\"kapitel\": [{}]}]") << QString("Der Kurs ist leer.");
}

void DocumentsTest::loadFailures()
{
    QFETCH(QByteArray, course);
    QFETCH(QString, error);
    CourseFixture f(course);
    QVERIFY(!f.loaded);
    if (error.isEmpty())
        QVERIFY(!f.loadError.isEmpty());
    else
        QCOMPARE(f.loadError, error);

    CourseDocument missing;
    QString message;
    QVERIFY(!missing.load(f.home.filePath("nichts.json"), &message));
    QCOMPARE(message, f.home.filePath("nichts.json") + QString::fromUtf8(" l\xc3\xa4sst sich nicht \xc3\xb6" "ffnen"));
}

void DocumentsTest::wrongTypesReadAsEmpty()
{
    CourseFixture f(R"({"kapitel": [{"lektionen": "keine"}, 7, {"titel": "K", "lektionen": [{"id": 5}, "x"]}],
                        "plan": "x", "einstufung": [1], "titel": {"en": "T"}, "ausfuehrbar": "true", "sprachen": "de"})");
    QVERIFY(f.loaded);
    QCOMPARE(f.document.chapters().size(), 3);
    QVERIFY(f.document.plan().isEmpty());
    QVERIFY(f.document.placementQuestions().isEmpty());
    QVERIFY(f.document.topics().isEmpty());
    QVERIFY(f.document.runnable());
    QCOMPARE(f.document.languages(), QStringList{"de"});
    QCOMPARE(f.document.localizedText(f.document.title()), QString());  // only another language
    const QVariantList lessons = f.document.allLessons();
    QCOMPARE(lessons.size(), 2);
    QCOMPARE(asMap(asMap(lessons.at(0)).value("kapitel")).value("titel"), QVariant("K"));
    QCOMPARE(f.document.lessonById("5").value("id"), QVariant(5.0));  // a numeric id reads as its text
    QCOMPARE(f.document.lessonById("").size(), 0);                    // "x" is no map: an empty lesson...
    QCOMPARE(f.document.chapterOfLesson("").value("titel"), QVariant("K"));  // ...that still has the empty id
}

void DocumentsTest::languagesAndLocalizedText_data()
{
    QTest::addColumn<QByteArray>("languages");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QVariant>("text");
    QTest::addColumn<QString>("expected");
    const QVariant deOnly = QVariantMap{{"de", "Hallo"}};
    const QVariant both = QVariantMap{{"de", "Hallo"}, {"en", "Hello"}};
    QTest::newRow("default de, map") << QByteArray("null") << "de" << both << "Hallo";
    QTest::newRow("default de, other language only") << QByteArray("[]") << "de" << QVariant(QVariantMap{{"en", "Hi"}}) << "";
    QTest::newRow("en first") << QByteArray("[\"en\", \"de\"]") << "en" << both << "Hello";
    QTest::newRow("en first, fallback to de") << QByteArray("[\"en\", \"de\"]") << "en" << deOnly << "Hallo";
    QTest::newRow("plain string") << QByteArray("[\"en\", \"de\"]") << "en" << QVariant("Text") << "Text";
    QTest::newRow("number") << QByteArray("[\"de\"]") << "de" << QVariant(2.5) << "2.5";
    QTest::newRow("missing") << QByteArray("[\"de\"]") << "de" << QVariant() << "";
}

void DocumentsTest::languagesAndLocalizedText()
{
    QFETCH(QByteArray, languages);
    QFETCH(QString, current);
    QFETCH(QVariant, text);
    QFETCH(QString, expected);
    CourseFixture f("{\"kapitel\": [{}], \"sprachen\": " + languages + "}");
    QVERIFY(f.loaded);
    QCOMPARE(f.document.language(), current);
    QCOMPARE(f.document.localizedText(text), expected);
    QCOMPARE(f.document.localizedList(QVariantList{text, "x"}), (QVariantList{expected, "x"}));
}

void DocumentsTest::lessonLookup()
{
    CourseFixture f(R"({"kapitel": [
        {"titel": "A", "lektionen": [{"id": "a1"}, {"id": "dup", "titel": "first"}]},
        {"titel": "B"},
        {"titel": "C", "lektionen": [{"id": "dup", "titel": "second"}, {"id": "c1"}]}]})");
    QVERIFY(f.loaded);
    QCOMPARE(f.document.lessonById("dup").value("titel"), QVariant("first"));
    QCOMPARE(f.document.chapterOfLesson("c1").value("titel"), QVariant("C"));
    QVERIFY(f.document.lessonById("C1").isEmpty());
    QVERIFY(f.document.chapterOfLesson("none").isEmpty());
    QStringList order;
    for (const QVariant& entry : f.document.allLessons())
        order << asMap(entry).value("lektion").toMap().value("id").toString();
    QCOMPARE(order, (QStringList{"a1", "dup", "dup", "c1"}));
}

void DocumentsTest::highestChapterLevel_data()
{
    QTest::addColumn<QByteArray>("chapters");
    QTest::addColumn<int>("expected");
    QTest::newRow("1 3 2") << QByteArray("[{\"stufe\": 1}, {\"stufe\": 3}, {\"stufe\": 2}]") << 3;
    QTest::newRow("none") << QByteArray("[{}, {}]") << 0;
    QTest::newRow("negative") << QByteArray("[{\"stufe\": -4}]") << 0;
    QTest::newRow("string and fraction") << QByteArray("[{\"stufe\": \"5\"}, {\"stufe\": 5.6}]") << 6;
}

void DocumentsTest::highestChapterLevel()
{
    QFETCH(QByteArray, chapters);
    QFETCH(int, expected);
    CourseFixture f("{\"kapitel\": " + chapters + "}");
    QCOMPARE(f.document.highestChapterLevel(), expected);
}

void DocumentsTest::progressLoadsWhatItCan_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("state");
    QTest::newRow("no file") << QByteArray() << 0 << "neu";
    QTest::newRow("truncated") << QByteArray("{\"level\": 3, \"lektionen\": {\"a\": {\"st") << 0 << "neu";
    QTest::newRow("not json") << QByteArray("\x00\xff garbage", 10) << 0 << "neu";
    QTest::newRow("top-level list") << QByteArray("[1, 2]") << 0 << "neu";
    QTest::newRow("level 3.6") << QByteArray("{\"level\": 3.6, \"lektionen\": {\"a\": {\"stand\": \"fertig\"}}}") << 4 << "fertig";
    QTest::newRow("stand null") << QByteArray("{\"lektionen\": {\"a\": {\"stand\": null}}}") << 0 << "";
    QTest::newRow("record without stand") << QByteArray("{\"lektionen\": {\"a\": {\"richtig\": 1}}}") << 0 << "neu";
    QTest::newRow("wrong types") << QByteArray("{\"level\": {}, \"lektionen\": [\"a\"]}") << 0 << "neu";
}

void DocumentsTest::progressLoadsWhatItCan()
{
    QFETCH(QByteArray, file);
    QFETCH(int, level);
    QFETCH(QString, state);
    CourseFixture f("{\"kapitel\": [{\"lektionen\": [{\"id\": \"a\"}]}]}", file);
    Course& course = f.start();
    QCOMPARE(course.level(), level);
    QCOMPARE(course.needsPlacement(), level <= 0);
    Progress progress(&f.document);
    progress.load();
    QCOMPARE(progress.lessonState("a"), state);
    QCOMPARE(progress.lessonState("unbekannt"), QString("neu"));
    // Reading never writes: the file is as it was (or still missing).
    QFile saved(CourseFixture::progressPath());
    if (file.isEmpty()) {
        QVERIFY(!saved.exists());
        QVERIFY(!QDir(QFileInfo(saved).absolutePath()).exists());
    } else {
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), file);
    }
}

void DocumentsTest::progressSaveKeepsUnknownMembers()
{
    CourseFixture f("{\"kapitel\": [{}]}",
                    "{\"zukunft\": {\"x\": [1, null]}, \"lektionen\": {\"a\": {\"stand\": \"bekannt\", \"notiz\": \"n\"}}}");
    Progress progress(&f.document);
    progress.load();
    progress.root().insert("level", 2);
    progress.save();
    QFile file(CourseFixture::progressPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("{\n \"lektionen\": {\n  \"a\": {\n   \"notiz\": \"n\",\n   \"stand\": \"bekannt\"\n"
                                        "  }\n },\n \"level\": 2,\n \"zukunft\": {\n  \"x\": [\n   1,\n   null\n  ]\n }\n}"));
}

void DocumentsTest::termScheduleSequence()
{
    // A new term answered right four times: intervals 1, 3, 8, 21 days.
    QVariantMap root;
    const qint64 now = 1000;
    const QList<int> days{1, 3, 8, 21};
    const QList<double> eases{2.4, 2.5, 2.6, 2.7};
    for (int i = 0; i < 4; ++i) {
        scheduleTerm(root, "zeiger", true, now);
        const QVariantMap record = root.value("begriffe").toMap().value("zeiger").toMap();
        QCOMPARE(record.value("tage").toInt(), days.at(i));
        QCOMPARE(record.value("wdh").toInt(), i + 1);
        QVERIFY(qFuzzyCompare(record.value("ease").toDouble(), eases.at(i)));
        QCOMPARE(record.value("faellig").toDouble(), now + days.at(i) * 86400.0);
        QVERIFY(!record.contains("gesehen"));
    }
}

void DocumentsTest::termScheduleWrongAndLimits()
{
    const qint64 now = 5000;
    QVariantMap top = applySchedule({{"wdh", 5}, {"tage", 10}, {"ease", 2.8}}, true, now);
    QCOMPARE(top.value("tage").toInt(), 28);
    QCOMPARE(top.value("ease").toDouble(), 2.8);
    QCOMPARE(top.value("wdh").toInt(), 6);

    QVariantMap low = applySchedule({{"wdh", 4}, {"tage", 30}, {"ease", 1.4}, {"gesehen", 3}}, false, now);
    QCOMPARE(low.value("tage").toInt(), 1);
    QCOMPARE(low.value("wdh").toInt(), 0);
    QCOMPARE(low.value("ease").toDouble(), 1.3);
    QCOMPARE(low.value("faellig").toDouble(), now + 86400.0);
    QCOMPARE(low.value("gesehen").toInt(), 3);  // other members stay

    // Damaged records do not produce nonsense intervals.
    QCOMPARE(applySchedule({{"wdh", 3}, {"tage", 1e300}, {"ease", 2.0}}, true, now).value("tage").toInt(),
             std::numeric_limits<int>::max());
    QCOMPARE(applySchedule({{"wdh", 3}, {"tage", -5}, {"ease", 2.0}}, true, now).value("tage").toInt(), 1);
}

void DocumentsTest::dueTermsUpToNow()
{
    QVariantMap root{{"begriffe", QVariantMap{{"b", QVariantMap{{"faellig", 100.0}}},
                                              {"a", QVariantMap{{"faellig", 101.0}}},
                                              {"c", QVariantMap()},
                                              {"d", "kaputt"}}}};
    QCOMPARE(dueTerms(root, 100), (QStringList{"b", "c", "d"}));
    QCOMPARE(dueTerms(root, 101), (QStringList{"a", "b", "c", "d"}));
    QVERIFY(dueTerms(QVariantMap(), 100).isEmpty());
}

void DocumentsTest::renamedTermsKeepTheirSchedule()
{
    const QVariantMap alt{{"faellig", 5.0}};
    const QVariantMap neu{{"faellig", 9.0}};
    QVariantMap root{{"begriffe", QVariantMap{{"Verweis", alt}, {"Feld", alt}, {"Referenz", neu}, {"x", alt}, {"z", alt}}}};
    renameTerms(root, {{"Verweis", "Referenz"}, {"Feld", "Element"}, {"fehlt", "y"}, {"x", ""}, {"z", "z"}});
    // The record kept under the new name wins; an empty or unchanged name leaves the record alone.
    QCOMPARE(root.value("begriffe").toMap(),
             (QVariantMap{{"Element", alt}, {"Referenz", neu}, {"x", alt}, {"z", alt}}));
    QVariantMap empty;
    renameTerms(empty, {{"Verweis", "Referenz"}});
    QVERIFY(empty.isEmpty());

    // The course's map reaches the progress when the app starts.
    CourseFixture f(R"({"begriffeUmbenannt": {"Verweis": "Referenz"},
                        "kapitel": [{"lektionen": [{"id": "l", "begriffe": ["Referenz"]}]}]})",
                    R"({"begriffe": {"Verweis": {"faellig": 5}}})");
    Course& course = f.start();
    course.startLesson("l");
    course.nextExercise();  // finishing it rates its terms and saves
    QVERIFY(CourseFixture::savedProgress().value("begriffe").toMap().contains("Referenz"));
    QVERIFY(!CourseFixture::savedProgress().value("begriffe").toMap().contains("Verweis"));
}

QTEST_GUILESS_MAIN(DocumentsTest)
#include "tst_documents.moc"
