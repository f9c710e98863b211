// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/plotter.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// These sizes are used for any requested dimension below 1.
constexpr int kDefaultWidth = 620;
constexpr int kDefaultHeight = 380;
// Room between the image edge and anything drawn, and between an axis and
// its labels; the margins themselves follow from the labels' sizes.
constexpr double kEdge = 8;
constexpr double kLabelGap = 6;
constexpr double kLegendRow = 20;  // the legend sits in rows above the plot area
// Far more than niceStep() ever yields; only reached when adding the step no
// longer moves a huge coordinate.
constexpr int kMaxGridLines = 1000;

const QColor kBackground(0x10, 0x10, 0x14);
const QColor kGrid(0x26, 0x26, 0x2e);
const QColor kLabel(0xd8, 0xd8, 0xe0);
const QColor kAxis(0x8a, 0x8a, 0x95);
// Series take colours by their index modulo 5, both for curves and for legend samples, so the
// sixth series reuses the first colour.
const QColor kSeriesColours[] = {QColor(0x5a, 0xa9, 0xff), QColor(0xff, 0xb1, 0x4e),
                                 QColor(0x7e, 0xe7, 0x87), QColor(0xff, 0x6b, 0x6b),
                                 QColor(0xc7, 0x92, 0xea)};

// Only y is checked. NaN and any |y| of 1e30 or more, including infinities, are left out of the
// axis ranges and break a curve into separate pieces.
bool counts(const PlotPoint& p) { return !std::isnan(p.y) && std::fabs(p.y) < 1e30; }

QPen pen(const QColor& colour, double width = 1) {
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Calls draw(t) for the multiples of step from the first at or above `from`
// up to `to`.
template <typename Draw>
void eachGridValue(double from, double to, double step, Draw draw) {
    // The first grid value is the smallest multiple of step at or above from. With from 1.84 and
    // step 0.5, the values start at 2.0, then 2.5 and so on, and stop after 4.0 when to is 4.16.
    double t = std::ceil(from / step) * step;
    for (int lines = 0; t <= to && lines < kMaxGridLines; ++lines) {
        draw(t);
        const double next = t + step;
        if (!(next > t)) break;  // the step is lost in t's rounding
        t = next;
    }
}

}  // namespace

Plotter::Plotter() : QQuickImageProvider(QQuickImageProvider::Image) {}

void Plotter::setPlots(const PlotList& plots) {
    // The lock guards plots_ and revision_, because requestImage reads them through plots() and
    // revision() and may run on a different thread from the one that sets them. Each set bumps the
    // revision so a reader can tell a new plot apart from the previous one.
    QMutexLocker lock(&mutex_);
    plots_ = plots;
    ++revision_;
}

PlotList Plotter::plots() const {
    QMutexLocker lock(&mutex_);
    return plots_;
}

int Plotter::revision() const {
    QMutexLocker lock(&mutex_);
    return revision_;
}

QString Plotter::axisNumber(double value) {
    // The locale is built once and writes a decimal comma with no group separators, so 1234
    // appears as "1234" and 0.25 as "0,25".
    static const QLocale german = [] {
        QLocale l(QLocale::German, QLocale::Germany);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    // A grid value that is zero but for rounding (0.1 + 0.2 - 0.3) reads 0.
    return german.toString(std::fabs(value) < 1e-12 ? 0.0 : value, 'g', 4);
}

// raw is a fifth of the span, rounded up to 1, 2, 2.5 or 5 times a power of ten. A span of 12
// gives raw 2.4, so the step is 2.5; a span of 37 gives raw 7.4, which exceeds 5 and yields 10.
// The span must be positive for log10.
double Plotter::niceStep(double span) {
    const double raw = span / 5;
    const double base = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (base * factor >= raw) return base * factor;
    }
    return base * 10;
}

