// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The plot image: size rules, background, the empty picture, where lines land.
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <cmath>
#include <limits>

#include "run/plotter.h"

namespace {

const QRgb kBackground = qRgb(0x10, 0x10, 0x14);
const QRgb kFirstSeries = qRgb(0x5a, 0xa9, 0xff);

PlotSeries series(const QString& name, const QList<QPair<double, double>>& points) {
    PlotSeries s;
    s.name = name;
    for (const auto& p : points) s.points.append({p.first, p.second});
    return s;
}

int countPixels(const QImage& image, QRgb colour, QRect area = QRect()) {
    if (area.isNull()) area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour) ++n;
    return n;
}

QImage draw(const PlotList& plots, QSize requested = QSize()) {
    Plotter plotter;
    plotter.setPlots(plots);
    QSize size;
    return plotter.requestImage(QStringLiteral("1"), &size, requested);
}

}  // namespace

class TestPlotter : public QObject {
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();
    void nothingToDraw_data();
    void nothingToDraw();
    void constantSeriesInTheMiddle();
    void singlePointDrawsNoLine();
    void badValuesBreakTheLine();
    void sixthSeriesTakesTheFirstColour();
    void hugeValuesWithATinySpanFinish();
    void axisNumbers_data();
    void axisNumbers();
    void legendAboveThePlotArea();
    void labelsKeepClearOfTheEdges_data();
    void labelsKeepClearOfTheEdges();
    void niceStep_data();
    void niceStep();
    void revisionCountsSetPlots();
};

void TestPlotter::sizes_data() {
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("none") << QSize() << QSize(620, 380);
    QTest::newRow("both") << QSize(300, 200) << QSize(300, 200);
    QTest::newRow("width only") << QSize(300, 0) << QSize(300, 380);
    QTest::newRow("height only") << QSize(-1, 90) << QSize(620, 90);
}

void TestPlotter::sizes() {
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    Plotter plotter;
    plotter.setPlots({series(QString(), {{0, 1}, {1, 2}})});
    QSize reported;
    const QImage image = plotter.requestImage(QString(), &reported, requested);
    QCOMPARE(image.size(), expected);
    QCOMPARE(reported, expected);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QCOMPARE(image.pixel(image.width() - 1, 0), kBackground);
    QCOMPARE(image.pixel(0, image.height() - 1), kBackground);
    // Without the size pointer it still works.
    QCOMPARE(plotter.requestImage(QString(), nullptr, requested).size(), expected);
}

void TestPlotter::nothingToDraw_data() {
    QTest::addColumn<PlotList>("plots");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("never set") << PlotList();
    QTest::newRow("series without counting points")
        << PlotList{series(QStringLiteral("a"), {{0, nan}, {1, 1e30}, {2, -2e30}}), series({}, {})};
}

void TestPlotter::nothingToDraw() {
    QFETCH(PlotList, plots);
    Plotter plotter;
    if (!plots.isEmpty()) plotter.setPlots(plots);
    QSize size;
    const QImage image = plotter.requestImage(QString(), &size, QSize());
    QCOMPARE(image.size(), QSize(620, 380));
    // Only the text near (20, 30); everything else is background.
    const QRect text(18, 10, 260, 26);
    const int all = image.width() * image.height();
    const int inText = countPixels(image, kBackground, text);
    QVERIFY(inText < text.width() * text.height());
    QCOMPARE(countPixels(image, kBackground) - inText, all - text.width() * text.height());
    QCOMPARE(size, QSize(620, 380));
}

void TestPlotter::axisNumbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal comma") << 0.5 << "0,5";
    QTest::newRow("negative") << -2.25 << "-2,25";
    QTest::newRow("no grouping") << 1500.0 << "1500";
    QTest::newRow("rounding noise is zero") << (0.1 + 0.2 - 0.3) << "0";
    QTest::newRow("large") << 2.5e7 << "2,5E+07";
}

