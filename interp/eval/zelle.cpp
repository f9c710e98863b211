// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/zelle.h"

#include "eval/speicher.h"

Vorrat<sizeof(Zelle)> zellenVorrat;

Wert* Zelle::gepacktLesen() {
    wert = behaelter.inhalt->elemente.lesen(size_t(stelle));
    return &wert;
}
