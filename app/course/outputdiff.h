// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a program's output first departs from the expected one, for showing
// the two side by side. Lines are compared by the answer rule (textMatches):
// blank lines are passed over as that rule passes over them, except where the
// exercise asks for the exact text.
#pragma once

#include <QString>
#include <QStringList>

/// The text's lines, without a trailing line break, carriage returns or trailing blank lines.
QStringList outputLines(const QString& text);

struct LineDifference {
    int expected = -1;  // line of the expected output; its length when a line is missing there
    int given = -1;     // line of the given output; its length when it ended too early
    bool any() const { return expected >= 0; }
};

/// The first pair of lines (non-blank ones unless exact) that differ; none (-1, -1) when all agree.
LineDifference firstDifference(const QStringList& given, const QStringList& expected, bool exact = false);
