// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The German text of a translated message: %1, %2, ... stand for the parts
// the original message's pattern captured.
#pragma once

#include <QRegularExpressionMatch>
#include <QString>

inline QString filledIn(QString german, const QRegularExpressionMatch& match) {
    for (int i = 1; i <= match.lastCapturedIndex(); ++i)
        german.replace(QLatin1Char('%') + QString::number(i), match.captured(i));
    return german;
}
