// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Format rules for the course file that the app does not enforce itself but
// that a learner would trip over: ids, answer indexes, gaps, Parsons lines,
// chapter languages and the keys each exercise kind needs.
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "course/coursedocument.h"
#include "courseprograms.h"
#include "shell/variants.h"

namespace {

using ExerciseVisitor = std::function<void(const QString& where, const QVariantMap& exercise)>;

void forEachExercise(const CourseDocument& course, const ExerciseVisitor& visit)
{
    for (const QVariant& entry : course.allLessons()) {
        const QVariantMap lesson = asMap(asMap(entry).value(QStringLiteral("lektion")));
        const QString id = asString(lesson.value(QStringLiteral("id")));
        const QVariantList exercises = asList(lesson.value(QStringLiteral("aufgaben")));
        for (int i = 0; i < exercises.size(); ++i)
            visit(QStringLiteral("%1#%2").arg(id).arg(i), asMap(exercises.at(i)));
    }
}

// An index into a list of `count` options, stored as a whole JSON number.
bool isIndexInto(const QVariant& value, int count)
{
    bool ok = false;
    const double index = value.toDouble(&ok);
    return ok && value.typeId() != QMetaType::QString && index == std::floor(index) && index >= 0 && index < count;
}

QStringList duplicateIds(const CourseDocument& course)
{
    QStringList problems;
    QSet<QString> seen;
    for (const QVariant& entry : course.allLessons()) {
        const QString id = asString(asMap(asMap(entry).value(QStringLiteral("lektion"))).value(QStringLiteral("id")));
        if (id.isEmpty())
            problems << QStringLiteral("lesson without id");
        else if (seen.contains(id))
            problems << QStringLiteral("duplicate lesson id %1").arg(id);
        seen.insert(id);
    }
    QSet<QString> questions;
    for (const QVariant& value : course.placementQuestions()) {
        const QString id = asString(asMap(value).value(QStringLiteral("id")));
        if (id.isEmpty())
            problems << QStringLiteral("placement question without id");
        else if (questions.contains(id))
            problems << QStringLiteral("duplicate placement question id %1").arg(id);
        questions.insert(id);
    }
    return problems;
}

QStringList choicesOutOfRange(const CourseDocument& course)
{
    QStringList problems;
    forEachExercise(course, [&](const QString& where, const QVariantMap& e) {
        if (asString(e.value(QStringLiteral("kind"))) != QLatin1String("mc"))
            return;
        const int count = asList(e.value(QStringLiteral("options"))).size();
        if (count < 2)
            problems << QStringLiteral("%1: fewer than two options").arg(where);
        if (!isIndexInto(e.value(QStringLiteral("answer")), count))
            problems << QStringLiteral("%1: answer %2 is no option").arg(where, asString(e.value(QStringLiteral("answer"))));
    });
    for (const QVariant& value : course.placementQuestions()) {
        const QVariantMap q = asMap(value);
        const int count = asList(q.value(QStringLiteral("optionen"))).size();
        if (!isIndexInto(q.value(QStringLiteral("antwort")), count))
            problems << QStringLiteral("placement %1: antwort %2 is no option")
                            .arg(asString(q.value(QStringLiteral("id"))), asString(q.value(QStringLiteral("antwort"))));
    }
    return problems;
}

QStringList blanksNotMatchingGaps(const CourseDocument& course)
{
    QStringList problems;
    forEachExercise(course, [&](const QString& where, const QVariantMap& e) {
        if (asString(e.value(QStringLiteral("kind"))) != QLatin1String("blank"))
            return;
        const int answers = asList(e.value(QStringLiteral("answers"))).size();
        const int alts = asList(e.value(QStringLiteral("alts"))).size();
        if (answers == 0)
            problems << QStringLiteral("%1: no answers").arg(where);
        if (alts != 0 && alts != answers)
            problems << QStringLiteral("%1: %2 alts for %3 answers").arg(where).arg(alts).arg(answers);
        const QString shown = asString(e.value(QStringLiteral("q"))) + asString(e.value(QStringLiteral("code")));
        const int gaps = shown.count(QStringLiteral("___"));
        if (gaps != answers)
            problems << QStringLiteral("%1: %2 gaps (___) for %3 answers").arg(where).arg(gaps).arg(answers);
    });
    return problems;
}

QStringList shortParsons(const CourseDocument& course)
{
    QStringList problems;
    forEachExercise(course, [&](const QString& where, const QVariantMap& e) {
        if (asString(e.value(QStringLiteral("kind"))) != QLatin1String("parsons"))
            return;
        const QVariantList lines = asList(e.value(QStringLiteral("lines")));
        if (lines.size() < 3)
            problems << QStringLiteral("%1: only %2 lines").arg(where).arg(lines.size());
        // Lines are compared without leading and trailing white space, so a
        // distractor that differs from a right line only there would be judged right.
        QSet<QString> seen;
        for (const QVariant& line : lines)
            seen.insert(asString(line).trimmed());
        for (const QVariant& line : asList(e.value(QStringLiteral("distractors"))))
            if (seen.contains(asString(line).trimmed()))
                problems << QStringLiteral("%1: distractor \"%2\" is also a right line").arg(where, asString(line).trimmed());
    });
    return problems;
}

QStringList unknownLanguages(const CourseDocument& course)
{
    static const QStringList known{QStringLiteral("c"), QStringLiteral("cpp"), QStringLiteral("rust"), QStringLiteral("python")};
    QStringList problems;
    for (const QVariant& value : course.chapters()) {
        const QVariantMap chapter = asMap(value);
        if (!known.contains(chapterLanguage(chapter)))
            problems << QStringLiteral("chapter %1: language %2")
                            .arg(asString(chapter.value(QStringLiteral("titel"))), chapterLanguage(chapter));
    }
    return problems;
}

QStringList incompleteExercises(const CourseDocument& course)
{
    static const QHash<QString, QStringList> needed{
        {QStringLiteral("mc"), {QStringLiteral("q"), QStringLiteral("options"), QStringLiteral("warum")}},
        {QStringLiteral("predict"), {QStringLiteral("q"), QStringLiteral("code"), QStringLiteral("answer")}},
        {QStringLiteral("blank"), {QStringLiteral("q"), QStringLiteral("answers")}},
        {QStringLiteral("parsons"), {QStringLiteral("q"), QStringLiteral("lines")}},
        {QStringLiteral("zahl"), {QStringLiteral("q"), QStringLiteral("antwort"), QStringLiteral("warum")}},
        {QStringLiteral("code"), {QStringLiteral("q"), QStringLiteral("starter"), QStringLiteral("expect"), QStringLiteral("solution")}},
    };
    QStringList problems;
    forEachExercise(course, [&](const QString& where, const QVariantMap& e) {
        const QString kind = asString(e.value(QStringLiteral("kind")));
        if (!needed.contains(kind)) {
            problems << QStringLiteral("%1: unknown kind \"%2\"").arg(where, kind);
            return;
        }
        for (const QString& key : needed.value(kind))
            if (asString(e.value(key)).trimmed().isEmpty() && asList(e.value(key)).isEmpty())
                problems << QStringLiteral("%1: %2 without \"%3\"").arg(where, kind, key);
        if (kind == QLatin1String("zahl") && e.value(QStringLiteral("antwort")).typeId() == QMetaType::QString)
            problems << QStringLiteral("%1: antwort is text, not a number").arg(where);
    });
    return problems;
}

struct Rule {
    const char* name;
    QStringList (*check)(const CourseDocument&);
};

const Rule kRules[] = {
    {"unique ids", duplicateIds},
    {"choice answers point at options", choicesOutOfRange},
    {"blank gaps, answers and alts agree", blanksNotMatchingGaps},
    {"parsons lines", shortParsons},
    {"chapter languages", unknownLanguages},
    {"exercise keys", incompleteExercises},
};

// A small course with one fault of each kind.
const char kFaultyCourse[] = R"({
 "einstufung": {"fragen": [
   {"id": "q1", "optionen": ["a", "b"], "antwort": 1},
   {"id": "q1", "optionen": ["a", "b"], "antwort": 2}]},
 "kapitel": [{"titel": "K", "stufe": 1, "sprache": "java", "lektionen": [
   {"id": "l1", "aufgaben": [
     {"kind": "mc", "q": "?", "options": ["a", "b", "c"], "answer": 3, "warum": "w"},
     {"kind": "blank", "q": "?", "code": "int ___ = ___;", "answers": ["x", "1"], "alts": [["y"]]},
     {"kind": "blank", "q": "?", "code": "int ___ = 1;", "answers": ["x", "1"]},
     {"kind": "parsons", "q": "?", "lines": ["a", "b"]},
     {"kind": "parsons", "q": "?", "lines": ["a", "b", "c"], "distractors": [" b"]},
     {"kind": "zahl", "q": "?", "antwort": "3", "warum": "w"},
     {"kind": "code", "q": "?", "starter": "", "solution": "x"},
     {"kind": "quiz", "q": "?"}]},
   {"id": "l1", "aufgaben": []}]}]
})";

}  // namespace

