// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Moving a damaged file out of the way without losing it or an earlier one.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

/// Renames path to "<path>.kaputt-<yyyy-MM-dd>" (then "-2", "-3", ... when
/// that is taken; an existing file is never replaced). The new path, or an
/// empty string and a reason in *error.
QString keepAside(const QString& path, const QDate& date, QString* error = nullptr);

/// Like keepAside, but path stays: a new file under that name receives bytes.
QString keepCopyAside(const QString& path, const QByteArray& bytes, const QDate& date, QString* error = nullptr);
