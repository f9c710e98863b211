// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/ausgabepuffer.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace ausgabe {
namespace {

constexpr size_t kGroesse = size_t(1) << 16;

// The block never moves, and `ende` is published only after the bytes are in
// place, so a signal handler may write [anfang, ende) at any moment.
char puffer[kGroesse];
std::atomic<size_t> anfang{0};
std::atomic<size_t> ende{0};
int letzterFehler = 0;

static_assert(std::atomic<size_t>::is_always_lock_free, "the signal handler reads these");

// Writes all of [daten, daten + n) to standard output; advances `anfang` as
// it goes when the bytes come from the buffer.
bool schreiben(const char* daten, size_t n, bool ausPuffer) {
    while (n > 0) {
        const ssize_t w = ::write(STDOUT_FILENO, daten, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            letzterFehler = errno;
            return false;
        }
        daten += w;
        n -= size_t(w);
        if (ausPuffer) anfang.fetch_add(size_t(w));
    }
    return true;
}

extern "C" void beimSignal(int signal) {
    const int gespeichert = errno;
    size_t a = anfang.load();
    const size_t e = ende.load();
    while (a < e) {
        const ssize_t w = ::write(STDOUT_FILENO, puffer + a, e - a);
        if (w <= 0 && errno != EINTR) break;
        if (w > 0) a += size_t(w);
    }
    errno = gespeichert;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

bool abgeben() {
    const size_t a = anfang.load(), e = ende.load();
    const bool gut = schreiben(puffer + a, e - a, true);
    // Even after a failure the bytes are dropped: the run ends with the
    // diagnostic, and the final hand-over must not try them again.
    ende.store(0);
    anfang.store(0);
    return gut;
}

bool anhaengen(const char* daten, size_t n) {
    if (ende.load() + n > kGroesse && !abgeben()) return false;
    if (n > kGroesse) return schreiben(daten, n, false);
    const size_t e = ende.load();
    std::memcpy(puffer + e, daten, n);
    ende.store(e + n);
    return true;
}

std::string fehlermeldung() {
    std::string grund;
    switch (letzterFehler) {
    case EPIPE: grund = "wer sie lesen sollte, liest nicht mehr"; break;
    case ENOSPC: grund = "auf dem Datenträger ist kein Platz mehr"; break;
    case EBADF: grund = "die Standardausgabe ist geschlossen"; break;
    default: grund = "Fehler " + std::to_string(letzterFehler); break;
    }
    return "error: die Ausgabe lässt sich nicht schreiben -- " + grund;
}

void signaleEinrichten() {
    std::signal(SIGPIPE, SIG_IGN);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) std::signal(s, beimSignal);
}

}  // namespace ausgabe
