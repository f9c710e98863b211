// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which code the numeric fast path can run: a check over the syntax tree,
// after names are resolved to slots. Only literals, names and the number,
// bool and control-flow constructs qualify, calls only to the functions in
// the candidate set.
#pragma once

#include <set>

#include "front/knoten.h"

using Kandidaten = std::set<const Funktion*>;

bool ausdruckGeht(const Knoten& k, const Kandidaten& c);
bool anweisungGeht(const Knoten& k, const Kandidaten& c);
bool blockGeht(const Knoten& b, const Kandidaten& c);
