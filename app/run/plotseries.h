// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Plot data that a learner's program prints as "plot " lines.
#pragma once

#include <QList>
#include <QString>

struct PlotPoint {
    double x = 0.0;
    double y = 0.0;
};

/// One named line of a plot; points stay in the order they were printed.
struct PlotSeries {
    QString name;
    QList<PlotPoint> points;
};

using PlotList = QList<PlotSeries>;
