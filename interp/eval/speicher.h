// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Free lists for the small objects the evaluator makes by the million
// (values, cells). Sanitizer builds use plain new/delete so that the
// sanitizers see every lifetime.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define OXLET_OHNE_VORRAT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OXLET_OHNE_VORRAT 1
#endif
#endif

template <std::size_t Groesse>
class Vorrat {
public:
    void* holen() {
#ifdef OXLET_OHNE_VORRAT
        return ::operator new(Groesse);
#else
        if (!frei_) nachfuellen();
        Frei* f = frei_;
        frei_ = f->naechster;
        return f;
#endif
    }
    void zurueck(void* p) {
#ifdef OXLET_OHNE_VORRAT
        ::operator delete(p);
#else
        Frei* f = static_cast<Frei*>(p);
        f->naechster = frei_;
        frei_ = f;
#endif
    }
    ~Vorrat() {
        for (char* b : bloecke_) ::operator delete(b);
    }

private:
    struct Frei {
        Frei* naechster;
    };
    static constexpr std::size_t kStueck = Groesse < sizeof(Frei) ? sizeof(Frei) : Groesse;
    static constexpr std::size_t kJeBlock = 4096;
    void nachfuellen() {
        char* b = static_cast<char*>(::operator new(kStueck * kJeBlock));
        bloecke_.push_back(b);
        for (std::size_t i = kJeBlock; i-- > 0;) zurueck(b + i * kStueck);
    }
    Frei* frei_ = nullptr;
    std::vector<char*> bloecke_;
};
