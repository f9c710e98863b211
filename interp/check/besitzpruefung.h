// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Ownership and borrowing, checked over the whole program before `main`
// starts: a program rustc rejects for a move or a borrow never prints.
#pragma once

#include "front/knoten.h"

struct Typen;

// E0106 on signatures and struct fields. rustc finds these while resolving
// names, before it checks types: call this before the type check.
void lebensdauerAngabenPruefen(const Programm& programm);

// The function bodies, after the type check, whose result `typen` is.
// Throws the Fehler rustc would report first; returns when all is well.
void besitzPruefen(const Programm& programm, const Typen& typen);
