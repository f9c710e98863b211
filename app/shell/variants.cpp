#include "shell/variants.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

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

bool isStringType(int type) { return type == QMetaType::QString || type == QMetaType::QByteArray; }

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
    if (value.typeId() == QMetaType::QVariantHash)
        return value.toMap();
    return QVariantMap();
}

QVariantList asList(const QVariant& value)
{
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
    if (isNumberType(type))
        return clampToInt(value.toDouble());
    if (isStringType(type)) {
        bool ok = false;
        const int n = value.toString().toInt(&ok, 10);
        return ok ? n : 0;
    }
    return 0;
}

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
        return !(s.isEmpty() || s == QLatin1String("0") || s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    }
    return false;
}

QString numberText(double value)
{
    // The same form as ECMAScript's Number.prototype.toString: shortest digits,
    // plain notation for exponents from -6 to 20, "1e+21" style beyond.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0)
        return QStringLiteral("0");

    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string sci(buffer, result.ptr);
    const auto ePos = sci.find('e');
    std::string digits = sci.substr(0, ePos);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::stoi(sci.substr(ePos + 1));
    const int k = int(digits.size());
    const int n = exponent + 1;  // value = 0.digits × 10^n

    std::string out;
    if (value < 0)
        out += '-';
    if (k <= n && n <= 21) {
        out += digits;
        out.append(size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, size_t(n));
        out += '.';
        out += digits.substr(size_t(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(size_t(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        out += n - 1 >= 0 ? '+' : '-';
        out += std::to_string(std::abs(n - 1));
    }
    return QString::fromLatin1(out.data(), int(out.size()));
}
