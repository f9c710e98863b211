// Comparison rules for learners' answers and the stable order of Parsons lines.
#pragma once

#include <QString>
#include <QList>
#include <QStringList>
#include <QVariantList>

/// The text split at runs of white space, without empty parts.
QStringList tokensOf(const QString& text);

/// Token-wise comparison: equal tokens, or numbers within one millionth
/// (relative, absolute below magnitude 1). With exact, the text itself is
/// compared (see exactTextMatches).
bool textMatches(const QString& given, const QString& expected, bool exact = false);

/// Case, spacing, line breaks and the written form of numbers count. Still
/// tolerated: "\r\n" and "\r" as line breaks, white space at the end of a
/// line, and empty lines at the end of the text (a final newline or none).
bool exactTextMatches(const QString& given, const QString& expected);

/// The text in lower case without any white space.
QString gapKey(const QString& text);

/// A gap answer matches the expected text or one of the alternatives,
/// ignoring white space, and case unless exact.
bool gapMatches(const QString& given, const QString& expected, const QStringList& alternatives,
                bool exact = false);

/// One bool per expected gap: whether the value at that place matches (a
/// missing value does not). alternatives holds one list of texts per gap.
QVariantList gapMarks(const QVariantList& values, const QVariantList& answers, const QVariantList& alternatives,
                      bool exact = false);

/// The accepted orders of Parsons lines: lines itself first, then each
/// alternative order of indices into lines. An order that is not a
/// permutation of 0..n-1 is skipped.
QList<QStringList> acceptedOrders(const QVariantList& lines, const QVariantList& orders);

/// Whether the placed lines are one of the accepted orders, comparing lines
/// without the white space at their ends.
bool parsonsMatches(const QVariantList& placed, const QVariantList& lines, const QVariantList& orders);

/// One bool per placed line: whether it stands where the accepted order that
/// agrees at the most places has it (the first such order on a tie).
QVariantList parsonsMarks(const QVariantList& placed, const QVariantList& lines, const QVariantList& orders);

/// |given - expected| <= tolerance * |expected| + 1e-9; false for NaN.
bool numberMatches(double given, double expected, double tolerance);

/// The lines in an order that depends only on the lesson id and exercise index.
QVariantList shuffledLines(QVariantList lines, const QString& lessonId, int exerciseIndex);