void TestPlotter::axisNumbers() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Plotter::axisNumber(value), text);
}

// A named series rising to the top of the plot: its legend sample lies in a
// strip above the plot area, so the curve and the legend never meet.
void TestPlotter::legendAboveThePlotArea() {
    const QImage image = draw({series(QStringLiteral("Temperatur"), {{0, 0}, {10, 10}})});
    int firstRow = -1;
    int lastLegendRow = -1;
    int sampleX = -1;
    for (int y = 0; y < image.height() && firstRow < 0; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == kFirstSeries) {
                firstRow = y;
                sampleX = x + 8;
                break;
            }
    for (int y = 0; y < 40; ++y)
        if (sampleX >= 0 && image.pixel(sampleX, y) == kFirstSeries) lastLegendRow = y;
    QVERIFY(firstRow >= 0 && firstRow < 30);  // the legend sample in the top strip
    QVERIFY(lastLegendRow >= 0);
    // Below the strip the series colour starts only where the curve does,
    // right of the legend sample.
    const int stripEnd = lastLegendRow + 4;
    QCOMPARE(countPixels(image, kFirstSeries, QRect(0, stripEnd, 400, 20)), 0);
}

// Numbers and axis names stay inside the image with room to spare, however
// wide the numbers and however small the picture: a frame along every edge
// is background.
void TestPlotter::labelsKeepClearOfTheEdges_data() {
    QTest::addColumn<PlotList>("plots");
    QTest::addColumn<QSize>("requested");
    const PlotList small{series(QString(), {{0, 0}, {10, 10}})};
    const PlotList wide{series(QString(), {{-123456, -98765}, {123456, 12345}})};
    const PlotList named{series(QStringLiteral("Weg"), {{0, 0}, {3, 9}}), series(QStringLiteral("Tempo"), {{0, 1}, {3, 6}})};
    QTest::newRow("small numbers") << small << QSize();
    QTest::newRow("wide numbers") << wide << QSize();
    QTest::newRow("wide numbers, narrow image") << wide << QSize(300, 200);
    QTest::newRow("legend") << named << QSize(320, 240);
}

void TestPlotter::labelsKeepClearOfTheEdges() {
    QFETCH(PlotList, plots);
    QFETCH(QSize, requested);
    const QImage image = draw(plots, requested);
    const int w = image.width();
    const int h = image.height();
    const int frame = 4;
    const QList<QRect> edges{QRect(0, 0, w, frame), QRect(0, h - frame, w, frame), QRect(0, 0, frame, h),
                             QRect(w - frame, 0, frame, h)};
    for (const QRect& edge : edges)
        QVERIFY2(countPixels(image, kBackground, edge) == edge.width() * edge.height(),
                 qPrintable(QStringLiteral("drawn within %1 px of the edge at %2,%3").arg(frame).arg(edge.x()).arg(edge.y())));
}

void TestPlotter::constantSeriesInTheMiddle() {
    // y range 4..6, widened by 0.16 each side: 5 lies in the middle of the
    // plot area, whose margins above (for the name "y") and below (for the x
    // numbers) are alike, so in the middle of the image.
    const QImage image = draw({series(QString(), {{0, 5}, {10, 5}})});
    const int middle = 380 / 2;
    for (int x : {100, 300, 500}) {
        QCOMPARE(image.pixel(x, middle - 1), kFirstSeries);
        QCOMPARE(image.pixel(x, middle), kFirstSeries);
        QVERIFY(image.pixel(x, middle - 3) != kFirstSeries);
        QVERIFY(image.pixel(x, middle + 2) != kFirstSeries);
    }
    QCOMPARE(countPixels(image, kFirstSeries, QRect(0, 0, 620, middle - 3)), 0);
    QCOMPARE(image.pixel(5, 5), kBackground);
}

