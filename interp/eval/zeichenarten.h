// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The Unicode classes and case mappings of chars that Rust's `char` methods
// ask for (`is_alphabetic`, `to_uppercase`, ...), from the C library's
// tables for UTF-8 (the C.UTF-8 locale); ASCII alone where it is missing.
#pragma once

#include <string>

bool istBuchstabe(char32_t c);  // Alphabetic
bool istZiffer(char32_t c);     // Numeric: the general categories Nd, Nl, No
bool istGross(char32_t c);      // Uppercase
bool istKlein(char32_t c);      // Lowercase
// Appends the full upper or lower case of c: `ß` is "SS" in upper case.
void grossAnhaengen(std::string& aus, char32_t c);
void kleinAnhaengen(std::string& aus, char32_t c);
