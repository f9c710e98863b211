// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's source file is always "lauf" plus the language's extension;
// messages are recognised by this name.
#pragma once

#include <QLatin1StringView>

inline constexpr QLatin1StringView kSourceBaseName("lauf");
