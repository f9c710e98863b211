// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/zelle.h"

#include "eval/speicher.h"

Vorrat<sizeof(Zelle)> zellenVorrat;

namespace {
const std::string kLeererName;
}  // namespace

const std::string& leererName() { return kLeererName; }

void teilZurueckschreiben(Zelle* z) {
    const std::vector<Wert>& teil = z->wert.elemente();
    if (z->quelle.art != Wertart::Vec) return;
    std::vector<Wert>& ziel = z->quelle.inhalt->elemente;
    for (size_t i = 0; i < teil.size() && size_t(z->quellAnfang) + i < ziel.size(); ++i)
        ziel[size_t(z->quellAnfang) + i] = teil[i];
}
