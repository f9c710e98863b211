// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing JSON documents without blocking the interface on large ones.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class BackgroundSaver : public QObject {
    Q_OBJECT
public:
    /// Files at least this large are written by the saver's own thread.
    static constexpr qint64 kLargeDocument = 1 << 20;

    explicit BackgroundSaver(QObject* parent = nullptr);
    /// Writes what is still queued, then stops: nothing is dropped at exit.
    ~BackgroundSaver() override;

    /// Replaces the file at path by the JSON text of value. A small document
    /// is written at once when nothing is queued; otherwise the thread writes
    /// it, and a queued save that has not started yet gives way to it, so the
    /// newest document is always written last.
    void save(const QString& path, const QVariant& value);
    /// Blocks until every queued save is written.
    void waitForIdle();

signals:
    /// After each write, on the saver's own (GUI) thread; error is empty when ok.
    void saved(bool ok, const QString& error);

private:
    struct Job {
        QString path;
        QVariant value;
    };

    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
