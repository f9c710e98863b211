// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/variants.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Bool and character types are left out, so callers handle booleans themselves before asking about
// numbers.
bool isNumberType(int type)
{
    switch (type) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// QByteArray counts as a string and is read through QVariant::toString.
bool isStringType(int type) { return type == QMetaType::QString || type == QMetaType::QByteArray; }

// Rounds half away from zero: 2.5 gives 3, -2.5 gives -3. Values beyond int's range, infinities
// included, saturate at INT_MAX or INT_MIN, and NaN gives 0.
int clampToInt(double d)
{
    if (std::isnan(d))
        return 0;
    const double r = d >= 0 ? std::floor(d + 0.5) : std::ceil(d - 0.5);
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

} // namespace

QVariantMap asMap(const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantMap)
        return value.toMap();
    // A hash is converted into a map; any other type gives an empty map.
    if (value.typeId() == QMetaType::QVariantHash)
        return value.toMap();
    return QVariantMap();
}

QVariantList asList(const QVariant& value)
{
    // A QStringList comes back as a list of string variants.
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList)
        return value.toList();
    return QVariantList();
}

QString asString(const QVariant& value)
{
    const int type = value.typeId();
    if (isStringType(type))
        return value.toString();
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Floating values go through numberText, so 1e21 reads "1e+21" and 2.0 reads "2".
    if (type == QMetaType::Double || type == QMetaType::Float)
        return numberText(value.toDouble());
    if (isNumberType(type))
        return value.toString();
    return QString();
}

int asInt(const QVariant& value)
{
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (type == QMetaType::Double || type == QMetaType::Float)
        return clampToInt(value.toDouble());
    // Integer types also pass through double and clampToInt, so a LongLong beyond int's range
    // saturates instead of wrapping.
    if (isNumberType(type))
        return clampToInt(value.toDouble());
    if (isStringType(type)) {
        bool ok = false;
        // Only a whole decimal integer counts: "12.5", "0x1F" or an out-of-range number give 0.
        const int n = value.toString().toInt(&ok, 10);
        return ok ? n : 0;
    }
    return 0;
}

int asCount(const QVariant& value) { return qMax(0, asInt(value)); }

int countUp(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

double asDouble(const QVariant& value)
{
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    if (isNumberType(type))
        return value.toDouble();
    if (isStringType(type)) {
        bool ok = false;
        const double d = value.toString().toDouble(&ok);
        // Text that is not a number gives 0.0.
        return ok ? d : 0.0;
    }
    return 0.0;
}

bool asBool(const QVariant& value)
{
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        return value.toBool();
    if (isNumberType(type))
        return value.toDouble() != 0.0;
    if (isStringType(type)) {
        const QString s = value.toString();
        // Only "", "0" and "false" in any case are false; "no" or "off" read as true.
        return !(s.isEmpty() || s == QLatin1String("0") || s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    }
    return false;
}

// Writes ASCII only, without a terminating null. The longest output, sign and exponent included,
// stays under 32 bytes.
int formatNumber(double value, char* out)
{
    // The same form as ECMAScript's Number.prototype.toString: shortest digits,
    // plain notation for exponents from -6 to 20, "1e+21" style beyond.
    char* p = out;
    if (std::isnan(value)) {
        std::memcpy(out, "NaN", 3);
        return 3;
    }
    if (std::isinf(value)) {
        const char* text = value > 0 ? "Infinity" : "-Infinity";
        const int n = int(std::strlen(text));
        std::memcpy(out, text, size_t(n));
        return n;
    }
    if (value == 0) {
        *out = '0';
        return 1;
    }
    // Whole numbers of smaller magnitude print as an integer directly: 1e20 gives
    // "100000000000000000000".
    if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value))
        return int(std::to_chars(out, out + 32, static_cast<long long>(value)).ptr - out);

    char sci[40];
    // to_chars without a precision gives the shortest round-tripping digits, e.g. 0.000123 gives
    // "1.23e-04".
    const char* end = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific).ptr;
    const char* e = std::find(static_cast<const char*>(sci), end, 'e');
    char digits[24];
    int k = 0;
    for (const char* c = sci; c < e; ++c) {
        if (*c != '.')
            digits[k++] = *c;
    }
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);
    // In the 0.000123 example the digits are "123", k = 3, exponent -4, so n = -3.
    const int n = exponent + 1;  // value = 0.digits × 10^n

    if (value < 0)
        *p++ = '-';
    // Integer form padded with zeros: 1.5e20 has digits "15" and n = 21, giving "15" followed by
    // 19 zeros.
    if (k <= n && n <= 21) {
        std::memcpy(p, digits, size_t(k));
        p += k;
        std::memset(p, '0', size_t(n - k));
        p += n - k;
    } else if (0 < n && n <= 21) {
        std::memcpy(p, digits, size_t(n));
        p += n;
        *p++ = '.';
        std::memcpy(p, digits + n, size_t(k - n));
        p += k - n;
    } else if (-6 < n && n <= 0) {
        *p++ = '0';
        *p++ = '.';
        std::memset(p, '0', size_t(-n));
        p += -n;
        std::memcpy(p, digits, size_t(k));
        p += k;
    } else {
        *p++ = digits[0];
        if (k > 1) {
            *p++ = '.';
            std::memcpy(p, digits + 1, size_t(k - 1));
            p += k - 1;
        }
        *p++ = 'e';
        *p++ = n - 1 >= 0 ? '+' : '-';
        p = std::to_chars(p, p + 8, std::abs(n - 1)).ptr;
    }
    return int(p - out);
}

QString numberText(double value)
{
    char buffer[40];
    // Latin-1 is enough because formatNumber writes only ASCII.
    return QString::fromLatin1(buffer, formatNumber(value, buffer));
}
