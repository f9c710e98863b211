// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Format rules for the course file that the app does not enforce itself but
// that a learner would trip over: ids, answer indexes, gaps, Parsons lines,
// chapter languages, the keys each exercise kind needs, choices that cannot
// be guessed from their place or length, code that fits a phone's width and
// cross-references that name what they point at, Rust after the flow
// chapters, at most a third of recognition tasks, and compiler errors stated
// with a real code on a real line.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "course/coursedocument.h"
#include "courseprograms.h"
#include "shell/variants.h"

namespace {

using ExerciseVisitor = std::function<void(const QString& where, const QVariantMap& exercise)>;

// Calls visit once per exercise, in document order, with a label made of the lesson id, "#" and
// the exercise's position in that lesson's "aufgaben" list. For example, the third exercise of
// lesson l1 is labelled "l1#2". These labels begin every problem message the exercise rules
// report.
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

// Reports lesson ids and placement question ids that are empty or occur more than once. Each
// repeat after the first gives its own message, so three lessons with id l1 give two problems.
QStringList duplicateIds(const CourseDocument& course)
{
    QStringList problems;
    QSet<QString> seen;
    for (const QVariant& entry : course.allLessons()) {
        const QString id = asString(asMap(asMap(entry).value(QStringLiteral("lektion"))).value(QStringLiteral("id")));
        // Empty ids are tested before the duplicate check. Several lessons without an id therefore
        // each report "without id", never "duplicate lesson id".
        if (id.isEmpty())
            problems << QStringLiteral("lesson without id");
        else if (seen.contains(id))
            problems << QStringLiteral("duplicate lesson id %1").arg(id);
        seen.insert(id);
    }
    QSet<QString> questions;
    // Placement question ids are tracked in their own set, so a question may share an id with a
    // lesson.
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

// Checks every "mc" exercise's "answer" against its "options" and every placement question's
// "antwort" against its "optionen". In the faulty course, l1#0 has three options and answer 3,
// which falls outside 0..2.
QStringList choicesOutOfRange(const CourseDocument& course)
{
    QStringList problems;
    forEachExercise(course, [&](const QString& where, const QVariantMap& e) {
        if (asString(e.value(QStringLiteral("kind"))) != QLatin1String("mc"))
            return;
        const int count = asList(e.value(QStringLiteral("options"))).size();
        // This is reported in addition to any index problem. A single-option exercise with answer
        // 0 still gets this message.
        if (count < 2)
            problems << QStringLiteral("%1: fewer than two options").arg(where);
        if (!isIndexInto(e.value(QStringLiteral("answer")), count))
            problems << QStringLiteral("%1: answer %2 is no option").arg(where, asString(e.value(QStringLiteral("answer"))));
    });
    for (const QVariant& value : course.placementQuestions()) {
        const QVariantMap q = asMap(value);
        const int count = asList(q.value(QStringLiteral("optionen"))).size();
        // Placement questions get no minimum-option check here; the balance rule demands exactly
        // four of them.
        if (!isIndexInto(q.value(QStringLiteral("antwort")), count))
            problems << QStringLiteral("placement %1: antwort %2 is no option")
                            .arg(asString(q.value(QStringLiteral("id"))), asString(q.value(QStringLiteral("antwort"))));
    }
    return problems;
}

// For "blank" exercises, checks that the gaps marked "___", the "answers" and the optional "alts"
// agree in count.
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
        // "alts" may be left out entirely, but if given it needs one entry per answer. In l1#1
        // there are two answers and one alts entry, so it reports "1 alts for 2 answers".
        if (alts != 0 && alts != answers)
            problems << QStringLiteral("%1: %2 alts for %3 answers").arg(where).arg(alts).arg(answers);
        // Gaps may sit in the question text or in the code, so both are counted together. In l1#2,
        // "int ___ = 1;" holds one gap for two answers.
        const QString shown = asString(e.value(QStringLiteral("q"))) + asString(e.value(QStringLiteral("code")));
        const int gaps = shown.count(QStringLiteral("___"));
        if (gaps != answers)
            problems << QStringLiteral("%1: %2 gaps (___) for %3 answers").arg(where).arg(gaps).arg(answers);
    });
    return problems;
}

