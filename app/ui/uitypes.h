// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the QML helper types of our own with the QML type system.
#pragma once

#include <QString>

/// `courseDir`: the folder course texts take their images from.
void registerUiTypes(const QString& courseDir = QString());