class KursFormat : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void courseFollowsRule_data();
    void courseFollowsRule();
    void faultsAreFound_data();
    void faultsAreFound();

private:
    CourseDocument course_;
    CourseDocument faulty_;
    QTemporaryDir dir_;
};

void KursFormat::initTestCase()
{
    QString error;
    QVERIFY2(course_.load(courseFile(), &error), qPrintable(error));

    QVERIFY(dir_.isValid());
    QFile file(dir_.filePath(QStringLiteral("kurs.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kFaultyCourse);
    file.close();
    QVERIFY2(faulty_.load(file.fileName(), &error), qPrintable(error));
}

void KursFormat::courseFollowsRule_data()
{
    QTest::addColumn<int>("rule");
    for (int i = 0; i < int(std::size(kRules)); ++i)
        QTest::newRow(kRules[i].name) << i;
}

void KursFormat::courseFollowsRule()
{
    QFETCH(int, rule);
    const QStringList problems = kRules[rule].check(course_);
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

void KursFormat::faultsAreFound_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("problem");
    QTest::newRow("lesson id twice") << 0 << "duplicate lesson id l1";
    QTest::newRow("question id twice") << 0 << "duplicate placement question id q1";
    QTest::newRow("mc answer past the options") << 1 << "l1#0: answer 3 is no option";
    QTest::newRow("placement antwort past the options") << 1 << "placement q1: antwort 2 is no option";
    QTest::newRow("alts for only one gap") << 2 << "l1#1: 1 alts for 2 answers";
    QTest::newRow("fewer gaps than answers") << 2 << "l1#2: 1 gaps (___) for 2 answers";
    QTest::newRow("two parsons lines") << 3 << "l1#3: only 2 lines";
    QTest::newRow("distractor equal to a line") << 3 << "l1#4: distractor \"b\" is also a right line";
    QTest::newRow("unknown language") << 4 << "chapter K: language java";
    QTest::newRow("number as text") << 5 << "l1#5: antwort is text, not a number";
    QTest::newRow("code without expect") << 5 << "l1#6: code without \"expect\"";
    QTest::newRow("code with empty starter") << 5 << "l1#6: code without \"starter\"";
    QTest::newRow("unknown kind") << 5 << "l1#7: unknown kind \"quiz\"";
}

void KursFormat::faultsAreFound()
{
    QFETCH(int, rule);
    QFETCH(QString, problem);
    const QStringList problems = kRules[rule].check(faulty_);
    QVERIFY2(problems.contains(problem), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(KursFormat)
#include "kursformat.moc"
