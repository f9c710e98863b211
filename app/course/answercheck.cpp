/*
 * Decides whether learners' answers match the expected ones, and gives Parsons lines a
 * reproducible display order. Free text is split into white-space tokens and compared token by
 * token, with numbers allowed a small relative difference; with exact it is compared line by line
 * instead. Gap answers are compared with all white space removed. Parsons answers are checked
 * against the base line order plus any alternative index orders. The display shuffle depends only
 * on the lesson id and the exercise index, and none of the functions keeps state between calls.
 */
#include "course/answercheck.h"

#include <cmath>
#include <cstdint>

#include <QVector>

#include "shell/variants.h"

QStringList tokensOf(const QString& text)
{
    QStringList tokens;
    const int n = int(text.size());
    int start = -1;
    // The loop runs one step past the end, so position n acts as a final space and flushes the
    // last token; start is -1 while outside a token. Example: "  a bc " gives "a" and "bc".
    for (int i = 0; i <= n; ++i) {
        const bool space = i == n || text.at(i).isSpace();
        if (space && start >= 0) {
            tokens.append(text.mid(start, i - start));
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return tokens;
}

bool textMatches(const QString& given, const QString& expected, bool exact)
{
    if (exact)
        return exactTextMatches(given, expected);
    const QStringList g = tokensOf(given);
    const QStringList x = tokensOf(expected);
    // Token counts must agree first, so "1 2" never matches "12".
    if (g.size() != x.size())
        return false;
    for (int i = 0; i < g.size(); ++i) {
        if (g.at(i) == x.at(i))
            continue;
        // Tokens that differ as text are compared as numbers. Both must parse, two NaNs count as
        // equal, and the difference may reach one millionth of the expected value, or one
        // millionth absolute when its magnitude is below 1. Example: "1000001" against "1000000"
        // differs by 1, exactly the bound, and matches; "3.0" against "3" matches too.
        bool okG = false;
        bool okX = false;
        const double a = g.at(i).toDouble(&okG);
        const double b = x.at(i).toDouble(&okX);
        if (!okG || !okX)
            return false;
        if (std::isnan(a) || std::isnan(b)) {
            if (std::isnan(a) && std::isnan(b))
                continue;
            return false;
        }
        if (!(std::fabs(a - b) <= std::max(std::fabs(b), 1.0) * 1e-6))
            return false;
    }
    return true;
}

namespace {

// Lines without white space at their ends, without empty lines at the end.
QStringList significantLines(QString text)
{
    // "\r\n" is replaced before a lone "\r"; the other order would turn each "\r\n" into two
    // newlines and add an empty line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        int end = int(line.size());
        while (end > 0 && line.at(end - 1).isSpace())
            --end;
        line.truncate(end);
    }
    // Only empty lines at the end go; empty lines inside the text still count. Example: "a
    // \r\nb\n\n" gives "a" and "b".
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The white space free text, in lower case unless exact.
QString gapText(const QString& text, bool exact)
{
    QString key;
    key.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            key.append(c);
    }
    return exact ? key : key.toLower();
}

} // namespace

bool exactTextMatches(const QString& given, const QString& expected)
{
    return significantLines(given) == significantLines(expected);
}

QString gapKey(const QString& text)
{
    return gapText(text, false);
}

bool gapMatches(const QString& given, const QString& expected, const QStringList& alternatives, bool exact)
{
    // The given key is built once, and the expected text and each alternative are normalized the
    // same way, so "A b" matches "ab" unless exact.
    const QString key = gapText(given, exact);
    if (key == gapText(expected, exact))
        return true;
    for (const QString& alternative : alternatives) {
        if (gapText(alternative, exact) == key)
            return true;
    }
    return false;
}

QVariantList gapMarks(const QVariantList& values, const QVariantList& answers, const QVariantList& alternatives,
                      bool exact)
{
    QVariantList marks;
    // There is one mark per expected answer. Values beyond the answers get no mark, a gap without
    // a value is false, and a gap beyond the alternatives list is checked against its expected
    // text alone.
    for (int i = 0; i < answers.size(); ++i) {
        QStringList accepted;
        if (i < alternatives.size()) {
            for (const QVariant& alternative : asList(alternatives.at(i)))
                accepted.append(asString(alternative));
        }
        marks.append(i < values.size() && gapMatches(asString(values.at(i)), asString(answers.at(i)), accepted, exact));
    }
    return marks;
}

QList<QStringList> acceptedOrders(const QVariantList& lines, const QVariantList& orders)
{
    QStringList base;
    for (const QVariant& line : lines)
        base.append(asString(line).trimmed());
    // The trimmed base order always comes first, so the result is never empty.
    QList<QStringList> accepted{base};
    for (const QVariant& order : orders) {
        const QVariantList indices = asList(order);
        if (indices.size() != base.size())
            continue;
        QVector<bool> used(base.size(), false);
        QStringList arranged;
        for (const QVariant& index : indices) {
            bool ok = false;
            const int i = index.toInt(&ok);
            if (!ok || i < 0 || i >= base.size() || used.at(i) || index.toDouble() != i)
                break;
            used[i] = true;
            arranged.append(base.at(i));
        }
        if (arranged.size() == base.size() && !accepted.contains(arranged))
            accepted.append(arranged);
    }
    return accepted;
}

namespace {

QStringList trimmedTexts(const QVariantList& values)
{
    QStringList texts;
    for (const QVariant& value : values)
        texts.append(asString(value).trimmed());
    return texts;
}

} // namespace

bool parsonsMatches(const QVariantList& placed, const QVariantList& lines, const QVariantList& orders)
{
    return acceptedOrders(lines, orders).contains(trimmedTexts(placed));
}

QVariantList parsonsMarks(const QVariantList& placed, const QVariantList& lines, const QVariantList& orders)
{
    const QStringList given = trimmedTexts(placed);
    QVariantList best;
    int bestCount = -1;
    // Each accepted order is scored by the places where it agrees with the placed lines. The
    // strict greater-than keeps the earliest order on a tie, and a bestCount of -1 lets even a
    // zero-score order be chosen. Marks have one entry per placed line, and places beyond the
    // order's length are false.
    for (const QStringList& order : acceptedOrders(lines, orders)) {
        QVariantList marks;
        int count = 0;
        for (int i = 0; i < given.size(); ++i) {
            const bool right = i < order.size() && given.at(i) == order.at(i);
            marks.append(right);
            count += right ? 1 : 0;
        }
        if (count > bestCount) {
            best = marks;
            bestCount = count;
        }
    }
    return best;
}

bool numberMatches(double given, double expected, double tolerance)
{
    // The 1e-9 lets an expected 0 accept a rounding error. Example: expected 10 with tolerance 0.1
    // accepts 9 to 11. A NaN on either side makes the comparison false.
    return tolerance * std::fabs(expected) + 1e-9 >= std::fabs(given - expected);
}

QVariantList shuffledLines(QVariantList lines, const QString& lessonId, int exerciseIndex)
{
    // 32-bit wrap-around arithmetic, done unsigned to stay well defined.
    uint32_t h = uint32_t(exerciseIndex) * 7919u;
    // The hash mixes the exercise index times 7919 with each UTF-16 unit of the lesson id by
    // multiply-by-31 steps, so the same id and index always give the same order.
    for (const QChar c : lessonId)
        h = h * 31u + c.unicode();
    // The seed is the magnitude of the hash read as a signed 32-bit value, plus one. Example: an
    // empty id with index 1 gives h 7919 and seed 7920.
    const int32_t signedHash = int32_t(h);
    uint32_t seed = (signedHash < 0 ? 0u - h : h) + 1u;
    // This is a Fisher–Yates shuffle from the back. Each step advances the seed by a linear
    // congruential step, then takes the bits above bit 15 modulo i+1 to pick j in 0..i.
    for (int i = int(lines.size()) - 1; i >= 1; --i) {
        seed = seed * 1103515245u + 12345u;
        const int j = int((seed >> 16) % uint32_t(i + 1));
        lines.swapItemsAt(i, j);
    }
    return lines;
}
