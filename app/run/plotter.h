// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the plot series of the last run that printed any, for the
// interface's image provider "plot".
#pragma once

#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

#include "run/plotseries.h"

class Plotter : public QQuickImageProvider {
public:
    Plotter();

    /// Replaces the series and counts the revision up.
    void setPlots(const PlotList& plots);
    PlotList plots() const;
    /// 0 at first, one more with every setPlots().
    int revision() const;

    /// The plot in the requested size (620 x 380 where none is given); `id` is
    /// not used.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// A number at an axis, as the app writes numbers: decimal comma, no
    /// grouping, four significant digits.
    static QString axisNumber(double value);

    /// Distance of grid lines that cuts `span` into about five intervals.
    static double niceStep(double span);

private:
    mutable QMutex mutex_;  // the view may ask for images from its loader thread
    PlotList plots_;
    int revision_ = 0;
};
