// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "courseprograms.h"

#include <QRegularExpression>
#include <QSet>

#include "course/coursedocument.h"
#include "shell/variants.h"

QString chapterLanguage(const QVariantMap& chapter)
{
    const QString language = asString(chapter.value(QStringLiteral("sprache")));
    return language.isEmpty() ? QStringLiteral("c") : language;
}

bool isWholeProgram(const QString& code, const QString& language)
{
    // Python is never checked for an entry point, so any non-empty or empty script counts as
    // whole.
    if (language == QLatin1String("python"))
        return true;  // a script runs from its first line
    // Rust needs a "fn main(" header; the spaces may vary, so "fn  main (" matches as well.
    if (language == QLatin1String("rust"))
        return code.contains(QRegularExpression(QStringLiteral("\\bfn\\s+main\\s*\\(")));
    // Other languages need any "main(" at a word boundary. So "int main (void)" counts, while
    // "domain(" does not, since no boundary falls between "o" and "m".
    return code.contains(QRegularExpression(QStringLiteral("\\bmain\\s*\\(")));
}

QList<CourseProgram> courseProgramsOf(const CourseDocument& course)
{
    QList<CourseProgram> programs;
    for (const QVariant& chapterValue : course.chapters()) {
        const QVariantMap chapter = asMap(chapterValue);
        const QString language = chapterLanguage(chapter);
        for (const QVariant& lessonValue : asList(chapter.value(QStringLiteral("lektionen")))) {
            const QVariantMap lesson = asMap(lessonValue);
            const QString id = asString(lesson.value(QStringLiteral("id")));
            const QString example = asString(lesson.value(QStringLiteral("beispiel")));
            // An example that is empty or only whitespace yields no program at all.
            if (!example.trimmed().isEmpty()) {
                const QVariant output = lesson.value(QStringLiteral("ausgabe"));
                // hasExpected follows whether "ausgabe" is present, not whether it has text. An
                // example with no "ausgabe" key therefore runs without its output being compared.
                programs.append({id + QStringLiteral("/beispiel"), language, example, asString(output), output.isValid(),
                                 -1, false, false, asString(lesson.value(QStringLiteral("eingabe")))});
            }
            const QVariantList exercises = asList(lesson.value(QStringLiteral("aufgaben")));
            for (int i = 0; i < exercises.size(); ++i) {
                const QVariantMap exercise = asMap(exercises.at(i));
                const QString kind = asString(exercise.value(QStringLiteral("kind")));
                // The index counts every exercise of the lesson, whatever its kind. The third
                // exercise of "c-hallo" gives "c-hallo#2/" even if the ones before it are "mc".
                const QString where = QStringLiteral("%1#%2/").arg(id).arg(i);
                const bool exact = asBool(exercise.value(QStringLiteral("genau")));
                const QString input = asString(exercise.value(QStringLiteral("eingabe")));
                const QString code = asString(exercise.value(QStringLiteral("code")));
                // Rust is checked against rustc program by program, so the
                // programs that only lead to a question count as well.
                const bool everyProgram = language == QLatin1String("rust");
                const QString fault = asString(exercise.value(QStringLiteral("fehler")));
                const int faultLine = asInt(exercise.value(QStringLiteral("fehlerzeile")));
                if (kind == QLatin1String("code")) {
                    // A solution is always marked as having expected output, even when "expect" is
                    // absent. Its "plot" flag becomes 1 or 0, so the plot check applies only to
                    // solutions.
                    programs.append({where + QStringLiteral("solution"), language,
                                     asString(exercise.value(QStringLiteral("solution"))),
                                     asString(exercise.value(QStringLiteral("expect"))), true,
                                     asBool(exercise.value(QStringLiteral("plot"))) ? 1 : 0, exact, false, input});
                    // A starter carries no expected output. It is judged only by whether it runs,
                    // or by the fault it must raise.
                    if (everyProgram || !fault.isEmpty())
                        programs.append({where + QStringLiteral("starter"), language,
                                         asString(exercise.value(QStringLiteral("starter"))), {}, false, -1, false,
                                         false, input, fault, faultLine});
                } else if (kind == QLatin1String("predict")) {
                    // A predict program gets no "eingabe", so it runs with empty standard input.
                    if (isWholeProgram(code, language))
                        programs.append({where + QStringLiteral("predict"), language, code,
                                         asString(exercise.value(QStringLiteral("answer"))), true, -1, exact});
                } else if ((kind == QLatin1String("mc") || kind == QLatin1String("zahl"))
                           && isWholeProgram(code, language) && (everyProgram || !fault.isEmpty())) {
                    // The tag ends in the kind itself, for example "c-hallo#2/mc".
                    programs.append({where + kind, language, code, {}, false, -1, false, false, input, fault, faultLine});
                }
            }
        }
    }
    return programs;
}

QList<CourseProgram> wrongProgramsOf(const CourseDocument& course, const QVariantMap& table, QStringList* problems)
{
    QList<CourseProgram> wrong;
    QSet<QString> used;
    for (const CourseProgram& program : courseProgramsOf(course)) {
        // Only code exercise solutions get a wrong counterpart.
        if (!program.tag.endsWith(QLatin1String("/solution")))
            continue;
        // This takes the part before the first '/', turning "c-hallo#2/solution" into "c-hallo#2",
        // the form the table is keyed by.
        const QString id = program.tag.section(QLatin1Char('/'), 0, 0);
        // The id is marked as used even when its entry turns out missing or unusable. The later
        // loop then reports only keys that match no solution.
        used.insert(id);
        const QVariantMap change = asMap(table.value(id));
        const QString from = asString(change.value(QStringLiteral("ersetze")));
        if (change.isEmpty() || from.isEmpty()) {
            problems->append(QStringLiteral("%1: no wrong program").arg(id));
            continue;
        }
        // The text must occur exactly once, so that the replacement changes a single spot. An
        // "ersetze" of "<=" that appears twice is reported instead.
        if (program.code.count(from) != 1) {
            problems->append(QStringLiteral("%1: \"%2\" is not in the solution exactly once").arg(id, from));
            continue;
        }
        CourseProgram changed = program;
        changed.tag = id + QStringLiteral("/falsch");
        changed.code.replace(from, asString(change.value(QStringLiteral("durch"))));
        // With -1 the plot check is skipped. Expected output, exactness and input stay those of
        // the solution, so the wrong program is compared against the same expectation.
        changed.drawsFlag = -1;
        changed.mustDiffer = true;
        wrong.append(changed);
    }
    // Solutions of every language are visited above, so this flags only entries that name no code
    // exercise at all.
    for (const QString& id : table.keys()) {
        if (!used.contains(id))
            problems->append(QStringLiteral("%1: a wrong program for no code exercise").arg(id));
    }
    return wrong;
}

QString courseFile()
{
    // An empty KURS_DATEI counts as unset and falls back to the compiled-in path.
    const QString draft = qEnvironmentVariable("KURS_DATEI");
    return draft.isEmpty() ? QStringLiteral(QB_KURS_DATEI) : draft;
}
