// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where quellbrett's parts lie, found from the directory of its executable.
#pragma once

#include <QString>

struct AppDirs {
    QString base;     // holds data/kurs.json, qml/main.qml and toolchain/
    QString runners;  // holds tarn, tarnxx and oxlet
};

/// The build stage keeps everything beside bin/ (base = bin/.., runners in
/// bin/); an installed tree has base = share/quellbrett and runners in
/// libexec/quellbrett, both found relative to `binDir`, wherever it was installed.
AppDirs appDirs(const QString& binDir);
