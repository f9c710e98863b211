// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Turning values into text for `println!`, `print!` and `to_string`.
#pragma once

#include <string>

#include "eval/wert.h"
#include "eval/schritt.h"

// Appends the text of one value for one placeholder; `formatangabe` is what
// follows the first ":" inside the braces. Raises E0277 at `knoten` for a
// precision on an integer.
void formatieren(std::string& aus, const Wert* w, const std::string& formatangabe, const Schritt& knoten);
// The empty format of a plain `{}` (nothing after a colon).
extern const std::string kKeineFormatangabe;
void formatieren(std::string& aus, const Wert* w, const std::string& formatangabe, const Schritt& knoten, int tiefe);

// The display form of a float: the shortest of %.15g, %.16g, %.17g that
// reads back to the same double; every NaN shows as "nan".
void kommazahlAnzeigen(std::string& aus, double d);
void ganzzahlAnzeigen(std::string& aus, int64_t z);
