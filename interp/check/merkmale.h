// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the standard traits a type has: Copy, Clone, Display, Debug,
// PartialEq, PartialOrd. A struct has those its `#[derive(..)]` names.
// The type must be resolved (no bound variable inside).
#pragma once

#include "check/typ.h"

enum class Merkmal : uint8_t { Copy, Clone, Display, Debug, PartialEq, PartialOrd, Ord };

bool hatMerkmal(const Typtabelle& t, TypId id, Merkmal m);
// The trait's path as rustc names it in messages (`std::fmt::Display`).
const char* merkmalName(Merkmal m);
