// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/fileerror.h"

#include <cerrno>
#include <cstring>

QString fileErrorText(int err)
{
    // Several errno values share one text where the learner's remedy is the same.
    switch (err) {
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Schreib- oder Leserechte");
    case EROFS:
        return QStringLiteral("der Speicher ist schreibgeschützt");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("der Speicher ist voll");
    case EISDIR:
        return QStringLiteral("an seiner Stelle liegt ein Ordner");
    case ENOTEMPTY:
    // Both values mean the name is already taken, for instance by a non-empty directory or an
    // existing entry.
    case EEXIST:
        return QStringLiteral("an seiner Stelle liegt schon etwas anderes");
    case ENOENT:
        return QStringLiteral("der Ordner fehlt");
    case ENOTDIR:
        return QStringLiteral("ein Teil des Pfads ist kein Ordner");
    case ELOOP:
        return QStringLiteral("zu viele symbolische Verknüpfungen");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler des Speichers");
    default:
        // Other values keep their number and the system's own message. The message is in the
        // locale's encoding, so it is decoded with fromLocal8Bit.
        return QStringLiteral("Systemfehler %1 (%2)").arg(err).arg(QString::fromLocal8Bit(std::strerror(err)));
    }
}
