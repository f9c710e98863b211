// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/outputdiff.h"

#include <QVector>

#include "course/answercheck.h"

namespace {
// Indices into the original list, so a difference names real line numbers even when blank lines
// are passed over; exact mode keeps every line.
QVector<int> comparedRows(const QStringList& lines, bool exact)
{
    QVector<int> rows;
    for (int i = 0; i < lines.size(); ++i) {
        if (exact || !lines.at(i).trimmed().isEmpty())
            rows.append(i);
    }
    return rows;
}
}  // namespace

QStringList outputLines(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    QStringList lines = plain.split(QLatin1Char('\n'));
    // Dropping trailing blank lines means a final newline or empty lines at the end never count as
    // a difference.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

LineDifference firstDifference(const QStringList& given, const QStringList& expected, bool exact)
{
    const QVector<int> g = comparedRows(given, exact);
    const QVector<int> x = comparedRows(expected, exact);
    // Pairs the k-th compared line of each side. Example, not exact: given ["a","","b"], expected
    // ["a","c"]: g=[0,2], x=[0,1]; if "b" does not match "c", the result is {1,2}. With given
    // ["a"] alone, x still has index 1, so the result is {1,1}, given.size() marking the early
    // end.
    for (int k = 0; k < qMax(g.size(), x.size()); ++k) {
        if (k < g.size() && k < x.size() && textMatches(given.at(g.at(k)), expected.at(x.at(k)), exact))
            continue;
        return {k < x.size() ? x.at(k) : int(expected.size()), k < g.size() ? g.at(k) : int(given.size())};
    }
    return {};
}
