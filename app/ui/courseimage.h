// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which images a course text may show. Courses are shared between learners,
// so a text must not make the app fetch from the network or read files
// outside the course's own folder.
#pragma once

#include <QString>

/// The URL to load for an image written as `source` in a course text, or ""
/// when it may not be shown: only embedded images ("data:image/...") and
/// relative paths that stay inside `courseDir` (after resolving "..", links)
/// are allowed; web addresses, "file:" URLs and absolute paths never are.
QString courseImageUrl(const QString& source, const QString& courseDir);
