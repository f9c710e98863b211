// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Turning values into text as Rust's std::fmt does: the core works on plain
// numbers and strings, one adapter walks the run-time values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "eval/schritt.h"
#include "eval/wert.h"
#include "front/vorlage.h"

// The core. Each appends one value with its width, fill, sign and
// precision; `art` is the integer's type: its width gives the two's
// complement that `{:x}`, `{:o}` and `{:b}` show of a negative number, and
// u64 and usize hold their bits in z (Keine: i64).
void ganzzahlFormatieren(std::string& aus, int64_t z, const Formatangabe& f, Zahlart art = Zahlart::Keine);
void kommazahlFormatieren(std::string& aus, double d, const Formatangabe& f);
void textFormatieren(std::string& aus, std::string_view s, const Formatangabe& f);
// `{:?}` of a str and of a char: quoted, with Rust's escapes.
void textDebug(std::string& aus, std::string_view s);
void zeichenDebug(std::string& aus, char32_t c);

// The adapter: one run-time value under one placeholder. Raises E0277 at
// `knoten` where Rust has no such formatting for the value's type.
void formatieren(std::string& aus, const Wert* w, const Formatangabe& f, const Schritt& knoten);
// `{:?}` of a value, as a panic or `main`'s `Error:` shows it.
std::string alsDebug(const Wert& w, const Schritt& knoten);
// The plain `{}`.
extern const Formatangabe kKeineFormatangabe;

void ganzzahlAnzeigen(std::string& aus, int64_t z);
