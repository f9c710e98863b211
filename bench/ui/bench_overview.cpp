// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the course overview of the staged interface on a generated course of
// 1,000 chapters (3 lessons each) and reports how long it takes until the
// overview is on screen (the frame after the push), median of several opens.
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QVariantMap>

#include <algorithm>
#include <cstdio>

#include "course/course.h"
#include "course/coursedocument.h"
#include "run/plotter.h"
#include "run/runner.h"
#include "ui/uitypes.h"

namespace {

// Builds a course map in the format CourseDocument loads: chapter ids k0, k1, …, each with lessons
// k<c>-l0 to k<c>-l2 and one two-option multiple-choice task per lesson; stufe cycles through 1 to
// 11, e.g. chapter 12 gets 1 + 12 % 11 = 2.
QVariantMap generatedCourse(int chapters)
{
    QVariantList list;
    for (int c = 0; c < chapters; ++c) {
        QVariantList lessons;
        for (int l = 0; l < 3; ++l) {
            const QString id = QStringLiteral("k%1-l%2").arg(c).arg(l);
            lessons << QVariantMap{{"id", id},
                                   {"titel", QStringLiteral("Lektion %1.%2").arg(c + 1).arg(l + 1)},
                                   {"text", QStringLiteral("Text der Lektion %1.").arg(id)},
                                   {"aufgaben", QVariantList{QVariantMap{{"kind", "mc"},
                                                                         {"q", "Frage?"},
                                                                         {"options", QVariantList{"a", "b"}},
                                                                         {"answer", 0}}}}};
        }
        list << QVariantMap{{"id", QStringLiteral("k%1").arg(c)},
                            {"titel", QStringLiteral("Kapitel %1").arg(c + 1)},
                            {"text", QStringLiteral("Worum es in Kapitel %1 geht.").arg(c + 1)},
                            {"stufe", 1 + c % 11},
                            {"sprache", "c"},
                            {"lektionen", lessons}};
    }
    return QVariantMap{{"titel", "Großer Kurs"}, {"kapitel", list}};
}

// Runs the event loop until `done` holds.
template <typename F>
void waitFor(F done)
{
    // Polls `done` between event-processing slices of at most 5 ms, so frame and property changes
    // from QML are delivered while waiting.
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir home;
    const int chapters = 1000;
    const QString path = home.filePath(QStringLiteral("kurs.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // The course is written to disk and read back through CourseDocument::load, so it takes the
    // same load path as a shipped course file; this part is not timed.
    file.write(QJsonDocument::fromVariant(generatedCourse(chapters)).toJson(QJsonDocument::Compact));
    file.close();

    CourseDocument document;
    if (!document.load(path))
        return 1;
    // The plotter is shared by Course and the view's "plot" image provider; the QML engine takes
    // ownership of image providers, so it is not deleted here.
    auto* plotter = new Plotter;
    Runner runner(home.filePath(QStringLiteral("cache")));
    Course course(&document, &runner, plotter, home.filePath(QStringLiteral("fortschritt.json")));
    // Types must be registered before setSource, or main.qml cannot resolve them and the status
    // check below returns 1.
    registerUiTypes();
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.engine()->addImageProvider(QStringLiteral("plot"), plotter);
    view.rootContext()->setContextProperty(QStringLiteral("course"), &course);
    view.setSource(QUrl::fromLocalFile(qEnvironmentVariable("QB_STAGE") + QStringLiteral("/qml/main.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.resize(480, 854);
    view.show();
    // Waiting for the first swapped frame keeps the start-up render out of the first measurement.
    int frames = 0;
    QObject::connect(&view, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    waitFor([&] { return frames > 0; });

    QObject* root = view.rootObject();
    QObject* stack = root->findChild<QObject*>(QStringLiteral("stack"));
    QList<double> shown;
    QList<double> settled;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        // A run counts as shown at the first frame swapped after openOverview is invoked; settled
        // is when the stack's busy flag clears.
        const int before = frames;
        QMetaObject::invokeMethod(root, "openOverview");
        waitFor([&] { return frames > before; });
        shown << timer.nsecsElapsed() / 1e6;
        waitFor([&] { return !stack->property("busy").toBool(); });
        settled << timer.nsecsElapsed() / 1e6;
        // Returning home and waiting for the stack to settle makes every run start from the same
        // state.
        QMetaObject::invokeMethod(root, "goHome");
        waitFor([&] { return !stack->property("busy").toBool(); });
    }
    // With five sorted samples, index 2 is the median and last() the maximum; a median of 500 ms
    // or more is flagged.
    std::sort(shown.begin(), shown.end());
    std::sort(settled.begin(), settled.end());
    std::printf("overview of %d chapters (%d lessons): on screen after %.0f ms (median of 5, max %.0f ms), "
                "transition done after %.0f ms%s\n",
                chapters, chapters * 3, shown.at(2), shown.last(), settled.at(2), shown.at(2) < 500 ? "" : "  OVER 0.5 s");
    return 0;
}
