// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the event loop, not the process, on SIGTERM, SIGINT and SIGHUP, so
// that destructors run and saves still in the background reach the disk.
#pragma once

class QCoreApplication;

/// Makes the signals quit app's event loop; call once, after app exists.
void quitOnTerminationSignals(QCoreApplication* app);
