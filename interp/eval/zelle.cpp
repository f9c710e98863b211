// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/zelle.h"

#include "eval/speicher.h"

Vorrat<sizeof(Zelle)> zellenVorrat;

namespace {
const std::string kLeererName;
}  // namespace

const std::string& leererName() { return kLeererName; }

void freigeben(Leihschein* l) {
    Zelle* z = l->zelle.get();
    if (l->veraenderlich) {
        if (z->veraenderlichAusgeliehen > 0) --z->veraenderlichAusgeliehen;
    } else {
        if (z->gemeinsamAusgeliehen > 0) --z->gemeinsamAusgeliehen;
    }
    delete l;
}

LeihscheinRef neuerLeihschein(ZelleRef zelle, bool veraenderlich) {
    Leihschein* l = new Leihschein;
    l->zelle = std::move(zelle);
    l->veraenderlich = veraenderlich;
    return LeihscheinRef(l);
}
