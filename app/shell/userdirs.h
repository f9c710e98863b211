// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where quellbrett keeps the learner's files, found once at start-up.
#pragma once

#include <QProcessEnvironment>
#include <QString>

struct UserDirs {
    QString progressFile;  // <config>/<application name>/fortschritt.json
    QString runCache;      // <cache>/quellbrett: the source file and working directory of a run
};

/// The XDG base directories of `env`: $XDG_CONFIG_HOME and $XDG_CACHE_HOME
/// when they hold an absolute path, else ~/.config and ~/.cache. A progress
/// file that an earlier version left in ~/.config while $XDG_CONFIG_HOME
/// points elsewhere stays where it is, so no learner loses their progress.
UserDirs userDirs(const QProcessEnvironment& env, const QString& applicationName);
