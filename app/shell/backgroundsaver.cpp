// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/backgroundsaver.h"

#include <QFileInfo>

#include "shell/json.h"

BackgroundSaver::BackgroundSaver(QObject* parent) : QObject(parent) {}

BackgroundSaver::~BackgroundSaver()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void BackgroundSaver::save(const QString& path, const QVariant& value)
{
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // The size of the file the last save left is the best guess for this one.
        if (!pending_ && !writing_ && QFileInfo(path).size() < kLargeDocument) {
            lock.unlock();
            QString error;
            const bool ok = writeJsonFile(path, value, &error);
            emit saved(ok, error);
            return;
        }
        // The value shares its data with the caller's tree; the caller's next
        // change copies what it changes, so the thread reads a stable snapshot.
        pending_ = Job{path, value};
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void BackgroundSaver::waitForIdle()
{
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

void BackgroundSaver::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_)
            return;
        Job job = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        lock.unlock();
        QString error;
        const bool ok = writeJsonFile(job.path, job.value, &error);
        job.value.clear();  // the snapshot's last reference may be here: free it off the GUI thread
        QMetaObject::invokeMethod(this, [this, ok, error] { emit saved(ok, error); }, Qt::QueuedConnection);
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
}
