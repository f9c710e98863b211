// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/keepaside.h"

#include <QFile>

#include <functional>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "shell/atomicfile.h"
#include "shell/fileerror.h"

namespace {

// rename(2) that fails with EEXIST instead of replacing an existing file.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
#endif
    // File systems without RENAME_NOREPLACE: link(2) never replaces either.
    if (::link(from.constData(), to.constData()) != 0)
        return -1;
    return ::unlink(from.constData());
}

// Tries "<path>.kaputt-<date>", "-2", "-3", ... with place, which fails with
// EEXIST while a name is taken.
QString placeAside(const QString& path, const QDate& date, QString* error,
                   const std::function<int(const QByteArray&)>& place)
{
    const QString base = path + QStringLiteral(".kaputt-") + date.toString(Qt::ISODate);
    int err = EEXIST;
    for (int n = 1; n < 1000 && err == EEXIST; ++n) {
        const QString candidate = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        if (place(QFile::encodeName(candidate)) == 0)
            return candidate;
        err = errno;
    }
    if (error)
        *error = QStringLiteral("%1 lässt sich nicht beiseitelegen: %2").arg(path, fileErrorText(err));
    return QString();
}

} // namespace

QString keepAside(const QString& path, const QDate& date, QString* error)
{
    const QByteArray from = QFile::encodeName(path);
    return placeAside(path, date, error, [&](const QByteArray& to) { return renameNoReplace(from, to); });
}

QString keepCopyAside(const QString& path, const QByteArray& bytes, const QDate& date, QString* error)
{
    return placeAside(path, date, error, [&](const QByteArray& to) {
        const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return -1;
        const int err = writeAll(fd, bytes) && ::fsync(fd) == 0 ? 0 : errno;
        ::close(fd);
        if (err == 0)
            return 0;
        ::unlink(to.constData());
        errno = err == EEXIST ? EIO : err;  // EEXIST would mean "try the next name"
        return -1;
    });
}
