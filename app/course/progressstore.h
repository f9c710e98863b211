// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress file on disk: read once at start, a damaged one kept aside, an
// unreadable one never replaced, one writing instance at a time, and every
// failed save reported to the interface.
#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

#include "shell/backgroundsaver.h"

class QLockFile;

class ProgressStore : public QObject {
    Q_OBJECT
    /// Why the last save failed, in German; empty while saving works.
    Q_PROPERTY(QString saveError READ saveError NOTIFY statusChanged)
    /// A message about the progress file to show until dismissed; empty when none.
    Q_PROPERTY(QString notice READ notice NOTIFY statusChanged)
    /// False when this instance leaves the progress file alone for the whole session.
    Q_PROPERTY(bool writable READ writable NOTIFY statusChanged)

public:
    /// path: the progress file, normally ~/.config/quellbrett/fortschritt.json.
    explicit ProgressStore(const QString& path, QObject* parent = nullptr);
    ~ProgressStore() override;

    /// The document in the file; empty when there is none, when it is damaged
    /// (then moved aside, dated by today) or when it cannot be read (then the
    /// store stays read-only).
    QVariantMap load(const QDate& today = QDate::currentDate());
    /// Writes root whole; large documents in the background.
    void save(const QVariantMap& root);
    /// Blocks until every save is on disk.
    void waitForSaves();

    /// Writes the last saved document again (the banner's "Nochmal").
    Q_INVOKABLE void retry();
    /// Hides the notice.
    Q_INVOKABLE void dismissNotice();

    QString saveError() const { return saveError_; }
    QString notice() const { return notice_; }
    bool writable() const { return !readOnly_; }
    QString path() const { return path_; }

signals:
    void statusChanged();

private:
    enum class Lock { Taken, HeldElsewhere, Failed };
    Lock takeLock();
    void removeStaleTemporaries(const QString& target) const;
    void stayReadOnly(const QString& why);
    void onSaved(bool ok, const QString& error);

    QString path_;
    QVariantMap last_;
    QString saveError_;
    QString notice_;
    bool readOnly_ = false;
    // Declared before the saver: its queued writes finish before the lock goes.
    std::unique_ptr<QLockFile> lock_;
    BackgroundSaver saver_;
};
