// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a failed file operation means, in words a learner can act on.
#pragma once

#include <QString>

/// A short German reason for the errno value err ("der Speicher ist voll").
QString fileErrorText(int err);
