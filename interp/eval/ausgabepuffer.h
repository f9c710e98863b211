// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's standard output: one fixed buffer, written in large pieces,
// whose contents still reach the reader when the run is ended by a signal
// (the app's time limit or Stop), and whose write errors end the run with a
// diagnostic instead of a signal or a silent success.
#pragma once

#include <cstddef>
#include <string>

namespace ausgabe {

// Appends n bytes; writes the buffer out first when they do not fit.
// False when writing failed (see fehlermeldung).
bool anhaengen(const char* daten, size_t n);

// Writes out everything waiting. False when writing failed.
bool abgeben();

// The message for the last failed write, as a diagnostic text.
std::string fehlermeldung();

// For the oxlet program itself: a broken pipe becomes a write error, and
// SIGTERM, SIGINT and SIGHUP first hand over what is waiting, then end the
// process as the signal would.
void signaleEinrichten();

}  // namespace ausgabe