void TestPlotter::singlePointDrawsNoLine() {
    const QImage image = draw({series(QString(), {{3, 7}})});
    QCOMPARE(countPixels(image, kFirstSeries), 0);
    QVERIFY(countPixels(image, kBackground) < image.width() * image.height());  // grid and axes
}

void TestPlotter::badValuesBreakTheLine() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto with = [](double middle) {
        return draw({series(QString(), {{0, 0}, {1, 1}, {2, middle}, {3, 1}, {4, 0}})});
    };
    const QImage gapNan = with(nan);
    const QImage gapHuge = with(1e30);
    const QImage joined = with(1);
    // The gap from x = 1 to x = 3 covers the middle half of the plot area,
    // around the image's middle column.
    const QRect column(308, 14, 5, 332);
    QCOMPARE(countPixels(gapNan, kFirstSeries, column), 0);
    QVERIFY(countPixels(joined, kFirstSeries, column) > 0);
    QVERIFY(countPixels(gapNan, kFirstSeries) > 0);
    QCOMPARE(gapHuge, gapNan);  // a huge y plays no part in the ranges either
}

void TestPlotter::sixthSeriesTakesTheFirstColour() {
    PlotList plots;
    for (int i = 0; i < 6; ++i) plots << series(QString(), {{0, double(i)}, {1, double(i)}});
    const QImage image = draw(plots, QSize(620, 380));
    // Series 0 and 5 share the first colour; between their lines, 5 units
    // apart, series i lies i fifths of the way up.
    int lowest = -1;
    int highest = -1;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(300, y) == kFirstSeries) {
            if (highest < 0) highest = y;
            lowest = y;
        }
    QVERIFY(highest >= 0 && lowest - highest > 200);
    auto row = [&](int i) { return lowest - int(std::lround((lowest - highest) * i / 5.0)); };
    QCOMPARE(image.pixel(300, row(1)), qRgb(0xff, 0xb1, 0x4e));
    QCOMPARE(image.pixel(300, row(4)), qRgb(0xc7, 0x92, 0xea));
}

void TestPlotter::hugeValuesWithATinySpanFinish() {
    // Around 1e17 doubles are 16 apart, so adding the grid step 5 no longer
    // moves t; the picture must still come back.
    const QImage image = draw({series(QStringLiteral("gross"), {{0, 1e17}, {1, 1e17 + 16}})});
    QCOMPARE(image.size(), QSize(620, 380));
    QVERIFY(countPixels(image, kFirstSeries) > 0);
    const QImage wide = draw({series(QString(), {{1e17, 0}, {1e17 + 16, 1}})});
    QVERIFY(countPixels(wide, kFirstSeries) > 0);
}

void TestPlotter::niceStep_data() {
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("step");
    QTest::newRow("11.6 -> 2.5") << 11.6 << 2.5;
    QTest::newRow("10 -> 2") << 10.0 << 2.0;
    QTest::newRow("2.32 -> 0.5") << 2.32 << 0.5;
    QTest::newRow("3 -> 1") << 3.0 << 1.0;
    QTest::newRow("1 -> 0.2") << 1.0 << 0.2;
    QTest::newRow("100 -> 20") << 100.0 << 20.0;
    QTest::newRow("0.3 -> 0.1") << 0.3 << 0.1;
    QTest::newRow("45 -> 10") << 45.0 << 10.0;
}

void TestPlotter::niceStep() {
    QFETCH(double, span);
    QFETCH(double, step);
    QCOMPARE(Plotter::niceStep(span), step);
}

void TestPlotter::revisionCountsSetPlots() {
    Plotter plotter;
    QCOMPARE(plotter.revision(), 0);
    plotter.setPlots({series(QStringLiteral("a"), {{1, 2}})});
    plotter.setPlots({});
    QCOMPARE(plotter.revision(), 2);
    QVERIFY(plotter.plots().isEmpty());
}

QTEST_MAIN(TestPlotter)
#include "tst_plotter.moc"
