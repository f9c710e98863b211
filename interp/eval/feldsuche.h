// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a field in a struct value by its interned name.
#pragma once

#include <cstdint>
#include <vector>

#include "eval/schritt.h"
#include "eval/wert.h"

// Index of the field `k` names, or -1. Each `.feld` node remembers where it
// found its field last time; struct values of one kind mostly share the
// field order.
__attribute__((always_inline)) inline int32_t feldSuchen(const std::vector<Feldwert>& felder, Schritt& k) {
    const std::string* feld = k.feldname;
    const size_t zuletzt = size_t(k.feldHinweis);
    if (zuletzt < felder.size() && felder[zuletzt].name == feld) return int32_t(zuletzt);
    for (size_t j = 0; j < felder.size(); ++j)
        if (felder[j].name == feld) {
            k.feldHinweis = int32_t(j);
            return int32_t(j);
        }
    return -1;
}
