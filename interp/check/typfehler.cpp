// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/typfehler.h"

#include "front/fehler.h"

namespace typfehler {

void meldenAn(int32_t zeile, int32_t spalte, const char* code, const std::string& meldung) {
    // The text takes the form "error[E0308]: …". The `[[noreturn]]` declarations of all three
    // functions rely on `fehler` not returning.
    fehler(zeile, spalte, std::string("error[") + code + "]: " + meldung);
}

void melden(const Knoten& wo, const char* code, const std::string& meldung) {
    meldenAn(wo.zeile, wo.spalte, code, meldung);
}

void unpassend(const Knoten& wo, const std::string& erwartet, const std::string& gefunden,
               const std::string& hinweis) {
    std::string m = "erwartet wird `" + erwartet + "`, hier steht `" + gefunden + "`";
    // A hint, when given, follows the message after " -- ".
    if (!hinweis.empty()) m += " -- " + hinweis;
    melden(wo, "E0308", m);
}

}  // namespace typfehler
