// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The slots of every active call: frames of values, innermost last. A frame
// never moves once made, so a pointer to a slot stays valid while calls
// nested inside the expression that holds it come and go: the stack grows
// in pieces that are kept, never by reallocating.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "eval/wert.h"

class Rahmenstapel {
public:
    // Where the stack stands: given back to `zurueck` when a frame ends.
    struct Stand {
        Wert* oben;
        size_t stueck;
    };

    Rahmenstapel() { weiter(0); }

    // Releases every value still on the stack (a run ended by an error).
    void leeren() {
        stuecke_.clear();
        oben_ = ende_ = nullptr;
    }

    Stand stand() const { return Stand{oben_, stueck_}; }

    // A new frame of n slots, all unit. Slots above the top are always unit:
    // whoever ends a frame has emptied its slots.
    Wert* anlegen(size_t n) {
        if (static_cast<size_t>(ende_ - oben_) < n) weiter(n);
        Wert* rahmen = oben_;
        oben_ += n;
        return rahmen;
    }

    void zurueck(const Stand& s) {
        oben_ = s.oben;
        if (s.stueck != stueck_) {
            stueck_ = s.stueck;
            ende_ = stuecke_[stueck_].werte.get() + stuecke_[stueck_].groesse;
        }
    }

private:
    struct Stueck {
        std::unique_ptr<Wert[]> werte;
        size_t groesse;
    };
    static constexpr size_t kStueck = 4096;  // slots of a piece, unless one frame needs more

    // The next piece that holds n slots; a kept piece too small for n is
    // passed over (it stays empty while this frame lives above it).
    __attribute__((noinline)) void weiter(size_t n) {
        size_t i = stuecke_.empty() ? 0 : stueck_ + 1;
        while (i < stuecke_.size() && stuecke_[i].groesse < n) ++i;
        if (i == stuecke_.size()) {
            const size_t groesse = n > kStueck ? n : kStueck;
            stuecke_.push_back(Stueck{std::unique_ptr<Wert[]>(new Wert[groesse]), groesse});
        }
        stueck_ = i;
        oben_ = stuecke_[i].werte.get();
        ende_ = oben_ + stuecke_[i].groesse;
    }

    std::vector<Stueck> stuecke_;
    size_t stueck_ = 0;
    Wert* oben_ = nullptr;
    Wert* ende_ = nullptr;
};
