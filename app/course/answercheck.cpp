// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/answercheck.h"

#include <cmath>
#include <cstdint>

QStringList tokensOf(const QString& text)
{
    QStringList tokens;
    const int n = int(text.size());
    int start = -1;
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

bool textMatches(const QString& given, const QString& expected)
{
    const QStringList g = tokensOf(given);
    const QStringList x = tokensOf(expected);
    if (g.size() != x.size())
        return false;
    for (int i = 0; i < g.size(); ++i) {
        if (g.at(i) == x.at(i))
            continue;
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

QString gapKey(const QString& text)
{
    QString key;
    key.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            key.append(c);
    }
    return key.toLower();
}

bool gapMatches(const QString& given, const QString& expected, const QStringList& alternatives)
{
    const QString key = gapKey(given);
    if (key == gapKey(expected))
        return true;
    for (const QString& alternative : alternatives) {
        if (gapKey(alternative) == key)
            return true;
    }
    return false;
}

bool numberMatches(double given, double expected, double tolerance)
{
    return tolerance * std::fabs(expected) + 1e-9 >= std::fabs(given - expected);
}

QVariantList shuffledLines(QVariantList lines, const QString& lessonId, int exerciseIndex)
{
    // 32-bit wrap-around arithmetic, done unsigned to stay well defined.
    uint32_t h = uint32_t(exerciseIndex) * 7919u;
    for (const QChar c : lessonId)
        h = h * 31u + c.unicode();
    const int32_t signedHash = int32_t(h);
    uint32_t seed = (signedHash < 0 ? 0u - h : h) + 1u;
    for (int i = int(lines.size()) - 1; i >= 1; --i) {
        seed = seed * 1103515245u + 12345u;
        const int j = int((seed >> 16) % uint32_t(i + 1));
        lines.swapItemsAt(i, j);
    }
    return lines;
}
