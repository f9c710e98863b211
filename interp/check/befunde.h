// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The errors the checks find in one function. rustc sorts a function's
// borrow errors by position and names the first one; so does this.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace pruefung {

class Befunde {
public:
    void melden(int32_t zeile, int32_t spalte, std::string meldung) {
        if (gefunden_ && (zeile > zeile_ || (zeile == zeile_ && spalte >= spalte_))) return;
        gefunden_ = true;
        zeile_ = zeile;
        spalte_ = spalte;
        meldung_ = std::move(meldung);
    }
    bool gefunden() const { return gefunden_; }
    int32_t zeile() const { return zeile_; }
    int32_t spalte() const { return spalte_; }
    const std::string& meldung() const { return meldung_; }

private:
    bool gefunden_ = false;
    int32_t zeile_ = 0;
    int32_t spalte_ = 0;
    std::string meldung_;
};

}  // namespace pruefung
