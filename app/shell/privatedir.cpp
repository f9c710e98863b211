// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/privatedir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

#include "shell/fileerror.h"

bool makePrivateDir(const QString& path, QString* error)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Walk down from the root; only the components created here get 0700, so
    // ~/.config or ~/.cache keep whatever mode the learner gave them.
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString& part : parts) {
        current += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(current);
        if (::mkdir(name.constData(), 0700) == 0 || errno == EEXIST)
            continue;
        const int err = errno;
        // Parents above the home directory may refuse mkdir even though they exist.
        struct stat st;
        if (::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            continue;
        if (error)
            *error = QStringLiteral("%1 lässt sich nicht anlegen: %2").arg(current, fileErrorText(err));
        return false;
    }
    struct stat st;
    if (::stat(QFile::encodeName(absolute).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (error)
            *error = QStringLiteral("%1 lässt sich nicht anlegen: %2").arg(absolute, fileErrorText(ENOTDIR));
        return false;
    }
    return true;
}
