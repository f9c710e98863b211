// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Running `main`: the big-stack thread the evaluation runs on, the stack
// limit derived from it, and the mapping of running out of memory or of
// nesting to diagnostics.
#include "eval/deuter.h"

#include <pthread.h>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <new>
#include <stdexcept>

#include "eval/diagnose.h"
#include "eval/formatieren.h"
#include "eval/grenzen.h"
#include "eval/speicher.h"
#include "front/fehler.h"

namespace {

struct Auftrag {
    Deuter* deuter;
    size_t stapelBytes;
    std::exception_ptr fehler;
};

void* auftragAusfuehren(void* p) {
    Auftrag* a = static_cast<Auftrag*>(p);
    try {
        a->deuter->mainAusfuehren(a->stapelBytes);
    } catch (...) {
        a->fehler = std::current_exception();
    }
    return nullptr;
}

}  // namespace

Deuter::Deuter(Programm programm, const Typen& typen) : programm_(std::move(programm)), typen_(typen) {}

Deuter::~Deuter() {
    // Release every value before the interned names they point to.
    stapel_.leeren();
    rueckgabe_ = Wert();
}

void Deuter::starten() {
    if (programm_.funktionen.find("main") == programm_.funktionen.end())
        fehler(1, 1, "error[E0601]: `main` fehlt -- jedes Programm fängt dort an");
    vorbereiten();

    Auftrag auftrag{this, kStapelBytes, nullptr};
    pthread_attr_t attr;
    pthread_t faden;
    bool gestartet = false;
    if (pthread_attr_init(&attr) == 0) {
        if (pthread_attr_setstacksize(&attr, kStapelBytes) == 0 &&
            pthread_create(&faden, &attr, auftragAusfuehren, &auftrag) == 0)
            gestartet = true;
        pthread_attr_destroy(&attr);
    }
    if (gestartet) {
        pthread_join(faden, nullptr);
    } else {
        // No big stack to be had: run here with what the process stack offers.
        auftrag.stapelBytes = size_t(6) << 20;
        auftragAusfuehren(&auftrag);
    }
    ausgabeAbgeben();
    if (auftrag.fehler) std::rethrow_exception(auftrag.fehler);
    if (hauptFehlgeschlagen_) {
        std::fwrite(hauptFehlertext_.data(), 1, hauptFehlertext_.size(), stderr);
        std::fflush(stderr);
    }
}

void Deuter::mainAusfuehren(size_t stapelBytes) {
    const char* hier = static_cast<const char*>(__builtin_frame_address(0));
    size_t nutzbar = stapelBytes - kStapelReserve;
#ifdef OXLET_OHNE_VORRAT
    // AddressSanitizer cleans up after an exception only on stacks of up to
    // 64 MiB; beyond that it reports false errors.
    nutzbar = std::min(nutzbar, size_t(56) << 20);
#endif
    stapelGrenze_ = hier - nutzbar;
    const Funktionsplan& haupt = plaene_.find("main")->second;
    try {
        if (!haupt.rumpf) return;
        rahmen_ = stapel_.anlegen(size_t(std::max<int32_t>(haupt.plaetze, 0)));
        Wert ergebnis = blockAusfuehren(*haupt.rumpf);
        if (sprung_ == Sprung::Rueckkehr) ergebnis = std::move(rueckgabe_);
        // `main` that returns `Err(e)` ends as Rust's runtime ends it.
        if (ergebnis.art == Wertart::Variante && *ergebnis.inhalt->strukturname == "Err") {
            hauptFehlertext_ = "Error: " + alsDebug(ergebnis.inhalt->feldwerte[0].wert, *haupt.rumpf) + "\n";
            hauptFehlgeschlagen_ = true;
        }
    } catch (const std::bad_alloc&) {
        if (anweisung_) fehlerAn(*anweisung_, kSpeicher);
        fehler(1, 1, kSpeicher);
    } catch (const ZuTiefVerschachtelt&) {
        const char* meldung =
            "error: der Wert ist zu tief verschachtelt -- mehr als 10000 Ebenen lassen sich nicht kopieren oder "
            "ausgeben";
        if (anweisung_) fehlerAn(*anweisung_, meldung);
        fehler(1, 1, meldung);
    } catch (const std::length_error&) {
        if (anweisung_) fehlerAn(*anweisung_, kSpeicher);
        fehler(1, 1, kSpeicher);
    }
    Sprung s = sprung_;
    sprung_ = Sprung::Keiner;
    if (s == Sprung::Abbruch) throw Abbruch{};
    if (s == Sprung::Naechster) throw Naechster{};
    // A `return` in `main` ends the run normally.
}
