// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the progress document under stress.
//   bench_progress kills ROUNDS   a writer saving without pause is killed (SIGKILL)
//                                 ROUNDS times; counts saves and losses
//   bench_progress large MB       a document of MB megabytes: what each change
//                                 and save costs the GUI thread, and how long
//                                 the event loop stalls while it is written
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <csignal>
#include <cstdio>
#include <vector>
#include <sys/wait.h>

#include "course/progressstore.h"
#include "shell/json.h"
#include "shell/variants.h"

namespace {

// Save n of the writer: small and large documents alternate (about 3 KB and
// 1.5 MB), so that saves go both straight to disk and through the saver's thread.
QVariantMap document(int serial)
{
    QVariantMap lessons;
    const int entries = serial % 2 ? 20000 : 40;
    for (int i = 0; i < entries; ++i)
        lessons.insert(QStringLiteral("lektion-%1").arg(i),
                       QVariantMap{{"stand", "fertig"}, {"richtig", (i + serial) % 7}, {"gesamt", 7}});
    return QVariantMap{{"serial", serial}, {"lektionen", lessons}};
}

// The writer: takes over the file like a starting app, then saves until killed.
int writer(const QString& path)
{
    ProgressStore store(path);
    int serial = asInt(store.load().value("serial"));
    for (;;) {
        store.save(document(++serial));
        QCoreApplication::processEvents();
    }
}

int kills(int rounds)
{
    QTemporaryDir dir(QStringLiteral("/var/tmp/bench-progress-XXXXXX"));
    const QString path = dir.filePath("fortschritt.json");
    int killed = 0, losses = 0, idleRounds = 0;
    long long saves = 0;
    int last = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({"writer", path});
        child.start();
        if (!child.waitForStarted())
            return 1;
        QThread::msleep(60 + QRandomGenerator::global()->bounded(300));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();
        if (child.exitStatus() == QProcess::CrashExit)
            ++killed;
        QFile file(path);
        if (!file.exists() && last == 0) {
            ++idleRounds;
            continue;
        }
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const int serial = asInt(parseJsonUtf8(bytes).toMap().value("serial"));
        // Lost: unreadable, not exactly what the writer saved, or older than before.
        if (serial <= 0 || serial < last || bytes != toJsonUtf8(document(serial))) {
            ++losses;
            std::printf("round %d: lost (serial %d after %d, %lld bytes)\n", round, serial, last, (long long)bytes.size());
        } else {
            if (serial == last)
                ++idleRounds;
            saves += serial - last;
            last = serial;
        }
    }
    const QStringList rest = QDir(dir.path()).entryList({"*.neu*", "*.kaputt*"}, QDir::Files);
    std::printf("kills during saves: %d kills, %lld saves reached the disk, %d losses, "
                "%d rounds without a new save, %d temporary files left\n",
                killed, saves, losses, idleRounds, int(rest.size()));
    return losses == 0 ? 0 : 1;
}

// CPU time of the calling thread in ms: what the GUI thread itself spends,
// whatever else runs on the machine.
double threadCpuMs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int large(int megabytes)
{
    QTemporaryDir dir(QStringLiteral("/var/tmp/bench-progress-XXXXXX"));
    const QString path = dir.filePath("fortschritt.json");
    // Saved code of many exercises: 2 000 characters each.
    QVariantMap codes;
    const QString code = QString(1990, QLatin1Char('x'));
    for (int i = 0; i < megabytes * 500; ++i)
        codes.insert(QStringLiteral("lektion-%1/0").arg(i), code + QString::number(i));
    QElapsedTimer clock;
    clock.start();
    if (!writeJsonFile(path, QVariantMap{{"loesungen", codes}, {"level", 3}}))
        return 1;
    const double blocking = clock.nsecsElapsed() / 1e6;
    codes.clear();

    ProgressStore store(path);
    clock.restart();
    QVariantMap root = store.load();
    const double loading = clock.nsecsElapsed() / 1e6;

    std::vector<double> change, save, stall, written;
    for (int round = 0; round < 10; ++round) {
        // One change as the app makes it: copy the sub-map, insert, put it back, save.
        clock.restart();
        const double changeStart = threadCpuMs();
        QVariantMap saved = asMap(root.value("loesungen"));
        saved.insert(QStringLiteral("lektion-%1/0").arg(round), QStringLiteral("fn main() {}"));
        root.insert("loesungen", saved);
        saved = QVariantMap();
        const double saveStart = threadCpuMs();
        store.save(root);
        save.push_back(threadCpuMs() - saveStart);
        change.push_back(threadCpuMs() - changeStart);
        // The event loop while the thread writes: the longest gap between ticks of a 5 ms timer.
        QEventLoop loop;
        QElapsedTimer tick;
        tick.start();
        double longest = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            longest = std::max(longest, tick.nsecsElapsed() / 1e6);
            tick.restart();
        });
        timer.start(5);
        // Another thread waits for the write, so this one keeps its loop running.
        QThread* waiter = QThread::create([&store] { store.waitForSaves(); });
        QObject::connect(waiter, &QThread::finished, &loop, &QEventLoop::quit);
        waiter->start();
        loop.exec();
        waiter->wait();
        delete waiter;
        written.push_back(clock.nsecsElapsed() / 1e6);
        stall.push_back(std::max(0.0, longest - 5.0));
        if (!store.saveError().isEmpty()) {
            std::printf("save failed: %s\n", qPrintable(store.saveError()));
            return 1;
        }
    }
    // For comparison, the same saves written on this thread as before the
    // saver had a thread (its text cache warm after the first).
    std::vector<double> inline_;
    for (int round = 0; round < 3; ++round) {
        QVariantMap saved = asMap(root.value("loesungen"));
        saved.insert(QStringLiteral("lektion-%1/0").arg(round), QStringLiteral("fn f() {}"));
        root.insert("loesungen", saved);
        const double start = threadCpuMs();
        writeJsonFile(path, root);
        inline_.push_back(threadCpuMs() - start);
    }
    const qint64 size = QFileInfo(path).size();
    std::printf("%.0f MB document (%lld bytes): loading %.0f ms; first write %.0f ms; "
                "a save written on the GUI thread costs it %.0f ms CPU\n",
                size / 1e6, (long long)size, loading, blocking, median(inline_));
    std::printf("  per change (median of 10): GUI thread %.1f ms CPU (of that the save call %.3f ms), "
                "longest event-loop stall %.1f ms, on disk after %.0f ms\n",
                median(change), median(save), median(stall), median(written));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == "writer")
        return writer(args.at(2));
    if (args.size() == 3 && args.at(1) == "kills")
        return kills(args.at(2).toInt());
    if (args.size() == 3 && args.at(1) == "large")
        return large(args.at(2).toInt());
    std::fprintf(stderr, "usage: bench_progress kills ROUNDS | large MB\n");
    return 2;
}
