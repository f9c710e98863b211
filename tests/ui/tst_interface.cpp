// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The real interface driven by keys and the mouse: the back keys, and
// reordering Parsons lines by dragging.
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "course/course.h"
#include "course/coursedocument.h"
#include "run/plotter.h"
#include "ui/uitypes.h"

namespace {

// The app's view as the start-up code sets it up, with the staged main.qml.
struct Ui {
    explicit Ui(CourseDocument* document)
        : plotter(new Plotter)
        , course(document, plotter)
    {
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.engine()->addImageProvider(QStringLiteral("plot"), plotter);
        view.rootContext()->setContextProperty(QStringLiteral("course"), &course);
        view.setSource(QUrl::fromLocalFile(qEnvironmentVariable("QB_STAGE") + QStringLiteral("/qml/main.qml")));
    }
    QObject* root() { return view.rootObject(); }
    QQuickItem* stack() { return root()->findChild<QQuickItem*>(QStringLiteral("stack")); }
    int depth() { return stack()->property("depth").toInt(); }
    bool busy() { return stack()->property("busy").toBool(); }

    Plotter* plotter;  // owned by the view's engine
    Course course;
    QQuickView view;
};

bool showAndActivate(QQuickView& view)
{
    view.show();
    view.requestActivate();
    return QTest::qWaitForWindowActive(&view);
}

// The first visible item with the name below from, in the visual tree (views
// parent their delegates visually only).
QQuickItem* visibleChild(QQuickItem* from, const QString& name)
{
    if (!from || !from->isVisible())
        return nullptr;
    for (QQuickItem* child : from->childItems()) {
        if (child->isVisible() && child->objectName() == name)
            return child;
        if (QQuickItem* found = visibleChild(child, name))
            return found;
    }
    return nullptr;
}

}  // namespace

class TestInterface : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        QVERIFY2(document_.load(QStringLiteral(QB_UI_TEST_COURSE)), QB_UI_TEST_COURSE);
        registerUiTypes();
    }

    // Any warning of the QML engine fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("qml|binding loop"), QRegularExpression::CaseInsensitiveOption)); }

    void backKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Back") << int(Qt::Key_Back);
    }

    void backKeys()
    {
        QFETCH(int, key);
        Ui ui(&document_);
        QCOMPARE(ui.view.status(), QQuickView::Ready);
        QVERIFY(showAndActivate(ui.view));

        QMetaObject::invokeMethod(ui.root(), "openOverview");
        QTRY_VERIFY(!ui.busy());
        QCOMPARE(ui.depth(), 2);
        QTest::keyClick(&ui.view, Qt::Key(key));
        QTRY_VERIFY(!ui.busy());
        QCOMPARE(ui.depth(), 1);
        // On the start screen the key does nothing.
        QTest::keyClick(&ui.view, Qt::Key(key));
        QTest::qWait(50);
        QCOMPARE(ui.depth(), 1);
    }

    // Dragging a line by its handle two rows down puts it there.
    void parsonsDrag()
    {
        Ui ui(&document_);
        QVERIFY(showAndActivate(ui.view));
        ui.course.startLesson(QStringLiteral("r-eins"));
        ui.course.toExercises();
        while (ui.course.exercise().value(QStringLiteral("art")).toString() != QLatin1String("parsons"))
            ui.course.nextExercise();
        QMetaObject::invokeMethod(ui.root(), "showLesson");
        QTRY_VERIFY(!ui.busy());

        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = visibleChild(ui.stack(), QStringLiteral("parsonsList"))));
        QObject* model = list->property("model").value<QObject*>();
        QVERIFY(model);
        auto lineAt = [model](int i) {
            QVariantMap row;
            QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QVariantMap, row), Q_ARG(int, i));
            return row.value(QStringLiteral("line")).toString();
        };
        const QString first = lineAt(0);

        QQuickItem* row0 = visibleChild(list, QStringLiteral("parsonsLine_0"));
        QVERIFY(row0);
        QQuickItem* handle = visibleChild(row0, QStringLiteral("dragHandle"));
        QVERIFY(handle);
        const qreal step = row0->height() + list->property("spacing").toReal();
        QPoint at = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        QTest::mousePress(&ui.view, Qt::LeftButton, Qt::NoModifier, at);
        for (int i = 1; i <= 10; ++i) {
            QTest::mouseMove(&ui.view, at + QPoint(0, int(i * step * 2 / 10)));
            QTest::qWait(10);
        }
        QTest::mouseRelease(&ui.view, Qt::LeftButton, Qt::NoModifier, at + QPoint(0, int(step * 2)));
        QCOMPARE(lineAt(2), first);
    }

private:
    QTemporaryDir home_;
    CourseDocument document_;
};

QTEST_MAIN(TestInterface)
#include "tst_interface.moc"
