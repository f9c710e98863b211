// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Raising a diagnostic at a node, and the diagnostics several rules share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "eval/schritt.h"
#include "eval/wert.h"

[[noreturn]] void fehlerAn(const Schritt& k, std::string meldung);
// An index outside a Vec: Rust panics.
[[noreturn]] void indexPanik(const Schritt& k, size_t laenge, int64_t index);
// The condition of `if` or `while` is no bool (E0308).
[[noreturn]] void bedingungsFehler(const Schritt& k, const Wert& b);
