// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/learnersettings.h"

#include <QtGlobal>
#include <cmath>

#include "shell/variants.h"

namespace {

const QString kSettings = QStringLiteral("einstellungen");
const QString kScale = QStringLiteral("schrift");
const QString kLight = QStringLiteral("hell");
const QString kNewCards = QStringLiteral("neueKarten");

constexpr double kMinScale = 0.85;
constexpr double kMaxScale = 1.5;
constexpr int kMaxNewCards = 200;

// Only numeric variant types count, and NaN or infinity is rejected. A string such as "1.2" is not
// a number here.
bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        return std::isfinite(v.toDouble());
    default:
        return false;
    }
}

// The value in its range; an invalid QVariant when it cannot be one.
QVariant normalized(const QString& key, const QVariant& value)
{
    // "hell" must already be a bool. The numeric settings are clamped: schrift 2.0 becomes 1.5,
    // and neueKarten 20.6 becomes 21 while -3 becomes 0. An unknown key gives an invalid QVariant.
    if (key == kLight)
        return value.typeId() == QMetaType::Bool ? value : QVariant();
    if (!isNumber(value))
        return {};
    if (key == kScale)
        return qBound(kMinScale, value.toDouble(), kMaxScale);
    if (key == kNewCards)
        return int(qBound(0.0, std::round(value.toDouble()), double(kMaxNewCards)));
    return {};
}

}  // namespace

// Starts from the defaults and takes a stored value only for these three keys and only when it
// normalizes. A bad stored value keeps its default, and other stored keys are ignored.
QVariantMap learnerSettings(const QVariantMap& progressRoot)
{
    QVariantMap settings{{kScale, 1.0}, {kLight, false}, {kNewCards, 20}};
    const QVariantMap stored = asMap(progressRoot.value(kSettings));
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        const QVariant value = normalized(it.key(), stored.value(it.key()));
        if (value.isValid())
            it.value() = value;
    }
    return settings;
}

// Writes the clamped value while keeping the other stored settings.
bool storeSetting(QVariantMap& progressRoot, const QString& key, const QVariant& value)
{
    const QVariant v = normalized(key, value);
    if (!v.isValid())
        return false;
    QVariantMap settings = asMap(progressRoot.value(kSettings));
    settings.insert(key, v);
    progressRoot.insert(kSettings, settings);
    return true;
}
