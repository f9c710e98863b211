// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file so that it holds either the old or the new content, at
// every moment and after any crash.
#pragma once

#include <QByteArray>
#include <QString>

/// The file a path finally names: symbolic links followed (also a dangling
/// last one), relative targets taken from the link's directory. After a loop
/// of links, still a link.
QString resolveLinks(const QString& path);

/// Writes all of bytes to fd, over short writes and interruptions; false
/// (errno set) on failure.
bool writeAll(int fd, const QByteArray& bytes);

/// Replaces the file that path names (through any symbolic links) by bytes,
/// created with mode 0600. False, with a German reason in *error, on failure;
/// the old file is then untouched.
bool replaceFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);
