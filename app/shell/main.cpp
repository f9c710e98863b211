// Entry point of quellbrett: loads the course, creates the Course object and shows the QML interface.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>

#include "course/course.h"
#include "course/coursedocument.h"
#include "run/plotter.h"
#include "ui/uitypes.h"

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("morgenfeld"));
    QCoreApplication::setApplicationName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    // The program lives in <base>/bin; data and interface lie beside bin.
    const QString binDir = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    const QString baseDir = QFileInfo(binDir).absolutePath();

    CourseDocument document;
    QString loadError;
    if (!document.load(baseDir + QStringLiteral("/data/kurs.json"), &loadError)) {
        qWarning("Kurs nicht lesbar: %s", qPrintable(loadError));
        return 1;
    }

    auto* plotter = new Plotter;
    Course course(&document, plotter);

    registerUiTypes(baseDir + QStringLiteral("/data"));
    int result = 1;
    {
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.engine()->addImageProvider(QStringLiteral("plot"), plotter);
        view.rootContext()->setContextProperty(QStringLiteral("course"), &course);
        QObject::connect(view.engine(), &QQmlEngine::quit, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        QObject::connect(view.engine(), &QQmlEngine::exit, &app, &QCoreApplication::exit, Qt::QueuedConnection);
        view.setSource(QUrl::fromLocalFile(baseDir + QStringLiteral("/qml/main.qml")));
        if (view.status() == QQuickView::Error) {
            for (const QQmlError& e : view.errors())
                qWarning("QML: %s", qPrintable(e.toString()));
            return 1;
        }
        view.showFullScreen();
        result = app.exec();
    }
    return result;
}
