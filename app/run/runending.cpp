// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/runending.h"

#include <csignal>

#include "run/runlimits.h"

namespace {

// SIGSEGV splits on runguard's stack overflow flag; SIGKILL and SIGTERM share a sentence; any
// other signal is named by its number, e.g. signal 5 gives "Das Programm ist abgestürzt (Signal
// 5)."
QString signalSentence(int signal, bool stackOverflow) {
    switch (signal) {
    case SIGSEGV:
        return stackOverflow
                   ? QStringLiteral("Stapelüberlauf – meist ruft sich eine Funktion ohne Ende selbst auf.")
                   : QStringLiteral("Speicherzugriffsfehler – oft ein NULL-Zeiger oder ein Index außerhalb "
                                    "des Feldes.");
    case SIGBUS:
        return QStringLiteral("Speicherzugriffsfehler – ein Zeiger zeigt auf ungültigen Speicher.");
    case SIGFPE:
        return QStringLiteral("Rechenfehler – meist eine Division durch null mit ganzen Zahlen.");
    case SIGABRT:
        return QStringLiteral("Das Programm hat sich selbst abgebrochen (abort).");
    case SIGILL:
        return QStringLiteral("Ungültiger Befehl – oft endet eine Funktion ohne ihr „return“.");
    case SIGPIPE:
        return QStringLiteral("Das Programm schrieb in eine Leitung, die schon geschlossen war.");
    case SIGKILL:
    case SIGTERM:
        return QStringLiteral("Das Programm wurde von außen beendet.");
    default:
        return QStringLiteral("Das Programm ist abgestürzt (Signal %1).").arg(signal);
    }
}

}  // namespace

// Lost, and any value outside the listed cases, falls through the switch to the general sentence
// at the end.
QString endingError(const RunEnd& end) {
    switch (end.how) {
    case RunEnd::Exited:
        if (end.value == 0) return QString();
        return QStringLiteral("Das Programm endete mit dem Status %1 statt 0 (0 heißt: alles in Ordnung).")
            .arg(end.value);
    case RunEnd::Signalled:
        return signalSentence(end.value, end.stackOverflow);
    case RunEnd::RunLimit:
        // The run limit is the run's own seconds, while the compile limit below is the fixed
        // constant.
        return QStringLiteral("Das Programm wurde nach %1 s abgebrochen. Meist ist eine Schleife schuld, "
                              "die nicht endet.")
            .arg(end.timeoutSeconds);
    case RunEnd::CompileLimit:
        return QStringLiteral("Das Übersetzen dauerte zu lange (über %1 s) und wurde abgebrochen.")
            .arg(kCompileLimitSeconds);
    case RunEnd::Processes:
        return QStringLiteral("Das Programm hat zu viele Prozesse gestartet (mehr als %1) und wurde beendet.")
            .arg(kProcessLimit);
    case RunEnd::Stopped:
        return QString();
    case RunEnd::Lost:
        break;
    }
    return QStringLiteral("Das Programm wurde unerwartet beendet.");
}

QString stoppedNote() { return QStringLiteral("Abgebrochen – du hast das Programm angehalten."); }

QString cutNote() {
    return QStringLiteral("Die Ausgabe war zu lang; nur der Anfang wird gezeigt.");
}

QString memoryError() {
    // MiB to GiB by integer division: 1024 gives 1.
    return QStringLiteral("Das Programm hat zu viel Speicher verlangt (mehr als %1 GiB) und wurde beendet.")
        .arg(kMemoryLimitMiB / 1024);
}
