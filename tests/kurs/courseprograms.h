// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The programs a course contains, each with the output the course claims for it.
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

class CourseDocument;

struct CourseProgram {
    QString tag;        // where it sits, e.g. "c-hallo/beispiel" or "c-hallo#2/solution"
    QString language;   // the chapter's programming language
    QString code;
    QString expected;   // the output the course shows or expects
    bool hasExpected = false;
    int drawsFlag = -1;  // a code exercise's "plot" flag: 1 true, 0 false; -1 for other programs
    bool exact = false;      // the exercise's "genau": compared as written
    bool mustDiffer = false;  // a wrong program: its output must not pass
    QString input{};          // the "eingabe" of a code exercise or an example: the program's standard input
    QString errorCode{};      // the exercise's "fehler", e.g. "E0382": the program must be rejected with it
    int errorLine = 0;        // the exercise's "fehlerzeile": the line that error names; 0 when not given
};

/// The chapter's "sprache", "c" when missing or empty.
QString chapterLanguage(const QVariantMap& chapter);

/// True when the code is a complete program in that language rather than a fragment.
bool isWholeProgram(const QString& code, const QString& language);

/// Every lesson example, every code exercise's solution and every predict
/// exercise whose code is a whole program, in course order. A Rust course
/// also yields every code exercise's starter and the whole programs shown
/// with "mc" and "zahl" exercises: the ones the course says fail ("fehler")
/// must fail that way, the others must run.
QList<CourseProgram> courseProgramsOf(const CourseDocument& course);

/// For every code exercise, its solution changed into a wrong but plausible
/// program by the table's entry ("lessonId#index" -> {"ersetze", "durch"}),
/// to be rejected by the exercise's expectation. problems lists code
/// exercises without an entry and entries that do not apply exactly once.
QList<CourseProgram> wrongProgramsOf(const CourseDocument& course, const QVariantMap& table, QStringList* problems);

/// The course file under test: $KURS_DATEI when set (to check a draft), else the bundled one.
QString courseFile();