// Flags Parsons exercises with fewer than three lines. It also flags distractors that, once
// trimmed, equal a right line.
QStringList shortParsons(const CourseDocument& course)
{
    QStringList problems;
    forEachExercise(course, [&](const QString& where, const QVariantMap& e) {
        if (asString(e.value(QStringLiteral("kind"))) != QLatin1String("parsons"))
            return;
        const QVariantList lines = asList(e.value(QStringLiteral("lines")));
        // Below three lines the puzzle leaves almost nothing to order. Reporting does not stop
        // here, so the distractor check still runs.
        if (lines.size() < 3)
            problems << QStringLiteral("%1: only %2 lines").arg(where).arg(lines.size());
        // Lines are compared without leading and trailing white space, so a
        // distractor that differs from a right line only there would be judged right.
        QSet<QString> seen;
        for (const QVariant& line : lines)
            seen.insert(asString(line).trimmed());
        // In l1#4 the distractor " b" trims to "b", which is a right line. The message therefore
        // shows the trimmed text "b".
        for (const QVariant& line : asList(e.value(QStringLiteral("distractors"))))
            if (seen.contains(asString(line).trimmed()))
                problems << QStringLiteral("%1: distractor \"%2\" is also a right line").arg(where, asString(line).trimmed());
    });
    return problems;
}

// Accepted orders must be permutations of the lines, or the app skips them.
QStringList badParsonsOrders(const CourseDocument& course)
{
    QStringList problems;
    forEachExercise(course, [&](const QString& where, const QVariantMap& e) {
        // "genau" is checked on every exercise of any kind, before the early return for exercises
        // without "reihenfolgen".
        const QVariant genau = e.value(QStringLiteral("genau"));
        if (genau.isValid() && genau.typeId() != QMetaType::Bool)
            problems << QStringLiteral("%1: genau is no bool").arg(where);
        const QVariant orders = e.value(QStringLiteral("reihenfolgen"));
        if (!orders.isValid())
            return;
        // An order outside a Parsons exercise is reported but still checked against the exercise's
        // "lines" below.
        if (asString(e.value(QStringLiteral("kind"))) != QLatin1String("parsons"))
            problems << QStringLiteral("%1: reihenfolgen outside a parsons exercise").arg(where);
        const int count = asList(e.value(QStringLiteral("lines"))).size();
        // An order is a permutation only when its length equals the line count and its valid,
        // distinct indexes also number exactly count. For example, [0, 0, 1] against three lines
        // has length 3 but only the distinct indexes {0, 1}, so it fails. Out-of-range or
        // non-integer entries are never added to the set, so they also make it fail.
        for (const QVariant& order : asList(orders)) {
            QSet<int> seen;
            for (const QVariant& index : asList(order)) {
                if (isIndexInto(index, count))
                    seen.insert(index.toInt());
            }
            if (asList(order).size() != count || seen.size() != count)
                problems << QStringLiteral("%1: order is no permutation of the %2 lines").arg(where).arg(count);
        }
    });
    return problems;
}

// Checks each chapter's language against the four listed ones. The message names the chapter by
// its raw "titel" value, not by its localized text.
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

// Checks that each exercise kind carries the keys it needs. It also checks that "zahl" answers are
// numbers and not text.
QStringList incompleteExercises(const CourseDocument& course)
{
    static const QHash<QString, QStringList> needed{
        {QStringLiteral("mc"), {QStringLiteral("q"), QStringLiteral("options")}},
        {QStringLiteral("predict"), {QStringLiteral("q"), QStringLiteral("code"), QStringLiteral("answer")}},
        {QStringLiteral("blank"), {QStringLiteral("q"), QStringLiteral("answers")}},
        {QStringLiteral("parsons"), {QStringLiteral("q"), QStringLiteral("lines")}},
        {QStringLiteral("zahl"), {QStringLiteral("q"), QStringLiteral("antwort")}},
        {QStringLiteral("code"), {QStringLiteral("q"), QStringLiteral("starter"), QStringLiteral("expect"), QStringLiteral("solution")}},
    };
    // Every exercise explains its answer and offers a hint before the solution.
    static const QStringList everyKind{QStringLiteral("warum"), QStringLiteral("tipp")};
    QStringList problems;
    forEachExercise(course, [&](const QString& where, const QVariantMap& e) {
        const QString kind = asString(e.value(QStringLiteral("kind")));
        // An unknown kind stops further checks for that exercise, so "quiz" in l1#7 gives only the
        // one message.
        if (!needed.contains(kind)) {
            problems << QStringLiteral("%1: unknown kind \"%2\"").arg(where, kind);
            return;
        }
        // A key counts as present if it holds non-blank text or a non-empty list. For example,
        // "starter": "" in l1#6 is reported just as its absent "expect" is.
        for (const QString& key : needed.value(kind) + everyKind)
            if (asString(e.value(key)).trimmed().isEmpty() && asList(e.value(key)).isEmpty())
                problems << QStringLiteral("%1: %2 without \"%3\"").arg(where, kind, key);
        // A quoted "3" in l1#5 passes the presence check above as text, so the type is tested
        // separately.
        if (kind == QLatin1String("zahl") && e.value(QStringLiteral("antwort")).typeId() == QMetaType::QString)
            problems << QStringLiteral("%1: antwort is text, not a number").arg(where);
    });
    return problems;
}

