// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Directories of the app's own, readable by the learner alone.
#pragma once

#include <QString>

/// Creates path and its missing parents with mode 0700; existing directories
/// keep their mode. False (and a reason in *error) on failure.
bool makePrivateDir(const QString& path, QString* error = nullptr);
