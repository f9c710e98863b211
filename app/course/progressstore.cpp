// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/progressstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QUtf8StringView>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/atomicfile.h"
#include "shell/fileerror.h"
#include "shell/json.h"
#include "shell/keepaside.h"
#include "shell/privatedir.h"

namespace {

QString otherInstance()
{
    return QStringLiteral("quellbrett läuft schon in einem anderen Fenster. Dieses Fenster speichert deinen "
                          "Fortschritt nicht, damit es den des anderen nicht überschreibt.");
}

QString notSaving()
{
    return QStringLiteral("Damit sie nicht verloren geht, speichert die App in dieser Sitzung nichts.");
}

enum class ReadResult { Missing, Read, Unreadable };

// The whole file, or why it cannot be read.
ReadResult readFile(const QString& path, QByteArray* bytes, QString* why)
{
    // O_NONBLOCK: a FIFO in its place must not hang the start.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return ReadResult::Missing;
        *why = fileErrorText(errno);
        return ReadResult::Unreadable;
    }
    struct stat st;
    int err = 0;
    if (::fstat(fd, &st) != 0) {
        err = errno;
    } else if (!S_ISREG(st.st_mode)) {
        err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    } else {
        bytes->reserve(qsizetype(st.st_size));
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0)
                break;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                err = errno;
                break;
            }
            bytes->append(buffer, qsizetype(n));
        }
    }
    ::close(fd);
    if (err == 0)
        return ReadResult::Read;
    *why = err == EINVAL ? QStringLiteral("es ist keine gewöhnliche Datei") : fileErrorText(err);
    return ReadResult::Unreadable;
}

} // namespace

ProgressStore::ProgressStore(const QString& path, QObject* parent) : QObject(parent), path_(path)
{
    connect(&saver_, &BackgroundSaver::saved, this, &ProgressStore::onSaved);
}

ProgressStore::~ProgressStore() = default;

QVariantMap ProgressStore::load(const QDate& today)
{
    // Without a directory there is nothing to protect yet; the first save
    // creates it and takes the lock then.
    if (QFileInfo(QFileInfo(path_).absolutePath()).isDir() && takeLock() == Lock::HeldElsewhere)
        stayReadOnly(otherInstance());

    const QString target = resolveLinks(path_);
    QByteArray bytes;
    QString why;
    switch (readFile(target, &bytes, &why)) {
    case ReadResult::Missing:
        return {};
    case ReadResult::Unreadable:
        stayReadOnly(QStringLiteral("Deine Fortschrittsdatei %1 lässt sich nicht lesen: %2. %3")
                         .arg(target, why, notSaving()));
        return {};
    case ReadResult::Read:
        break;
    }
    const QVariant data = parseJsonUtf8(bytes);
    const bool parsed = data.typeId() == QMetaType::QVariantMap;
    const QVariantMap root = parsed ? data.toMap() : QVariantMap();
    // Bytes that are not UTF-8 read as U+FFFD, and the next save would keep
    // only that: the original is copied aside, the rest of it used.
    if ((parsed && QUtf8StringView(bytes).isValidUtf8()) || readOnly_)
        return root;  // sound, or the writing instance takes care of it

    // Damaged: the next save would replace it, so it goes aside first.
    QString error;
    const QString aside = parsed ? keepCopyAside(target, bytes, today, &error) : keepAside(target, today, &error);
    if (aside.isEmpty()) {
        stayReadOnly(QStringLiteral("Deine Fortschrittsdatei ist beschädigt, und %1. %2").arg(error, notSaving()));
        return root;
    }
    notice_ = parsed ? QStringLiteral("Deine Fortschrittsdatei enthielt Zeichen, die kein UTF-8 sind; sie sind "
                                      "ersetzt. Das Original liegt unverändert unter %1.").arg(aside)
                     : QStringLiteral("Deine Fortschrittsdatei war beschädigt. Sie liegt unverändert unter %1; "
                                      "du beginnst mit leerem Fortschritt.").arg(aside);
    emit statusChanged();
    return root;
}

void ProgressStore::save(const QVariantMap& root)
{
    last_ = root;
    if (readOnly_)
        return;
    if (!lock_ || !lock_->isLocked()) {
        QString error;
        if (!makePrivateDir(QFileInfo(path_).absolutePath(), &error)) {
            onSaved(false, error);
            return;
        }
        switch (takeLock()) {
        case Lock::Taken:
            break;
        case Lock::HeldElsewhere:
            stayReadOnly(otherInstance());
            return;
        case Lock::Failed:
            // The lock file cannot be made (full or read-only): the save below
            // most likely fails too, and tells why; the next save tries again.
            break;
        }
    }
    saver_.save(path_, root);
}

void ProgressStore::waitForSaves() { saver_.waitForIdle(); }

void ProgressStore::retry() { save(last_); }

void ProgressStore::dismissNotice()
{
    if (notice_.isEmpty())
        return;
    notice_.clear();
    emit statusChanged();
}

ProgressStore::Lock ProgressStore::takeLock()
{
    if (!lock_) {
        lock_ = std::make_unique<QLockFile>(path_ + QStringLiteral(".lock"));
        lock_->setStaleLockTime(0);  // stale only when its process is gone
    }
    if (lock_->tryLock(0)) {
        removeStaleTemporaries(resolveLinks(path_));
        return Lock::Taken;
    }
    return lock_->error() == QLockFile::LockFailedError ? Lock::HeldElsewhere : Lock::Failed;
}

// Temporary files of saves that were killed half-way; only the lock holder
// may remove them, as another writer's would be in use.
void ProgressStore::removeStaleTemporaries(const QString& target) const
{
    const QFileInfo info(target);
    const QRegularExpression name(QStringLiteral("^%1\\.neu-[a-z0-9]{6}$")
                                      .arg(QRegularExpression::escape(info.fileName())));
    QDir dir(info.absolutePath());
    for (const QString& entry : dir.entryList({info.fileName() + QStringLiteral(".neu-*")},
                                              QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.match(entry).hasMatch() && !QFileInfo(dir.filePath(entry)).isSymLink())
            QFile::remove(dir.filePath(entry));
    }
}

void ProgressStore::stayReadOnly(const QString& why)
{
    readOnly_ = true;
    notice_ = why;
    emit statusChanged();
}

void ProgressStore::onSaved(bool ok, const QString& error)
{
    const QString now = ok ? QString() : error;
    if (now == saveError_)
        return;
    saveError_ = now;
    emit statusChanged();
}