// ---- choices: neither the place nor the length of an option gives the answer away

struct Choice {
    QString where;
    QStringList options;
    int answer;
};

// Collects every "mc" exercise as a Choice, with options taken through the course's localizedList.
// Out-of-range answers are kept here and skipped later by the balance rule.
QList<Choice> lessonChoices(const CourseDocument& course)
{
    QList<Choice> choices;
    forEachExercise(course, [&](const QString& where, const QVariantMap& e) {
        if (asString(e.value(QStringLiteral("kind"))) == QLatin1String("mc")) {
            QStringList options;
            for (const QVariant& o : course.localizedList(e.value(QStringLiteral("options"))))
                options << o.toString();
            choices.append({where, options, asInt(e.value(QStringLiteral("answer")))});
        }
    });
    return choices;
}

// Collects placement questions in the same form, labelled "placement " plus the question id.
QList<Choice> placementChoices(const CourseDocument& course)
{
    QList<Choice> choices;
    for (const QVariant& value : course.placementQuestions()) {
        const QVariantMap q = asMap(value);
        QStringList options;
        for (const QVariant& o : course.localizedList(q.value(QStringLiteral("optionen"))))
            options << o.toString();
        choices.append({QStringLiteral("placement ") + asString(q.value(QStringLiteral("id"))), options,
                        asInt(q.value(QStringLiteral("antwort")))});
    }
    return choices;
}

// Four options each; the right one at every place 0.6 to 1.4 times as often as
// chance would put it (15-35 %); strictly the longest in at most a third of
// the questions, and never much longer than the longest wrong one.
QStringList unbalancedChoices(const QString& group, const QList<Choice>& choices)
{
    // Every question counts toward n, but only four-option questions with an in-range answer feed
    // atPlace and longest.
    constexpr int kOptions = 4;
    QStringList problems;
    QVector<int> atPlace(kOptions, 0);
    int longest = 0;
    for (const Choice& c : choices) {
        // A question with the wrong option count is reported and then skipped entirely. It still
        // counts in n, which lowers every share. In the faulty course the three-option l1#0 makes
        // the lesson total 5 while only four answers are placed.
        if (c.options.size() != kOptions) {
            problems << QStringLiteral("%1: %2 options, not %3").arg(c.where).arg(c.options.size()).arg(kOptions);
            continue;
        }
        // Answers outside 0..3 are left to the answer-index rule and are not reported twice here.
        if (c.answer < 0 || c.answer >= kOptions)
            continue;
        ++atPlace[c.answer];
        const int right = int(c.options.at(c.answer).size());
        int longestWrong = 0;
        for (int i = 0; i < kOptions; ++i) {
            if (i != c.answer)
                longestWrong = qMax(longestWrong, int(c.options.at(i).size()));
        }
        if (right > longestWrong)
            ++longest;
        // Integer arithmetic takes (longestWrong * 3) / 2 + 4 as the limit. For a longest wrong
        // option of 1 character the limit is 5, so the 37-character right option in l2#0 stands
        // out. A 4-character "lang" passes, although it still counts as strictly longest. For a
        // longest wrong option of 20 characters the limit is 34.
        if (right > longestWrong * 3 / 2 + 4)
            problems << QStringLiteral("%1: the right option (%2 characters) stands out against %3")
                            .arg(c.where).arg(right).arg(longestWrong);
    }
    const double n = double(choices.size());
    // With four options the bounds are 0.15 and 0.35. In the faulty lessons, place 0 holds 4 of 5
    // answers (0.8), which is too often, and place 1 holds 0 of 5, which is too rarely. With no
    // questions at all the loop does not run.
    for (int i = 0; i < kOptions && n > 0; ++i) {
        const double share = atPlace.at(i) / n;
        if (share < 0.6 / kOptions || share > 1.4 / kOptions)
            problems << QStringLiteral("%1: the right option is at place %2 in %3 of %4 questions")
                            .arg(group).arg(i).arg(atPlace.at(i)).arg(int(n));
    }
    // The limit is at most one third of n, with n counting skipped questions too. For example, 4
    // longest of 5 gives 12 > 5.
    if (3 * longest > int(n))
        problems << QStringLiteral("%1: the right option is strictly the longest in %2 of %3 questions")
                        .arg(group).arg(longest).arg(int(n));
    return problems;
}

