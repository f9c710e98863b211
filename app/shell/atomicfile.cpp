// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/fileerror.h"

namespace {

bool fail(QString* error, const QString& path, int err)
{
    if (error)
        *error = QStringLiteral("%1 lässt sich nicht schreiben: %2").arg(path, fileErrorText(err));
    return false;
}

// A new, empty file beside target: <target>.neu-XXXXXX. O_EXCL and O_NOFOLLOW
// make sure it is a file of our own, never one a link or another process put
// there.
int createTemporary(const QString& target, QByteArray* name)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray suffix(6, 'x');
        for (char& c : suffix)
            c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        *name = QFile::encodeName(target) + ".neu-" + suffix;
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

bool writeAll(int fd, const QByteArray& bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += n;
    }
    return true;
}

QString resolveLinks(const QString& path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        QString target = info.symLinkTarget();  // absolute, also when dangling
        if (target.isEmpty())
            return current;
        current = QDir::cleanPath(target);
    }
    return current;  // a loop; still a link
}

bool replaceFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    // Through a link the target is replaced, beside itself: the link (say from
    // a dotfiles folder) stays and names the new content.
    const QString target = resolveLinks(path);
    if (QFileInfo(target).isSymLink())
        return fail(error, path, ELOOP);  // a loop: replacing a link would cut the chain
    QByteArray temporary;
    const int fd = createTemporary(target, &temporary);
    if (fd < 0)
        return fail(error, target, errno);
    // Write, flush, rename, flush the directory: the rename only ever puts a
    // complete file in place, and the flushed directory keeps the rename.
    int err = 0;
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temporary.constData());
        return fail(error, target, err);
    }
    const QByteArray dirName = QFile::encodeName(QFileInfo(target).absolutePath());
    const int dirFd = ::open(dirName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
