// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of quellbrett: loads the course, creates the Course object and shows the QML interface.
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>

#include <cstdio>

#include "course/course.h"
#include "course/coursedocument.h"
#include "run/plotter.h"
#include "run/runner.h"
#include "run/runnertable.h"
#include "shell/appdirs.h"
#include "shell/quitonsignal.h"
#include "shell/userdirs.h"
#include "ui/deviceinfo.h"
#include "ui/uitypes.h"

// Builds the whole app in a fixed order: command-line peek, application, course, learner
// directories, runner, Course object, QML view. It returns 1 when the course or the QML cannot be
// loaded, 0 after the --check report, and otherwise the event loop's exit code.
int main(int argc, char** argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Programmierkurs für Linux-Telefone und Desktops"));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption checkOption(
        QStringLiteral("check"),
        QStringLiteral("Lädt Kurs und Oberfläche, nennt, wo sie liegen und welche Sprachen laufen, und endet."));
    parser.addOption(checkOption);

    // What opens no window works without a display too (over SSH, in a build).
    // Qt's own options are unknown before the application exists: only peek here.
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    parser.parse(rawArguments);
    const bool windowless = parser.isSet(helpOption) || parser.isSet(versionOption) || parser.isSet(checkOption);
    // Only fills in a default: a QT_QPA_PLATFORM that the caller set, even for --help, is kept.
    if (windowless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // The platform plugin is chosen when the application is constructed, so the environment
    // variable above must be set before this line.
    QGuiApplication app(argc, argv);
    quitOnTerminationSignals(&app);
    QCoreApplication::setOrganizationName(QStringLiteral("morgenfeld"));
    // The executable's file name becomes the application name, which userDirs below uses for the
    // progress directory.
    QCoreApplication::setApplicationName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QCoreApplication::setApplicationVersion(QStringLiteral(QB_VERSION));
    // Lets Wayland shells match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QB_APP_ID));
    QIcon icon;
    // Every file under the :/appicon resource folder, subfolders included, is added to the same
    // QIcon.
    for (QDirIterator it(QStringLiteral(":/appicon"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        icon.addFile(it.next());
    QGuiApplication::setWindowIcon(icon);
    // process acts on help, version and unknown options and exits. It runs here because
    // app.arguments() no longer contains the options Qt consumed.
    parser.process(app);

    // The course, the QML and the runners are all found relative to the executable's directory.
    const AppDirs dirs = appDirs(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
    const QString coursePath = dirs.base + QStringLiteral("/data/kurs.json");
    const QString qmlPath = dirs.base + QStringLiteral("/qml/main.qml");

    CourseDocument document;
    QString loadError;
    if (!document.load(coursePath, &loadError)) {
        qWarning("Kurs nicht lesbar: %s", qPrintable(loadError));
        return 1;
    }

    // The learner's files are found here once; nothing below reads $HOME.
    const UserDirs user = userDirs(QProcessEnvironment::systemEnvironment(), QCoreApplication::applicationName());
    Runner runner(user.runCache);
    runner.setRunners(runnerTable(dirs.runners));
    runner.setGuard(dirs.runners + QStringLiteral("/runguard"));

    // No parent and no delete: the engine takes ownership of image providers passed to
    // addImageProvider at 206.
    auto* plotter = new Plotter;
    Course course(&document, &runner, plotter, user.progressFile);

    registerUiTypes(QFileInfo(coursePath).absolutePath());
    int result = 1;
    {
        // The view lives in its own block, so it and its engine are destroyed before course,
        // runner and document.
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.engine()->addImageProvider(QStringLiteral("plot"), plotter);
        view.rootContext()->setContextProperty(QStringLiteral("course"), &course);
        // Queued, because QCoreApplication::quit does nothing while no event loop runs. A
        // Qt.quit() issued during setSource, before exec starts, is therefore delivered once exec
        // runs.
        QObject::connect(view.engine(), &QQmlEngine::quit, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        QObject::connect(view.engine(), &QQmlEngine::exit, &app, &QCoreApplication::exit, Qt::QueuedConnection);
        view.setSource(QUrl::fromLocalFile(qmlPath));
        if (view.status() == QQuickView::Error) {
            for (const QQmlError& e : view.errors())
                qWarning("QML: %s", qPrintable(e.toString()));
            return 1;
        }
        if (parser.isSet(checkOption)) {
            QStringList languages;
            // Each language is probed through the Course, so the report lists only those it can
            // actually run.
            for (const char* language : {"c", "cpp", "python", "rust"})
                if (course.canRunLanguage(QLatin1String(language)))
                    languages << QLatin1String(language);
            std::printf("Kurs: %s\nOberfläche: %s\nAusführer: %s\nSprachen: %s\n", qPrintable(coursePath),
                        qPrintable(qmlPath), qPrintable(dirs.runners),
                        qPrintable(languages.join(QLatin1Char(' '))));
            // --check ends here without showing the window; the offscreen platform set above lets
            // this work without a display.
            return 0;
        }
        // Phones fill their screen; on a desktop the window fits the free
        // part of the screen (a 854-px window overflows an 800-px screen).
        if (DeviceInfo().touchScreen() || !view.screen()) {
            view.showFullScreen();
        } else {
            const QRect free = view.screen()->availableGeometry();
            // Caps the window at 1100×900 and keeps 40 px of height free. Example: free 1280×800
            // gives 1100×760, placed at offset (90, 20) to centre it.
            const QSize size(qMin(1100, free.width()), qMin(900, free.height() - 40));
            view.setGeometry(QRect(free.topLeft() + QPoint((free.width() - size.width()) / 2,
                                                              (free.height() - size.height()) / 2),
                                   size));
            view.show();
        }
        // The result is kept and returned only after the view's block has ended.
        result = app.exec();
    }
    return result;
}
