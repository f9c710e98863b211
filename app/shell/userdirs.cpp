// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/userdirs.h"

#include <QDir>
#include <QFileInfo>

namespace {

// An XDG variable counts only with an absolute path; anything else is ignored.
QString baseDir(const QProcessEnvironment& env, const char* variable, const QString& home, const char* fallback)
{
    const QString value = env.value(QLatin1String(variable));
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return home + QLatin1Char('/') + QLatin1String(fallback);
}

}  // namespace

UserDirs userDirs(const QProcessEnvironment& env, const QString& applicationName)
{
    // As QDir::homePath(): the root directory stands in for a missing $HOME.
    QString home = QDir::cleanPath(env.value(QStringLiteral("HOME")));
    if (home.isEmpty() || home == QLatin1String("."))
        home = QDir::rootPath();
    if (home.endsWith(QLatin1Char('/')))
        home.chop(1);
    const QString name = applicationName.isEmpty() ? QStringLiteral("quellbrett") : applicationName;
    const QString fileName = QStringLiteral("/fortschritt.json");

    const QString legacy = home + QStringLiteral("/.config/") + name + fileName;
    QString progress = baseDir(env, "XDG_CONFIG_HOME", home, ".config") + QLatin1Char('/') + name + fileName;
    if (progress != legacy && !QFileInfo::exists(progress) && QFileInfo::exists(legacy))
        progress = legacy;

    return {progress, baseDir(env, "XDG_CACHE_HOME", home, ".cache") + QStringLiteral("/quellbrett")};
}
