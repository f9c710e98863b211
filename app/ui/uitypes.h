// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the QML helper types of our own with the QML type system.
#pragma once

void registerUiTypes();