// Applies the balance rule to all lesson multiple-choice questions as one group named "lessons".
QStringList unbalancedLessonChoices(const CourseDocument& course)
{
    return unbalancedChoices(QStringLiteral("lessons"), lessonChoices(course));
}

// Applies the balance rule to the placement questions as the group "placement".
QStringList unbalancedPlacementChoices(const CourseDocument& course)
{
    return unbalancedChoices(QStringLiteral("placement"), placementChoices(course));
}

// ---- code lines that fit a phone: about 48 monospace columns at 480 px

constexpr int kLineWidth = 46;

// Names one block of code that may exceed kLineWidth. The where text must equal a block label
// built in tooWideLines.
struct WideLine {
    const char* where;   // e.g. "c-hallo/beispiel", "c-hallo#2/code" or "placement e-c-printf"
    const char* reason;  // why the language allows no shorter form
};

// Lines allowed above the width, each with its reason; at most 3 % of all lines.
const QList<WideLine> kWideLines{};

// Gathers every place that shows code as labelled blocks, then counts their lines and measures
// each line's length. The blocks are lesson examples, fenced code in lesson text, exercise code
// fields, Parsons lines and distractors, and placement code.
QStringList tooWideLines(const CourseDocument& course)
{
    QList<QPair<QString, QString>> blocks;  // where, code
    // Matches a fence with an optional lowercase language tag, a newline, and the shortest text up
    // to the next fence. DotMatchesEverything lets that text span several lines.
    static const QRegularExpression fence(QStringLiteral("```[a-z]*\\n(.*?)```"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (const QVariant& entry : course.allLessons()) {
        const QVariantMap lesson = asMap(asMap(entry).value(QStringLiteral("lektion")));
        const QString id = asString(lesson.value(QStringLiteral("id")));
        blocks.append({id + QStringLiteral("/beispiel"), asString(lesson.value(QStringLiteral("beispiel")))});
        // Code blocks in the lesson text show in the same monospace box.
        const QString text = course.localizedText(lesson.value(QStringLiteral("text")));
        for (auto it = fence.globalMatch(text); it.hasNext();) {
            QString code = it.next().captured(1);
            // The newline before the closing fence would otherwise split off as an empty extra
            // line and inflate the line total.
            if (code.endsWith(QLatin1Char('\n')))
                code.chop(1);
            blocks.append({id + QStringLiteral("/text"), code});
        }
    }
    forEachExercise(course, [&](const QString& where, const QVariantMap& e) {
        for (const char* key : {"code", "starter", "solution"})
            blocks.append({where + QLatin1Char('/') + QLatin1String(key), asString(e.value(QLatin1String(key)))});
        // Parsons lines and distractors are joined into one block per key, so each entry is
        // measured as one line.
        for (const char* key : {"lines", "distractors"}) {
            QStringList lines;
            for (const QVariant& line : asList(e.value(QLatin1String(key))))
                lines << asString(line);
            blocks.append({where + QLatin1Char('/') + QLatin1String(key), lines.join(QLatin1Char('\n'))});
        }
    });
    for (const QVariant& value : course.placementQuestions()) {
        const QVariantMap q = asMap(value);
        blocks.append({QStringLiteral("placement ") + asString(q.value(QStringLiteral("id"))), asString(q.value(QStringLiteral("code")))});
    }
    QSet<QString> allowed;
    for (const WideLine& w : kWideLines)
        allowed.insert(QLatin1String(w.where));
    QStringList problems;
    int lines = 0;
    int wide = 0;
    for (const auto& [where, code] : blocks) {
        // Empty blocks, such as keys an exercise does not have, add no lines to the total.
        if (code.isEmpty())
            continue;
        for (const QString& line : code.split(QLatin1Char('\n'))) {
            ++lines;
            // QString::size counts UTF-16 code units, so a line at exactly 46 units is still
            // accepted.
            if (line.size() <= kLineWidth)
                continue;
            ++wide;
            // Allowed blocks suppress the per-line message but still count as wide toward the
            // overall share.
            if (!allowed.contains(where))
                problems << QStringLiteral("%1: %2 characters: %3").arg(where).arg(line.size()).arg(line);
        }
    }
    // At most 3 wide lines per 100 are allowed. In the faulty course 2 of 13 lines are wide, and
    // 200 > 39 fails.
    if (100 * wide > 3 * lines)
        problems << QStringLiteral("%1 of %2 code lines are wider than %3 characters").arg(wide).arg(lines).arg(kLineWidth);
    return problems;
}

// ---- cross-references name their target, so they stay true when lessons move

QStringList brokenReferences(const CourseDocument& course)
{
    // Titles are stored as localized text so they compare with the quoted names found in the same
    // localized prose.
    QSet<QString> chapters;
    QSet<QString> lessons;
    for (const QVariant& value : course.chapters())
        chapters.insert(course.localizedText(asMap(value).value(QStringLiteral("titel"))));
    for (const QVariant& entry : course.allLessons())
        lessons.insert(course.localizedText(asMap(asMap(entry).value(QStringLiteral("lektion"))).value(QStringLiteral("titel"))));

    // A position word followed by Kapitel or Lektion counts as pointing by place, for example
    // "nächsten Kapitel".
    static const QRegularExpression relative(
        QStringLiteral("\\b(nächsten|nächste|letzten|letzte|vorigen|vorige|vorherigen|folgenden|kommenden)\\s+(Kapitel|Lektion)"));
    // Captures the kind and the title inside German quotes. For example, Lektion „Zwei“ captures
    // "Lektion" and "Zwei".
    static const QRegularExpression named(QStringLiteral("\\b(Kapitel|Lektion)\\s+„([^“]+)“"));
    QStringList problems;
    const auto check = [&](const QString& where, const QString& text) {
        for (auto it = relative.globalMatch(text); it.hasNext();) {
            const QString phrase = it.next().captured();
            // The exemption tests the whole text, not the matched spot. One occurrence of the
            // phrase followed by " des Kurses" therefore excuses every other occurrence of the
            // same phrase.
            if (!text.contains(phrase + QStringLiteral(" des Kurses")))
                problems << QStringLiteral("%1: \"%2\" points by position; name the target").arg(where, phrase);
        }
        for (auto it = named.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            const bool chapter = m.captured(1) == QLatin1String("Kapitel");
            // Chapter names are looked up only among chapter titles and lesson names only among
            // lesson titles. In l2, Lektion „Zwei“ matches its own title, while „Gibt es nicht“ is
            // reported.
            if (!(chapter ? chapters : lessons).contains(m.captured(2)))
                problems << QStringLiteral("%1: no %2 \"%3\"").arg(where, m.captured(1), m.captured(2));
        }
    };
    // Checked texts are chapter texts, lesson texts and each exercise's question, reason and hint.
    for (const QVariant& value : course.chapters()) {
        const QVariantMap chapter = asMap(value);
        check(QStringLiteral("chapter ") + asString(chapter.value(QStringLiteral("id"))),
              course.localizedText(chapter.value(QStringLiteral("text"))));
    }
    for (const QVariant& entry : course.allLessons()) {
        const QVariantMap lesson = asMap(asMap(entry).value(QStringLiteral("lektion")));
        check(asString(lesson.value(QStringLiteral("id"))), course.localizedText(lesson.value(QStringLiteral("text"))));
    }
    forEachExercise(course, [&](const QString& where, const QVariantMap& e) {
        for (const char* key : {"q", "warum", "tipp"})
            check(where, course.localizedText(e.value(QLatin1String(key))));
    });
    return problems;
}

// ---- the main path stays together: Rust follows the flow simulation

// No Rust chapter on or below the level of a flow chapter ("thema"
// "stroemung"), nor before one in the document: the next lesson (smallest
// level, then document order) never breaks the numerics thread with Rust.
QStringList rustBeforeFlow(const CourseDocument& course)
{
    QStringList problems;
    // With no flow chapter, flowLevel stays 0 and lastFlow stays -1. Only Rust chapters at level 0
    // or below are then reported, and position never is.
    int flowLevel = 0;
    int lastFlow = -1;
    const QVariantList chapters = course.chapters();
    // The first pass takes the highest flow level and the index of the last flow chapter. The
    // second pass needs both to judge each Rust chapter.
    for (int i = 0; i < chapters.size(); ++i) {
        const QVariantMap chapter = asMap(chapters.at(i));
        if (asString(chapter.value(QStringLiteral("thema"))) == QLatin1String("stroemung")) {
            flowLevel = qMax(flowLevel, asInt(chapter.value(QStringLiteral("stufe"))));
            lastFlow = i;
        }
    }
    for (int i = 0; i < chapters.size(); ++i) {
        const QVariantMap chapter = asMap(chapters.at(i));
        if (chapterLanguage(chapter) != QLatin1String("rust"))
            continue;
        const QString title = course.localizedText(chapter.value(QStringLiteral("titel")));
        const int level = asInt(chapter.value(QStringLiteral("stufe")));
        // In the faulty course, R has level 2 and index 0 while S, a flow chapter, has level 2 and
        // index 1. R breaks both conditions and gets both messages.
        if (level <= flowLevel)
            problems << QStringLiteral("chapter %1: Rust at level %2, not above the flow chapters' level %3")
                            .arg(title).arg(level).arg(flowLevel);
        if (i < lastFlow)
            problems << QStringLiteral("chapter %1: Rust stands before a flow chapter").arg(title);
    }
    return problems;
}

// ---- practice that produces: recognising an answer is at most a third

// Recognition tasks are "mc" (pick an option) and "predict" (read code and
// say what it prints); every other kind makes the learner produce something.
QStringList tooMuchRecognition(const CourseDocument& course)
{
    // Every exercise counts toward the total, including those with unknown kinds.
    int all = 0;
    int recognition = 0;
    forEachExercise(course, [&](const QString&, const QVariantMap& e) {
        const QString kind = asString(e.value(QStringLiteral("kind")));
        ++all;
        if (kind == QLatin1String("mc") || kind == QLatin1String("predict"))
            ++recognition;
    });
    // Strictly more than a third fails. In the faulty course 5 of 14 gives 15 > 14. With no
    // exercises at all, nothing is reported.
    if (3 * recognition > all)
        return {QStringLiteral("%1 of %2 exercises are recognition tasks (mc, predict); at most a third may be")
                    .arg(recognition).arg(all)};
    return {};
}

// An example that reads input brings some ("eingabe"), shown in the input
// field under it; without, it would only ever read end-of-file.
QStringList examplesWithoutInput(const CourseDocument& course)
{
    // Matches common read calls followed by an opening parenthesis, "cin >>" and the word stdin
    // anywhere in the example.
    static const QRegularExpression reads(QStringLiteral(
        "\\b(scanf|fgets|getchar|getline|read_line|input)\\s*\\(|\\bcin\\s*>>|\\bstdin\\b"));
    QStringList problems;
    // Lessons are read straight from each chapter's "lektionen" list as plain lesson maps, without
    // the "lektion" wrapper the other rules go through.
    for (const QVariant& chapter : course.chapters())
        for (const QVariant& lessonValue : asList(asMap(chapter).value(QStringLiteral("lektionen")))) {
            const QVariantMap lesson = asMap(lessonValue);
            // In the faulty course, the second l1 has "int c = getchar();" and no "eingabe", so it
            // is reported.
            if (asString(lesson.value(QStringLiteral("beispiel"))).contains(reads)
                && asString(lesson.value(QStringLiteral("eingabe"))).isEmpty())
                problems << QStringLiteral("%1/beispiel reads input without \"eingabe\"")
                                .arg(asString(lesson.value(QStringLiteral("id"))));
        }
    return problems;
}

// A program the course says is rejected ("fehler") names a compiler error
// code and, with "fehlerzeile", a line of that program; it is the code shown
// ("mc", "zahl") or the starter ("code").
QStringList badStatedErrors(const CourseDocument& course)
{
    static const QRegularExpression errorCode(QStringLiteral("^E\\d{4}$"));
    QStringList problems;
    forEachExercise(course, [&](const QString& where, const QVariantMap& e) {
        // Only exercises that carry "fehler" or "fehlerzeile" are checked. Either key alone is
        // enough to start the checks.
        const QVariant fault = e.value(QStringLiteral("fehler"));
        const QVariant line = e.value(QStringLiteral("fehlerzeile"));
        if (!fault.isValid() && !line.isValid())
            return;
        const QString kind = asString(e.value(QStringLiteral("kind")));
        // The program is the starter for "code" exercises and the "code" field for every other
        // kind.
        const QString program = asString(e.value(kind == QLatin1String("code") ? QStringLiteral("starter")
                                                                               : QStringLiteral("code")));
        // The empty-program message is only given for allowed kinds. A "blank" like l1#9 reports
        // its kind and nothing about the program.
        if (kind != QLatin1String("mc") && kind != QLatin1String("zahl") && kind != QLatin1String("code"))
            problems << QStringLiteral("%1: fehler in a %2 exercise").arg(where, kind);
        else if (program.isEmpty())
            problems << QStringLiteral("%1: fehler without a program").arg(where);
        // The code must be E followed by exactly four digits. For example, "E382" in l1#8 fails.
        if (!asString(fault).contains(errorCode))
            problems << QStringLiteral("%1: fehler \"%2\" is no error code").arg(where, asString(fault));
        const int lines = int(program.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
        if (line.isValid() && !isIndexInto(line.toDouble() - 1, qMax(lines, 1)))
            problems << QStringLiteral("%1: fehlerzeile %2 is no line of the program").arg(where, asString(line));
    });
    return problems;
}

// Pairs a readable rule name, used as the data-row tag, with the function that returns that rule's
// problem messages.
struct Rule {
    const char* name;
    QStringList (*check)(const CourseDocument&);
};

// The tests in faultsAreFound_data name rules by their position in this array. Reordering or
// inserting entries changes which check each expected message is matched against.
const Rule kRules[] = {
    {"unique ids", duplicateIds},
    {"choice answers point at options", choicesOutOfRange},
    {"blank gaps, answers and alts agree", blanksNotMatchingGaps},
    {"parsons lines", shortParsons},
    {"chapter languages", unknownLanguages},
    {"exercise keys", incompleteExercises},
    {"parsons orders and genau", badParsonsOrders},
    {"lesson choices balanced", unbalancedLessonChoices},
    {"placement choices balanced", unbalancedPlacementChoices},
    {"code line width", tooWideLines},
    {"cross-references", brokenReferences},
    {"Rust after the flow chapters", rustBeforeFlow},
    {"recognition at most a third", tooMuchRecognition},
    {"examples that read bring input", examplesWithoutInput},
    {"stated compiler errors", badStatedErrors},
};

// A small course with one fault of each kind.
const char kFaultyCourse[] = R"({
 "einstufung": {"fragen": [
   {"id": "q1", "optionen": ["a", "b"], "antwort": 1},
   {"id": "q1", "optionen": ["a", "b"], "antwort": 2}]},
 "kapitel": [
  {"titel": "R", "stufe": 2, "sprache": "rust", "lektionen": []},
  {"titel": "S", "stufe": 2, "thema": "stroemung", "sprache": "python", "lektionen": []},
  {"titel": "K", "stufe": 1, "sprache": "java", "lektionen": [
   {"id": "l1", "aufgaben": [
     {"kind": "mc", "q": "?", "options": ["a", "b", "c"], "answer": 3, "warum": "w"},
     {"kind": "blank", "q": "?", "code": "int ___ = ___;", "answers": ["x", "1"], "alts": [["y"]]},
     {"kind": "blank", "q": "?", "code": "int ___ = 1;", "answers": ["x", "1"]},
     {"kind": "parsons", "q": "?", "lines": ["a", "b"]},
     {"kind": "parsons", "q": "?", "lines": ["a", "b", "c"], "distractors": [" b"], "reihenfolgen": [[0, 0, 1]]},
     {"kind": "zahl", "q": "?", "antwort": "3", "warum": "w", "genau": "ja"},
     {"kind": "code", "q": "?", "starter": "", "solution": "x"},
     {"kind": "quiz", "q": "?"},
     {"kind": "zahl", "q": "?", "antwort": 1, "code": "fn main() {}", "fehler": "E382", "fehlerzeile": 2},
     {"kind": "blank", "q": "?", "fehler": "E0382"}]},
   {"id": "l1", "beispiel": "int c = getchar();", "aufgaben": []},
   {"id": "l2", "titel": "Zwei", "text": "Wie im nächsten Kapitel, siehe Lektion „Gibt es nicht“ und Lektion „Zwei“.\n\n```c\nint summe = aepfel + birnen + kirschen + pflaumen + quitten;\n```",
    "beispiel": "int main(void) { return 0; } /* 47 Zeichen!! */",
    "aufgaben": [
     {"kind": "mc", "q": "?", "options": ["die richtige und viel längere Antwort", "a", "b", "c"], "answer": 0},
     {"kind": "mc", "q": "?", "options": ["lang", "a", "b", "c"], "answer": 0},
     {"kind": "mc", "q": "?", "options": ["lang", "a", "b", "c"], "answer": 0},
     {"kind": "mc", "q": "?", "options": ["lang", "a", "b", "c"], "answer": 0}]}]}]
})";

}  // namespace

