// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A minimal test harness: named test functions, checks that report and go on.
#pragma once

#include <string>
#include <vector>

namespace pruefung {

using Testfunktion = void (*)();

struct Anmeldung {
    Anmeldung(const char* name, Testfunktion f);
};

// Records a failed check with its place and the two compared texts.
void fehlschlag(const char* datei, int zeile, const std::string& was, const std::string& erwartet,
                const std::string& erhalten);

}  // namespace pruefung

#define PRUEFUNG_VERKETTEN2(a, b) a##b
#define PRUEFUNG_VERKETTEN(a, b) PRUEFUNG_VERKETTEN2(a, b)

// TEST(name) { ... } defines and registers one test function.
#define TEST(name)                                                                  \
    static void name();                                                             \
    static pruefung::Anmeldung PRUEFUNG_VERKETTEN(anmeldung_, name)(#name, &name); \
    static void name()

// Compares two strings; `was` names the case in the report.
#define PRUEFE_GLEICH(was, erwartet, erhalten)                                    \
    do {                                                                          \
        const std::string e_ = (erwartet);                                        \
        const std::string h_ = (erhalten);                                        \
        if (e_ != h_) pruefung::fehlschlag(__FILE__, __LINE__, (was), e_, h_);    \
    } while (0)

#define PRUEFE(was, bedingung)                                                                \
    do {                                                                                      \
        if (!(bedingung)) pruefung::fehlschlag(__FILE__, __LINE__, (was), "wahr", "falsch"); \
    } while (0)
