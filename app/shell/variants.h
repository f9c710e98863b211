// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading values of a JSON variant tree as the kind a caller needs.
//
// A value of another kind gives the empty value of the asked kind, so that
// callers never have to check types: a string where a map is expected reads as
// an empty map, a map where a number is expected reads as 0.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

QVariantMap asMap(const QVariant& value);
QVariantList asList(const QVariant& value);
/// Strings as they are, numbers in their shortest decimal form, booleans as "true"/"false".
QString asString(const QVariant& value);
/// Numbers rounded to the nearest integer, strings read as decimal integers.
int asInt(const QVariant& value);
double asDouble(const QVariant& value);
/// A counter from a stored document: asInt clamped to 0 ... INT_MAX.
int asCount(const QVariant& value);
/// count + 1, staying at INT_MAX instead of overflowing.
int countUp(int count);
/// False for 0, "", "0", "false" (any case), maps, lists and empty values.
bool asBool(const QVariant& value);

/// The shortest decimal text that reads back as the same number ("3", "2.5", "1e+21").
QString numberText(double value);
/// numberText into a buffer of at least 32 bytes; returns the length.
int formatNumber(double value, char* out);
