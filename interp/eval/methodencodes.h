// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Codes for the built-in methods, fixed once per node when compiling so that
// the run dispatches on codes instead of texts. They live with the one table
// of the built-in methods, which names them.
#pragma once

#include "check/methodentabelle.h"
