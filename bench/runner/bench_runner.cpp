// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the run path: evaluating 64 KiB of output, painting a plot,
// and the app's peak memory while a program prints far more than is kept.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <sys/resource.h>

#include "run/plotter.h"
#include "run/processoutput.h"
#include "run/runner.h"

namespace {

// Reads the process's peak resident set size, which Linux reports in KiB; it is a high-water mark
// since process start, so a difference of two readings shows only growth beyond the earlier peak.
long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

class BenchRunner : public QObject {
    Q_OBJECT
private slots:
    void processFullOutput();
    void paintPlot_data();
    void paintPlot();
    void endlessOutputMemory();
};

// The loop stops once the raw bytes exceed twice kOutputLimit, so processOutput always gets more
// than the limit; plot names cycle s0, s1, s2 via i % 3, which is why exactly three plots are
// expected afterwards.
void BenchRunner::processFullOutput() {
    // A cut output: half ordinary lines, half plot lines of three series.
    QByteArray raw;
    for (int i = 0; raw.size() <= 2 * kOutputLimit; ++i) {
        raw += "Schritt " + QByteArray::number(i) + " ergibt " + QByteArray::number(i * 0.5) + "\n";
        raw += "plot s" + QByteArray::number(i % 3) + " " + QByteArray::number(i) + " " +
               QByteArray::number(std::sin(i * 0.01)) + "\n";
    }
    RunEnd end;
    end.language = QStringLiteral("c");
    RunResult result;
    // The result is assigned inside the benchmark and checked after it, so each iteration does the
    // full evaluation and the last one is verified.
    QBENCHMARK { result = processOutput(raw, end); }
    QVERIFY(result.plots.size() == 3);
}

// Two sizes, 300 and 10,000 points in total, show how painting scales with the number of points.
void BenchRunner::paintPlot_data() {
    QTest::addColumn<int>("seriesCount");
    QTest::addColumn<int>("pointCount");
    QTest::newRow("3 series of 100 points") << 3 << 100;
    QTest::newRow("5 series of 2000 points") << 5 << 2000;
}

void BenchRunner::paintPlot() {
    QFETCH(int, seriesCount);
    QFETCH(int, pointCount);
    PlotList plots;
    for (int s = 0; s < seriesCount; ++s) {
        PlotSeries series;
        series.name = QStringLiteral("reihe%1").arg(s);
        // Each series is the sine shifted by its index s, so the curves differ and do not paint
        // over one another.
        for (int i = 0; i < pointCount; ++i) series.points.append({i * 0.01, std::sin(i * 0.01 + s)});
        plots << series;
    }
    Plotter plotter;
    plotter.setPlots(plots);
    QImage image;
    // The image provider is called with an empty id and no size out-pointer; the check after it
    // confirms the requested 620 by 380 size is honoured.
    QBENCHMARK { image = plotter.requestImage(QString(), nullptr, QSize(620, 380)); }
    QCOMPARE(image.size(), QSize(620, 380));
}

void BenchRunner::endlessOutputMemory() {
    if (!QFile::exists(QStringLiteral("/usr/bin/python3"))) QSKIP("no /usr/bin/python3");
    QTemporaryDir dir;
    Runner runner(dir.path());
    runner.setRunners({{QStringLiteral("python"), {QStringLiteral("/usr/bin/python3"), QStringLiteral(".py")}}});
    // Taken before the run starts, so the printed difference is how far the peak rose while the
    // script printed.
    const long before = peakKiB();
    QSignalSpy spy(&runner, &Runner::finished);
    // 200 MB of output in lines of 100 bytes.
    runner.run(QStringLiteral("import sys\nb = ('x' * 99 + '\\n') * 10000\nfor i in range(200):\n"
                              "    sys.stdout.write(b)\n"),
               120, QStringLiteral("python"));
    QVERIFY(spy.wait(120000));
    // The output ending in the truncation marker shows the runner stopped keeping output, while
    // the script still wrote all 200 blocks of 10,000 lines.
    QVERIFY(runner.output().endsWith(QStringLiteral("(Ausgabe abgeschnitten)")));
    qInfo("endless output: 200 MB printed, peak memory grew by %ld KiB, run took %.2f s",
          peakKiB() - before, runner.seconds());
}

QTEST_MAIN(BenchRunner)
#include "bench_runner.moc"
