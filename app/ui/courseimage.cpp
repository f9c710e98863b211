// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/courseimage.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString courseImageUrl(const QString& source, const QString& courseDir) {
    const QString s = source.trimmed();
    // Embedded images pass even when no course folder is known.
    if (s.startsWith(QLatin1String("data:image/"), Qt::CaseInsensitive)) return s;
    if (courseDir.isEmpty() || s.isEmpty()) return QString();
    // Anything with a scheme ("http:", "file:", "qrc:", ...) or an absolute path.
    const QUrl url(s);
    // Backslash-rooted paths are refused as well as slash-rooted ones.
    if (!url.scheme().isEmpty() || s.startsWith(QLatin1Char('/')) || s.startsWith(QLatin1Char('\\')))
        return QString();
    const QString root = QFileInfo(courseDir).canonicalFilePath();
    // url.path() drops any query or fragment. canonicalFilePath resolves ".." and links and is
    // empty for a file that does not exist.
    const QString file = QFileInfo(QDir(courseDir).filePath(url.path())).canonicalFilePath();
    // The added "/" stops a sibling folder such as "kurs2" from passing as inside "kurs".
    if (root.isEmpty() || file.isEmpty() || !file.startsWith(root + QLatin1Char('/'))) return QString();
    if (!QFileInfo(file).isFile()) return QString();
    return QUrl::fromLocalFile(file).toString();
}
