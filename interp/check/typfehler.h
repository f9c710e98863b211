// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Raising the checker's diagnostics: rustc's code, our German text, on the
// node rustc's primary span stands on.
#pragma once

#include <string>

#include "front/knoten.h"

namespace typfehler {

// "error[CODE]: meldung" at `wo`.
[[noreturn]] void melden(const Knoten& wo, const char* code, const std::string& meldung);
// The same at a written type (a signature's return type).
[[noreturn]] void meldenAn(int32_t zeile, int32_t spalte, const char* code, const std::string& meldung);
// E0308: `gefunden` stands where `erwartet` is needed; `hinweis` (may be
// empty) says how to mend it.
[[noreturn]] void unpassend(const Knoten& wo, const std::string& erwartet, const std::string& gefunden,
                            const std::string& hinweis);

}  // namespace typfehler
