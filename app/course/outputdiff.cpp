#include "course/outputdiff.h"

#include <QVector>

#include "course/answercheck.h"

namespace {
QVector<int> nonBlank(const QStringList& lines)
{
    QVector<int> rows;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).trimmed().isEmpty())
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
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

LineDifference firstDifference(const QStringList& given, const QStringList& expected)
{
    const QVector<int> g = nonBlank(given);
    const QVector<int> x = nonBlank(expected);
    for (int k = 0; k < qMax(g.size(), x.size()); ++k) {
        if (k < g.size() && k < x.size() && textMatches(given.at(g.at(k)), expected.at(x.at(k))))
            continue;
        return {k < x.size() ? x.at(k) : int(expected.size()), k < g.size() ? g.at(k) : int(given.size())};
    }
    return {};
}
