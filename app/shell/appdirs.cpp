// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/appdirs.h"

#include <QDir>
#include <QFileInfo>

#include "installdirs.h"

AppDirs appDirs(const QString& binDir) {
    // The installed layout is recognised by whether its base directory exists. Otherwise the build
    // layout is used: base is the parent of binDir, and the runners lie in binDir itself.
    const QString installedBase = QDir::cleanPath(binDir + QStringLiteral("/" QB_BASE_FROM_BIN));
    if (QFileInfo(installedBase).isDir())
        return {installedBase, QDir::cleanPath(binDir + QStringLiteral("/" QB_RUNNERS_FROM_BIN))};
    return {QFileInfo(binDir).absolutePath(), binDir};
}
