// Draws the plot series of the last run for the interface.
#pragma once

#include <QQuickImageProvider>

class Plotter : public QQuickImageProvider {
public:
    Plotter();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
