// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Comparison rules for learners' answers and the stable order of Parsons lines.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

/// The text split at runs of white space, without empty parts.
QStringList tokensOf(const QString& text);

/// Token-wise comparison: equal tokens, or numbers within one millionth
/// (relative, absolute below magnitude 1).
bool textMatches(const QString& given, const QString& expected);

/// The text in lower case without any white space.
QString gapKey(const QString& text);

/// A gap answer matches the expected text or one of the alternatives,
/// ignoring case and white space.
bool gapMatches(const QString& given, const QString& expected, const QStringList& alternatives);

/// |given - expected| <= tolerance * |expected| + 1e-9; false for NaN.
bool numberMatches(double given, double expected, double tolerance);

/// The lines in an order that depends only on the lesson id and exercise index.
QVariantList shuffledLines(QVariantList lines, const QString& lessonId, int exerciseIndex);
