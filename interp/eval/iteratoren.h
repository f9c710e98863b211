// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time iterator: a value of kind Iterator owns one Lauf, stepped
// lazily one item at a time. A Lauf is a source (the characters or bytes of
// a text, the elements of a Vec, a range of integers) or an adapter over
// another Lauf (`rev`); adapters such as `map` or `filter` join as further
// classes of this interface.
#pragma once

#include <cstdint>
#include <memory>

#include "eval/wert.h"

class Lauf {
public:
    virtual ~Lauf() = default;
    // The next item from the front (`next`); false at the end.
    virtual bool naechstes(Wert& aus) = 0;
    // The next item from the back (`next_back`); false at the end.
    virtual bool letztes(Wert& aus) = 0;
    // An independent copy in the same state (`clone`).
    virtual std::unique_ptr<Lauf> kopie() const = 0;
};

// A value of kind Iterator that owns `lauf`.
Wert iterator(std::unique_ptr<Lauf> lauf);

// The sources.
enum class Textteil : uint8_t { Zeichen, Bytes };
std::unique_ptr<Lauf> textLauf(Wert text, Textteil teil);
std::unique_ptr<Lauf> elementLauf(Wert vec);
// From `anfang` up to `ende`, not including it.
std::unique_ptr<Lauf> bereichLauf(int64_t anfang, int64_t ende);
// The adapter of `rev`.
std::unique_ptr<Lauf> rueckwaerts(std::unique_ptr<Lauf> innen);

// The Lauf of an Iterator value; a Vec (what `iter()` gives) is walked as
// its elements. Null for any other value.
Lauf* laufVon(Wert& w);
