// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The lints on known values, run over the checked functions (in source
// order); what they find is appended to typen.lints.
#pragma once

#include <vector>

#include "check/typpruefung.h"

void konstantenPruefen(const std::vector<const Funktion*>& funktionen, Typen& typen);
