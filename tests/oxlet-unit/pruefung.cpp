// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pruefung.h"

#include <cstdio>
#include <utility>

#include "front/fehler.h"

namespace pruefung {
namespace {

struct Eintrag {
    const char* name;
    Testfunktion f;
};

// Function-local static, so Anmeldung objects built during static initialization in other files
// find the vector already constructed, whatever order the files are initialized in.
std::vector<Eintrag>& register_() {
    static std::vector<Eintrag> r;
    return r;
}

// Count of failed checks over the whole run; main compares it before and after each test.
int fehler_ = 0;

}  // namespace

Anmeldung::Anmeldung(const char* name, Testfunktion f) { register_().push_back({name, f}); }

void fehlschlag(const char* datei, int zeile, const std::string& was, const std::string& erwartet,
                const std::string& erhalten) {
    ++fehler_;
    std::printf("%s:%d: %s\n  erwartet: %s\n  erhalten: %s\n", datei, zeile, was.c_str(),
                erwartet.c_str(), erhalten.c_str());
}

}  // namespace pruefung

int main() {
    int fehlgeschlagen = 0;
    for (const auto& e : pruefung::register_()) {
        // A test with three failed checks still adds only one to fehlgeschlagen, because main
        // looks only at whether fehler_ changed.
        int vorher = pruefung::fehler_;
        try {
            e.f();
        } catch (const Fehler& f) {
            // A Fehler that escapes a test is reported as "line:column message" under the test's
            // name, with this file's place.
            pruefung::fehlschlag(__FILE__, __LINE__, e.name, "kein Fehler",
                                 std::to_string(f.zeile) + ":" + std::to_string(f.spalte) + " " + f.meldung);
        } catch (...) {
            pruefung::fehlschlag(__FILE__, __LINE__, e.name, "keine Ausnahme", "Ausnahme");
        }
        if (pruefung::fehler_ != vorher) {
            ++fehlgeschlagen;
            std::printf("FAILED %s\n", e.name);
        }
    }
    std::printf("%zu tests, %d failed\n", pruefung::register_().size(), fehlgeschlagen);
    // The exit status is nonzero when any test failed.
    return fehlgeschlagen == 0 ? 0 : 1;
}