QImage Plotter::requestImage(const QString& /*id*/, QSize* size, const QSize& requestedSize) {
    // The plots are read once under the lock, and all drawing uses this snapshot, so a concurrent
    // setPlots cannot change the data halfway through.
    const PlotList plots = this->plots();
    const int w = requestedSize.width() >= 1 ? requestedSize.width() : kDefaultWidth;
    const int h = requestedSize.height() >= 1 ? requestedSize.height() : kDefaultHeight;
    if (size) *size = QSize(w, h);

    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font(QStringLiteral("Nokia Pure Text"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(11);
    painter.setFont(font);

    // The ranges start at ±infinity so the first counted point sets all four bounds.
    double xmin = std::numeric_limits<double>::infinity();
    double xmax = -xmin;
    double ymin = xmin;
    double ymax = -xmin;
    bool any = false;
    for (const PlotSeries& series : plots) {
        for (const PlotPoint& p : series.points) {
            if (!counts(p)) continue;
            any = true;
            xmin = std::min(xmin, p.x);
            xmax = std::max(xmax, p.x);
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
        }
    }
    // When no point counts at all, the image shows only this text, with no axes or legend.
    if (!any) {
        painter.setPen(pen(kLabel));
        painter.drawText(QPointF(20, 30), QStringLiteral("Nichts zu zeichnen"));
        return image;
    }

    // A range that is zero or near zero is widened by 1 on each side. If every y is 3, the range
    // becomes 2 to 4, and the padding below turns it into 1.84 to 4.16.
    if (xmax - xmin < 1e-12) {
        xmin -= 1;
        xmax += 1;
    }
    if (ymax - ymin < 1e-12) {
        ymin -= 1;
        ymax += 1;
    }
    // Only y gets 8% room above and below, so curves do not touch the top or bottom edge; x is not
    // padded.
    const double pad = (ymax - ymin) * 0.08;
    ymin -= pad;
    ymax += pad;

    // Margins wide enough for every label: the y numbers left of the axis,
    // the x numbers centred under their grid lines and the axis
    // names where the axes end, "y" above and "x" to the right.
    const QFontMetricsF metrics(painter.font());
    const double labelHeight = std::ceil(metrics.height());
    const double ySpan = ymax - ymin;
    const double yStep = ySpan > 0 ? niceStep(ySpan) : 1.0;
    const double xSpan = xmax - xmin;
    const double xStep = xSpan > 0 ? niceStep(xSpan) : 1.0;
    // The widest y label starts at the width of the axis name "y", because that name is also drawn
    // inside the left margin.
    double widestY = metrics.horizontalAdvance(QStringLiteral("y"));
    eachGridValue(ymin, ymax, yStep, [&](double t) { widestY = std::max(widestY, metrics.horizontalAdvance(axisNumber(t))); });
    // A firstX of -1 means no x label has been measured yet. After the pass, firstX and lastX hold
    // the widths of the leftmost and rightmost x labels.
    double firstX = -1;
    double lastX = 0;
    eachGridValue(xmin, xmax, xStep, [&](double t) {
        lastX = metrics.horizontalAdvance(axisNumber(t));
        if (firstX < 0) firstX = lastX;
    });
    // The first x label is centred on the left axis, so half of its width hangs into the left
    // margin; the margin takes whichever is wider, that half or the y labels plus the gap.
    const double left = kEdge + std::ceil(std::max(widestY + kLabelGap, firstX / 2));
    const double rightMargin = kEdge + std::ceil(std::max(lastX / 2, kLabelGap + metrics.horizontalAdvance(QStringLiteral("x"))));
    const double bottomMargin = kLabelGap + labelHeight + kEdge;

    // Legend entries (a line sample and the name), laid out in rows above the
    // plot area so that they never cover a curve.
    struct LegendEntry { int series; QPointF at; };
    QList<LegendEntry> legend;
    {
        double x = left;
        int row = 0;
        for (int i = 0; i < plots.size(); ++i) {
            if (plots.at(i).name.isEmpty()) continue;
            // The entry width is a 16-pixel line sample, a 6-pixel gap before the name (22
            // together), the name, and 16 pixels of spacing.
            const double width = 22 + metrics.horizontalAdvance(plots.at(i).name) + 16;
            // The x > left test keeps at least one entry in each row, so a name wider than the
            // plot still starts a row instead of wrapping forever.
            if (x > left && x + width > w - rightMargin) {
                x = left;
                ++row;
            }
            legend.append({i, QPointF(x, kEdge / 2 + row * kLegendRow)});
            x += width;
        }
    }
    // The plot area begins below the last legend row and a line's room for the "y" name. Without a
    // legend, top is 8 + labelHeight + 6.
    const double top = (legend.isEmpty() ? kEdge : legend.last().at.y() + kLegendRow + kLabelGap) + labelHeight + kLabelGap;

    const double right = w - rightMargin;
    const double bottom = h - bottomMargin;
    const double pw = right - left;
    const double ph = bottom - top;
    auto px = [&](double x) { return left + (x - xmin) / (xmax - xmin) * pw; };
    auto py = [&](double y) {
        // px is not clamped, but py clamps y to the range, so nothing drawn through py leaves the
        // vertical extent of the plot area.
        return bottom - (std::min(std::max(y, ymin), ymax) - ymin) / (ymax - ymin) * ph;
    };
    auto label = [](double t) { return axisNumber(t); };

    eachGridValue(ymin, ymax, yStep, [&](double t) {
        painter.setPen(pen(kGrid));
        painter.drawLine(QPointF(left, py(t)), QPointF(right, py(t)));
        painter.setPen(pen(kLabel));
        painter.drawText(QRectF(kEdge, py(t) - labelHeight / 2, left - kLabelGap - kEdge, labelHeight),
                         Qt::AlignRight | Qt::AlignVCenter, label(t));
    });
    eachGridValue(xmin, xmax, xStep, [&](double t) {
        painter.setPen(pen(kGrid));
        painter.drawLine(QPointF(px(t), top), QPointF(px(t), bottom));
        painter.setPen(pen(kLabel));
        // The text box is 2w wide and centred on the grid line, so AlignHCenter puts each label
        // under its line without clipping it.
        painter.drawText(QRectF(px(t) - w, bottom + kLabelGap, 2 * w, labelHeight), Qt::AlignHCenter | Qt::AlignTop,
                         label(t));
    });

    painter.setPen(pen(kAxis));
    painter.drawLine(QPointF(left, top), QPointF(left, bottom));
    painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    // Axis names where the axes end: y above the left axis, x right of the bottom one.
    painter.setPen(pen(kLabel));
    painter.drawText(QRectF(kEdge, top - kLabelGap - labelHeight, left - kEdge, labelHeight),
                     Qt::AlignRight | Qt::AlignBottom, QStringLiteral("y"));
    painter.drawText(QRectF(right + kLabelGap, bottom - labelHeight / 2, rightMargin, labelHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("x"));

    // Series are drawn in list order, so later curves lie over earlier ones. The colour follows
    // the series index, including unnamed series, so it matches the legend entry.
    for (int i = 0; i < plots.size(); ++i) {
        const PlotSeries& series = plots.at(i);
        const QColor& colour = kSeriesColours[i % 5];
        painter.setPen(pen(colour, 2));
        painter.setBrush(Qt::NoBrush);
        QPainterPath path;
        bool previousCounted = false;
        for (const PlotPoint& p : series.points) {
            if (!counts(p)) {
                previousCounted = false;
                continue;
            }
            const QPointF at(px(p.x), py(p.y));
            // After a gap or at the start of a series, moveTo begins a new piece. A series with a
            // single counted point therefore adds no line segment.
            if (previousCounted) {
                path.lineTo(at);
            } else {
                path.moveTo(at);
            }
            previousCounted = true;
        }
        painter.drawPath(path);
    }
    for (const LegendEntry& entry : legend) {
        const QColor& colour = kSeriesColours[entry.series % 5];
        // The sample line is vertically centred in its legend row, level with the name drawn
        // beside it.
        const double mid = entry.at.y() + kLegendRow / 2;
        painter.setPen(pen(colour, 3));
        painter.drawLine(QPointF(entry.at.x(), mid), QPointF(entry.at.x() + 16, mid));
        painter.setPen(pen(kLabel));
        painter.drawText(QRectF(entry.at.x() + 22, entry.at.y(), w, kLegendRow), Qt::AlignLeft | Qt::AlignVCenter,
                         plots.at(entry.series).name);
    }
    return image;
}
