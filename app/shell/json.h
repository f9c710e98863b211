// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// JSON text and files as Qt variant trees.
#pragma once

#include <QString>
#include <QVariant>

/// Parses strict JSON; an empty variant (and a message in *error) on failure.
QVariant parseJson(const QString& text, QString* error = nullptr);

/// Serialises a variant tree with one space of indentation per level.
QString toJsonText(const QVariant& value);
/// toJsonText as UTF-8 bytes, without the detour through QString.
QByteArray toJsonUtf8(const QVariant& value);

/// parseJson of UTF-8 bytes, a leading byte-order mark skipped.
QVariant parseJsonUtf8(const QByteArray& bytes, QString* error = nullptr);

/// Reads and parses a UTF-8 file; an empty variant (and a message) on failure.
QVariant readJsonFile(const QString& path, QString* error = nullptr);

/// Replaces the file at path (through symbolic links) by the JSON text of
/// value, atomically and with mode 0600; false and a German reason on failure.
bool writeJsonFile(const QString& path, const QVariant& value, QString* error = nullptr);
