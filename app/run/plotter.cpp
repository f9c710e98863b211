#include "run/plotter.h"

Plotter::Plotter() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage Plotter::requestImage(const QString&, QSize* size, const QSize& requestedSize)
{
    const QSize s(requestedSize.width() > 0 ? requestedSize.width() : 620,
                  requestedSize.height() > 0 ? requestedSize.height() : 380);
    if (size)
        *size = s;
    QImage image(s, QImage::Format_ARGB32);
    image.fill(QColor("#101014"));
    return image;
}
