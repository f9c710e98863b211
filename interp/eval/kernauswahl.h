// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which code the numeric fast path can run: a check over the syntax tree,
// after names are resolved to slots. Only literals, names and the number,
// bool and control-flow constructs qualify, calls only to the functions in
// the candidate set.
#pragma once

#include <set>

#include "eval/schritt.h"

using Kandidaten = std::set<const Funktionsplan*>;

bool ausdruckGeht(const Schritt& k, const Kandidaten& c);
bool anweisungGeht(const Schritt& k, const Kandidaten& c);
bool blockGeht(const Schritt& b, const Kandidaten& c);
