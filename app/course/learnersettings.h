// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's settings ("einstellungen" in the progress document), each
// read with its default and kept within its range.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

/// {"schrift": text scale 0.85..1.5, "hell": light theme, "neueKarten": new
/// cards a day 0..200}, defaults where the document has none or a bad value.
QVariantMap learnerSettings(const QVariantMap& progressRoot);

/// Stores one setting, brought into its range; false for an unknown key or
/// a value of the wrong kind. The caller saves the progress document.
bool storeSetting(QVariantMap& progressRoot, const QString& key, const QVariant& value);