// Runs every rule against the real course, expecting no problems, and against a small faulty
// course written to a temporary file, expecting particular messages.
class KursFormat : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void courseFollowsRule_data();
    void courseFollowsRule();
    void faultsAreFound_data();
    void faultsAreFound();

private:
    // The real course, loaded once in initTestCase and checked by every row of courseFollowsRule.
    CourseDocument course_;
    // The faulty course, loaded from dir_ and checked by faultsAreFound.
    CourseDocument faulty_;
    // Kept as a member so the written file outlives initTestCase; QTemporaryDir removes its
    // directory when destroyed.
    QTemporaryDir dir_;
};

void KursFormat::initTestCase()
{
    QString error;
    // courseFile() supplies the real course path. A load failure stops the test case and shows the
    // loader's error text.
    QVERIFY2(course_.load(courseFile(), &error), qPrintable(error));

    QVERIFY(dir_.isValid());
    QFile file(dir_.filePath(QStringLiteral("kurs.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The faulty course goes through the same load path as the real one, so the rules see it
    // exactly as the app would read it.
    file.write(kFaultyCourse);
    file.close();
    QVERIFY2(faulty_.load(file.fileName(), &error), qPrintable(error));
}

void KursFormat::courseFollowsRule_data()
{
    QTest::addColumn<int>("rule");
    // One data row per rule, tagged with its name, so each rule passes or fails on its own.
    for (int i = 0; i < int(std::size(kRules)); ++i)
        QTest::newRow(kRules[i].name) << i;
}

void KursFormat::courseFollowsRule()
{
    QFETCH(int, rule);
    const QStringList problems = kRules[rule].check(course_);
    // On failure, every problem the rule found is printed, one per line.
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

void KursFormat::faultsAreFound_data()
{
    // Each row pairs a rule index in kRules with one exact message that the rule must produce for
    // the faulty course.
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
    QTest::newRow("no hint") << 5 << "l1#0: mc without \"tipp\"";
    QTest::newRow("no reason") << 5 << "l1#1: blank without \"warum\"";
    QTest::newRow("order no permutation") << 6 << "l1#4: order is no permutation of the 3 lines";
    QTest::newRow("genau as text") << 6 << "l1#5: genau is no bool";
    QTest::newRow("three options") << 7 << "l1#0: 3 options, not 4";
    QTest::newRow("right option always first") << 7 << "lessons: the right option is at place 0 in 4 of 5 questions";
    QTest::newRow("right option never second") << 7 << "lessons: the right option is at place 1 in 0 of 5 questions";
    QTest::newRow("right option the longest") << 7 << "lessons: the right option is strictly the longest in 4 of 5 questions";
    QTest::newRow("right option stands out") << 7 << "l2#0: the right option (37 characters) stands out against 1";
    QTest::newRow("placement with two options") << 8 << "placement q1: 2 options, not 4";
    QTest::newRow("wide line") << 9 << "l2/beispiel: 47 characters: int main(void) { return 0; } /* 47 Zeichen!! */";
    QTest::newRow("wide line in the text") << 9 << "l2/text: 60 characters: int summe = aepfel + birnen + kirschen + pflaumen + quitten;";
    QTest::newRow("too many wide lines") << 9 << "2 of 13 code lines are wider than 46 characters";
    QTest::newRow("reference by position") << 10 << "l2: \"nächsten Kapitel\" points by position; name the target";
    QTest::newRow("reference to nothing") << 10 << "l2: no Lektion \"Gibt es nicht\"";
    QTest::newRow("Rust on the flow level") << 11 << "chapter R: Rust at level 2, not above the flow chapters' level 2";
    QTest::newRow("Rust before the flow") << 11 << "chapter R: Rust stands before a flow chapter";
    QTest::newRow("recognition over a third") << 12 << "5 of 14 exercises are recognition tasks (mc, predict); at most a third may be";
    QTest::newRow("example reading no input") << 13 << "l1/beispiel reads input without \"eingabe\"";
    QTest::newRow("error code misspelt") << 14 << "l1#8: fehler \"E382\" is no error code";
    QTest::newRow("error line past the program") << 14 << "l1#8: fehlerzeile 2 is no line of the program";
    QTest::newRow("error on a blank") << 14 << "l1#9: fehler in a blank exercise";
}

void KursFormat::faultsAreFound()
{
    QFETCH(int, rule);
    QFETCH(QString, problem);
    const QStringList problems = kRules[rule].check(faulty_);
    // The expected message must equal one produced message in full, including its label and
    // numbers. Other messages from the same rule are allowed.
    QVERIFY2(problems.contains(problem), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(KursFormat)
#include "kursformat.moc"
