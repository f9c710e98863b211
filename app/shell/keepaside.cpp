#include "shell/keepaside.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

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

} // namespace

QString keepAside(const QString& path, const QDate& date, QString* error)
{
    const QString base = path + QStringLiteral(".kaputt-") + date.toString(Qt::ISODate);
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n < 1000; ++n) {
        const QString candidate = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        if (renameNoReplace(from, QFile::encodeName(candidate)) == 0)
            return candidate;
        if (errno != EEXIST) {
            if (error)
                *error = QStringLiteral("%1 lässt sich nicht beiseitelegen: %2").arg(path, fileErrorText(errno));
            return QString();
        }
    }
    if (error)
        *error = QStringLiteral("%1 lässt sich nicht beiseitelegen: %2").arg(path, fileErrorText(EEXIST));
    return QString();
}
