// The back action of the real interface: the Escape key and the phone's Back
// key leave the screen on top, and the start screen stays.
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

#include "course/course.h"
#include "course/coursedocument.h"
#include "run/plotter.h"
#include "ui/uitypes.h"

class TestBackKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        QVERIFY2(document_.load(QStringLiteral(QB_UI_TEST_COURSE)), QB_UI_TEST_COURSE);
        registerUiTypes();
    }

    void backKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Back") << int(Qt::Key_Back);
    }

    void backKeys()
    {
        QFETCH(int, key);
        auto* plotter = new Plotter;
        Course course(&document_, plotter);
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.engine()->addImageProvider(QStringLiteral("plot"), plotter);
        view.rootContext()->setContextProperty(QStringLiteral("course"), &course);
        view.setSource(QUrl::fromLocalFile(qEnvironmentVariable("QB_STAGE") + QStringLiteral("/qml/main.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        view.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&view));

        QObject* root = view.rootObject();
        auto* stack = root->findChild<QQuickItem*>(QStringLiteral("stack"));
        QVERIFY(stack);
        auto depth = [stack] { return stack->property("depth").toInt(); };
        auto busy = [stack] { return stack->property("busy").toBool(); };

        QMetaObject::invokeMethod(root, "openOverview");
        QTRY_VERIFY(!busy());
        QCOMPARE(depth(), 2);
        QTest::keyClick(&view, Qt::Key(key));
        QTRY_VERIFY(!busy());
        QCOMPARE(depth(), 1);
        // On the start screen the key does nothing.
        QTest::keyClick(&view, Qt::Key(key));
        QTest::qWait(50);
        QCOMPARE(depth(), 1);
    }

private:
    QTemporaryDir home_;
    CourseDocument document_;
};

QTEST_MAIN(TestBackKeys)
#include "tst_backkeys.moc"
