// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The real interface driven by keys and the mouse: the back keys, reordering
// Parsons lines by dragging, the code editor, the keyboard through a lesson,
// when an exercise's explanation shows, a card review with a missed card,
// "Weiß ich nicht", and settings that outlive a restart.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <QtTest>
#include <memory>

#include "course/course.h"
#include "course/coursedocument.h"
#include "run/plotter.h"
#include "run/runner.h"
#include "ui/uitypes.h"

namespace {

// The app's view as the start-up code sets it up, with the staged main.qml.
struct Ui {
    Ui(CourseDocument* document, const QString& home)
        : plotter(new Plotter)
        , runner(home + QStringLiteral("/cache"))
        , course(document, &runner, plotter, home + QStringLiteral("/config/fortschritt.json"))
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
    Runner runner;
    Course course;
    QQuickView view;
};

// Evaluates a QML expression in the context of an item of the interface
// (where the Theme singleton and `course` are in scope).
QVariant evaluate(QQuickItem* item, const QString& expression)
{
    QQmlExpression e(qmlContext(item), item, expression);
    const QVariant value = e.evaluate();
    if (e.hasError())
        qWarning("expression failed: %s", qPrintable(e.error().toString()));
    return value;
}

void click(QQuickView& view, QQuickItem* item, QPointF at = QPointF(-1, -1))
{
    QVERIFY(item);
    if (at.x() < 0)
        at = QPointF(item->width() / 2, item->height() / 2);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, item->mapToScene(at).toPoint());
}

void typeText(QQuickView& view, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(&view, c.toLatin1());
}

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

// Opens a page by the interface's function of that name (one without
// arguments) and returns its visible item of the given name, once there.
QQuickItem* openPageAt(Ui& ui, const char* open, const QString& name)
{
    QMetaObject::invokeMethod(ui.root(), open);
    QQuickItem* item = nullptr;
    for (int waited = 0; waited < 5000 && !((item = visibleChild(ui.stack(), name)) && !ui.busy()); waited += 20)
        QTest::qWait(20);
    return item;
}

// The lesson "r-eins" on screen at its first exercise of the given kind.
void showExercise(Ui& ui, const QString& kind)
{
    ui.course.startLesson(QStringLiteral("r-eins"));
    ui.course.toExercises();
    while (ui.course.exercise().value(QStringLiteral("art")).toString() != kind)
        ui.course.nextExercise();
    QMetaObject::invokeMethod(ui.root(), "showLesson");
    QTRY_VERIFY(!ui.busy());
}

// Texts below `from` that are shown cut short with "…": the labels of the
// visible buttons and the placeholders of empty fields.
QStringList cutShort(QQuickItem* from)
{
    QStringList cut;
    if (!from || !from->isVisible())
        return cut;
    const bool button = from->inherits("QQuickAbstractButton");
    const bool placeholder = QByteArray(from->metaObject()->className()).contains("PlaceholderText");
    if (placeholder && from->property("truncated").toBool())
        cut << from->property("text").toString();
    if (button) {
        QObject* label = from->property("contentItem").value<QObject*>();
        if (label && label->property("truncated").toBool())
            cut << label->property("text").toString();
    }
    for (QQuickItem* child : from->childItems())
        cut << cutShort(child);
    return cut;
}

}  // namespace

class TestInterface : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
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
        Ui ui(&document_, home_.path());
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
        Ui ui(&document_, home_.path());
        QVERIFY(showAndActivate(ui.view));
        showExercise(ui, QStringLiteral("parsons"));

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

    // A tap anywhere in the editor focuses it; the symbol row of a touch
    // screen types into it; "}" and Backspace move by indentation steps.
    void editor_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");  // "}" , "<bs>" or "sym:(" for a symbol key
        QTest::addColumn<QString>("after");
        QTest::newRow("} un-indents") << "fn main() {\n    " << "}" << "fn main() {\n}";
        QTest::newRow("} after code stays") << "    x" << "}" << "    x}";
        QTest::newRow("Backspace removes a step") << "a {\n        " << "<bs>" << "a {\n    ";
        QTest::newRow("Backspace to the step below") << "a {\n      " << "<bs>" << "a {\n    ";
        QTest::newRow("Backspace after text") << "  ab" << "<bs>" << "  a";
        QTest::newRow("symbol row") << "f" << "sym:(" << "f(";
        QTest::newRow("symbol row Tab") << "ab" << "sym:Tab" << "ab  ";
    }

    void editor()
    {
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        Ui ui(&document_, home_.path());
        QVERIFY(showAndActivate(ui.view));
        QMetaObject::invokeMethod(ui.root(), "openPlayground", Q_ARG(QVariant, QVariant()));
        QTRY_VERIFY(!ui.busy());
        QQuickItem* box = nullptr;
        QTRY_VERIFY((box = visibleChild(ui.stack(), QStringLiteral("playgroundEditor"))));
        evaluate(box, QStringLiteral("Theme.touchScreen = true"));
        QQuickItem* edit = box->property("editor").value<QQuickItem*>();
        QVERIFY(edit);
        edit->setProperty("text", before);
        QVERIFY(!edit->hasActiveFocus());

        // A tap in the empty part below the text puts the cursor at the end.
        click(ui.view, box, QPointF(box->width() / 2, box->height() - 30));
        QTRY_VERIFY(edit->hasActiveFocus());
        QCOMPARE(edit->property("cursorPosition").toInt(), before.size());

        if (keys == QLatin1String("<bs>")) {
            QTest::keyClick(&ui.view, Qt::Key_Backspace);
        } else if (keys.startsWith(QLatin1String("sym:"))) {
            QQuickItem* row = nullptr;
            QTRY_VERIFY((row = visibleChild(box, QStringLiteral("symbolRow"))));
            QTest::qWait(100);  // the page may scroll the cursor into view first
            click(ui.view, visibleChild(row, QStringLiteral("symbol_") + keys.mid(4)));
            QVERIFY(edit->hasActiveFocus());  // the row never takes the focus
        } else {
            typeText(ui.view, keys);
        }
        QCOMPARE(edit->property("text").toString(), after);
    }

    // A lesson through the keyboard alone.
    void keyboardThroughALesson()
    {
        Ui ui(&document_, home_.path());
        QVERIFY(showAndActivate(ui.view));
        ui.course.startLesson(QStringLiteral("r-eins"));
        ui.course.toExercises();
        QMetaObject::invokeMethod(ui.root(), "showLesson");
        QTRY_VERIFY(!ui.busy());
        auto number = [&ui] { return ui.course.exercise().value(QStringLiteral("nummer")).toInt(); };
        auto checked = [&ui] { return ui.course.exercise().value(QStringLiteral("geprueft")).toBool(); };
        auto right = [&ui] { return ui.course.exercise().value(QStringLiteral("richtig")).toBool(); };

        // The option keys listen only once the page has taken the new state
        // in; on a loaded machine that can trail the Course object, and a key
        // pressed before is not delivered. Pressing again is harmless: once
        // the answer is checked the keys are off.
        auto pressUntil = [&ui](Qt::Key key, const std::function<bool()>& done) {
            for (int i = 0; i < 40 && !done(); ++i) {
                QTest::keyClick(&ui.view, key);
                QTest::qWait(250);
            }
            return done();
        };

        // 1, multiple choice: "A" is wrong, after "Nochmal" "2" is right, Return goes on.
        QVERIFY(pressUntil(Qt::Key_A, checked));
        QVERIFY(!right());
        click(ui.view, visibleChild(ui.stack(), QStringLiteral("retryButton")));
        QTRY_VERIFY(!checked());
        QVERIFY(pressUntil(Qt::Key_2, right));
        QTest::keyClick(&ui.view, Qt::Key_Return);
        QTRY_COMPARE(number(), 2);

        // 2, predict: the field has the focus; Ctrl+Enter checks; after
        // "Nochmal" the focus is back in the field.
        QQuickItem* field = nullptr;
        QTRY_VERIFY((field = visibleChild(ui.stack(), QStringLiteral("predictField"))) && field->hasActiveFocus());
        typeText(ui.view, QStringLiteral("6"));
        QTest::keyClick(&ui.view, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(checked());
        click(ui.view, visibleChild(ui.stack(), QStringLiteral("retryButton")));
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(&ui.view, Qt::Key_Backspace);
        typeText(ui.view, QStringLiteral("5"));
        QTest::keyClick(&ui.view, Qt::Key_F5);
        QTRY_VERIFY(right());
        QTest::keyClick(&ui.view, Qt::Key_Return);
        QTRY_COMPARE(number(), 3);

        // 3, gaps: Return moves to the next empty gap, then checks, then goes on.
        QQuickItem* gap0 = nullptr;
        QTRY_VERIFY((gap0 = visibleChild(ui.stack(), QStringLiteral("gap_0"))) && gap0->hasActiveFocus());
        typeText(ui.view, QStringLiteral("let"));
        QTest::keyClick(&ui.view, Qt::Key_Return);
        QTRY_VERIFY(visibleChild(ui.stack(), QStringLiteral("gap_1"))->hasActiveFocus());
        QVERIFY(!checked());
        typeText(ui.view, QStringLiteral("x"));
        QTest::keyClick(&ui.view, Qt::Key_Return);
        QTRY_VERIFY(right());
        QTest::keyClick(&ui.view, Qt::Key_Return);
        QTRY_COMPARE(number(), 4);

        // 6, code: Ctrl+Enter is the run key there and never breaks the line
        // (this test has no runner beside it; the run itself is the e2e walk's).
        ui.course.nextExercise();
        ui.course.nextExercise();
        QTRY_COMPARE(number(), 6);
        QQuickItem* box = nullptr;
        QTRY_VERIFY((box = visibleChild(ui.stack(), QStringLiteral("codeEditor"))));
        QQuickItem* edit = box->property("editor").value<QQuickItem*>();
        QTRY_VERIFY(edit->hasActiveFocus());
        const QString code = edit->property("text").toString();
        QTest::keyClick(&ui.view, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(&ui.view, Qt::Key_F5);
        QCOMPARE(edit->property("text").toString(), code);
        QVERIFY(!checked());  // running is not checking
    }

    // The explanation tells the answer: a wrong verdict keeps it back; it
    // comes with the right verdict, or with the solution once that is asked
    // for (also before any answer, as where code cannot run).
    void explanationWaitsForTheAnswer_data()
    {
        QTest::addColumn<QString>("steps");  // r = right, w = wrong, s = show the solution, t = retry
        QTest::addColumn<QString>("shownIn");  // the panel holding the explanation, empty for none
        QTest::newRow("wrong") << "w" << "";
        QTest::newRow("wrong, retry") << "wt" << "";
        QTest::newRow("right") << "r" << "feedback";
        QTest::newRow("wrong, solution") << "ws" << "solution";
        QTest::newRow("solution, retry, right") << "wstr" << "solution";
        QTest::newRow("solution at once") << "s" << "solution";
    }

    void explanationWaitsForTheAnswer()
    {
        QFETCH(QString, steps);
        QFETCH(QString, shownIn);
        Ui ui(&document_, home_.path());
        QVERIFY(showAndActivate(ui.view));
        showExercise(ui, QStringLiteral("zahl"));
        for (const QChar step : steps) {
            switch (step.toLatin1()) {
            case 'r': QVERIFY(ui.course.answerNumber(3.1416)); break;
            case 'w': QVERIFY(!ui.course.answerNumber(3)); break;
            case 's': ui.course.showSolution(); break;
            case 't': ui.course.retryExercise(); break;
            }
        }
        // The page mirrors the state: the exercise on screen, its verdict once checked.
        QVERIFY(visibleChild(ui.stack(), QStringLiteral("exerciseCounter")));
        QCOMPARE(bool(visibleChild(ui.stack(), QStringLiteral("verdict"))), ui.course.exercise().value(QStringLiteral("geprueft")).toBool());
        QQuickItem* why = visibleChild(ui.stack(), QStringLiteral("why"));
        if (shownIn.isEmpty()) {
            QVERIFY(!why);
            return;
        }
        QVERIFY(why);
        QVERIFY(why->property("text").toString().contains(QStringLiteral("3,14159")));
        QQuickItem* panel = visibleChild(ui.stack(), shownIn);
        QVERIFY(panel);
        QCOMPARE(visibleChild(panel, QStringLiteral("why")), why);
        // Shown once: never in the verdict and with the solution both.
        int count = 0;
        const std::function<void(QQuickItem*)> countWhy = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (!child->isVisible())
                    continue;
                count += child->objectName() == QLatin1String("why");
                countWhy(child);
            }
        };
        countWhy(ui.stack());
        QCOMPARE(count, 1);
    }

    // A card answered wrong comes once more at the end of the same review.
    void cardReviewWithAMissedCard()
    {
        Ui ui(&document_, home_.path());
        QVERIFY(showAndActivate(ui.view));
        ui.course.startLesson(QStringLiteral("r-zwei"));  // its two cards join the reviews
        QMetaObject::invokeMethod(ui.root(), "openCards");
        QTRY_VERIFY(!ui.busy());
        auto card = [&ui] { return ui.course.card(); };
        QTRY_COMPARE(card().value(QStringLiteral("art")).toString(), QString("mc"));  // r-zwei's first card
        const QString missed = card().value(QStringLiteral("frage")).toString();
        QTest::keyClick(&ui.view, Qt::Key_C);  // "const": wrong
        QTRY_VERIFY(card().value(QStringLiteral("geprueft")).toBool());
        // The chosen option stays marked although the missed card joined the queue.
        QTRY_COMPARE(visibleChild(ui.stack(), QStringLiteral("cardOption_2"))->property("mark").toString(), QString("wrong"));
        QQuickItem* days = visibleChild(ui.stack(), QStringLiteral("cardDays"));
        QVERIFY(days);
        QVERIFY2(days->property("text").toString().contains(QStringLiteral("am Ende dieser Runde noch einmal")),
                 qPrintable(days->property("text").toString()));
        QTest::keyClick(&ui.view, Qt::Key_Return);

        // The rest answered right by keys, until the missed card comes as practice.
        bool practised = false;
        for (int shown = 0; shown < 10 && !ui.course.cardsDone(); ++shown) {
            QTRY_VERIFY(!card().value(QStringLiteral("geprueft")).toBool());
            const QVariantMap c = card();
            if (c.value(QStringLiteral("uebung")).toBool()) {
                QCOMPARE(c.value(QStringLiteral("frage")).toString(), missed);
                QVERIFY(visibleChild(ui.stack(), QStringLiteral("practiceChip")));
                practised = true;
            }
            if (c.value(QStringLiteral("art")).toString() == QLatin1String("zahl")) {
                QQuickItem* field = nullptr;
                QTRY_VERIFY((field = visibleChild(ui.stack(), QStringLiteral("cardNumberField"))) && field->hasActiveFocus());
                typeText(ui.view, QString::number(c.value(QStringLiteral("antwort")).toDouble()));
                QTest::keyClick(&ui.view, Qt::Key_Return);
            } else {
                QTest::keyClick(&ui.view, Qt::Key(Qt::Key_1 + c.value(QStringLiteral("antwort")).toInt()));
            }
            QTRY_VERIFY(card().value(QStringLiteral("richtig")).toBool());
            QTest::keyClick(&ui.view, Qt::Key_Return);
        }
        QTRY_VERIFY(ui.course.cardsDone());
        QVERIFY(practised);
    }

    // "Weiß ich nicht" answers without guessing and counts as wrong.
    void placementDontKnow()
    {
        Ui ui(&document_, home_.path());
        QVERIFY(showAndActivate(ui.view));
        QMetaObject::invokeMethod(ui.root(), "openPlacement");
        QTRY_VERIFY(!ui.busy());
        click(ui.view, visibleChild(ui.stack(), QStringLiteral("beginPlacementButton")));
        QQuickItem* counter = nullptr;
        QTRY_VERIFY((counter = visibleChild(ui.stack(), QStringLiteral("placementNumber"))));
        QVERIFY2(counter->property("text").toString().startsWith(QStringLiteral("Frage 1 von höchstens ")),
                 qPrintable(counter->property("text").toString()));
        click(ui.view, visibleChild(ui.stack(), QStringLiteral("dontKnowButton")));
        QTRY_COMPARE(ui.course.placementQuestion().value(QStringLiteral("nummer")).toInt(), 2);
        QVERIFY(counter->property("text").toString().startsWith(QStringLiteral("Frage 2 von höchstens ")));
    }

    // On a phone with the largest text, no button label and no placeholder
    // is cut short.
    void nothingCutShortOnAPhone_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("playground with its reset") << "playground";
        QTest::newRow("lesson with a code exercise") << "code";
        QTest::newRow("gaps in code") << "blank";
    }

    void nothingCutShortOnAPhone()
    {
        QFETCH(QString, page);
        Ui ui(&document_, home_.path());
        ui.course.setSetting(QStringLiteral("schrift"), 1.4);
        ui.view.resize(480, 854);
        QVERIFY(showAndActivate(ui.view));
        QStringList buttons;  // the run button and what shares its row
        if (page == QLatin1String("playground")) {
            QMetaObject::invokeMethod(ui.root(), "openPlayground", Q_ARG(QVariant, QVariant()));
            QTRY_VERIFY(!ui.busy());
            QQuickItem* box = nullptr;
            QTRY_VERIFY((box = visibleChild(ui.stack(), QStringLiteral("playgroundEditor"))));
            box->property("editor").value<QQuickItem*>()->setProperty("text", QStringLiteral("geändert\n"));
            buttons = QStringList{"playgroundRunButton", "playgroundResetButton"};
        } else if (page == QLatin1String("code")) {
            showExercise(ui, QStringLiteral("code"));
            buttons = QStringList{"runButton", "checkButton"};
        } else {
            showExercise(ui, page);
            buttons = QStringList{"checkButton", "skipButton"};
        }
        QQuickItem* run = nullptr;
        QQuickItem* other = nullptr;
        QTRY_VERIFY((run = visibleChild(ui.stack(), buttons.at(0))) && (other = visibleChild(ui.stack(), buttons.at(1))));
        // Once laid out, the two no longer overlap.
        const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
        QTRY_VERIFY(!sceneRect(run).intersects(sceneRect(other)));
        const QStringList cut = cutShort(ui.stack());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
        ui.course.setSetting(QStringLiteral("schrift"), 1.0);
    }

    // The start screen's title stands in line with its content, on a phone
    // and in a wide desktop window.
    void startTitleInLineWithTheContent_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("phone") << 480;
        QTest::newRow("desktop") << 1100;
    }

    void startTitleInLineWithTheContent()
    {
        QFETCH(int, width);
        Ui ui(&document_, home_.path());
        ui.view.resize(width, 800);
        QVERIFY(showAndActivate(ui.view));
        QQuickItem* title = nullptr;
        QQuickItem* column = nullptr;
        QTRY_VERIFY((title = visibleChild(ui.stack(), QStringLiteral("pageTitle"))) &&
                    (column = visibleChild(ui.stack(), QStringLiteral("pageColumn"))));
        QTRY_COMPARE(column->width(), qMin(width - 32.0, 760.0));
        QTRY_COMPARE(title->mapToScene(QPointF()).x(), column->mapToScene(QPointF()).x());
    }

    // Program text grows with the chosen text size: the editor, the input
    // and the output of the free editor.
    void codeGrowsWithTheTextSize_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("pixels");
        QTest::newRow("Normal") << 1.0 << 14;
        QTest::newRow("Groß") << 1.2 << 17;
        QTest::newRow("Sehr groß") << 1.4 << 20;
    }

    void codeGrowsWithTheTextSize()
    {
        QFETCH(double, scale);
        QFETCH(int, pixels);
        Ui ui(&document_, home_.path());
        ui.course.setSetting(QStringLiteral("schrift"), scale);
        QVERIFY(showAndActivate(ui.view));
        QMetaObject::invokeMethod(ui.root(), "openPlayground", Q_ARG(QVariant, QVariant()));
        QTRY_VERIFY(!ui.busy());
        QQuickItem* box = nullptr;
        QTRY_VERIFY((box = visibleChild(ui.stack(), QStringLiteral("playgroundEditor"))));
        const auto sizeOf = [](QObject* item) { return item->property("font").value<QFont>().pixelSize(); };
        QCOMPARE(sizeOf(box->property("editor").value<QObject*>()), pixels);
        QCOMPARE(sizeOf(visibleChild(ui.stack(), QStringLiteral("programInput"))), pixels);
        QCOMPARE(sizeOf(ui.stack()->findChild<QObject*>(QStringLiteral("runOutput"))), pixels);
        ui.course.setSetting(QStringLiteral("schrift"), 1.0);
    }

    // A day of the history tells what was done that day and nothing else.
    void historyTellsWhatWasDone()
    {
        QTemporaryDir home;
        QDir().mkpath(home.path() + QStringLiteral("/config"));
        QFile file(home.path() + QStringLiteral("/config/fortschritt.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"verlauf": {"2026-12-13": {"karten": 12}, "2026-12-12": {"lektionen": 1, "karten": 1}}})");
        file.close();
        Ui ui(&document_, home.path());
        QVERIFY(showAndActivate(ui.view));
        QQuickItem* list = openPageAt(ui, "openHistory", QStringLiteral("historyList"));
        QVERIFY(list);
        QStringList shown;
        QTRY_VERIFY(visibleChild(list, QStringLiteral("dayCards")));
        const QList<QQuickItem*> rows = list->property("contentItem").value<QQuickItem*>()->childItems();
        QList<QQuickItem*> ordered(rows.begin(), rows.end());
        std::sort(ordered.begin(), ordered.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        for (QQuickItem* row : ordered) {
            if (!row->property("modelData").isValid())
                continue;  // not a day's row
            QStringList parts;
            for (const char* name : {"dayLessons", "dayCards"})
                if (QQuickItem* part = visibleChild(row, QLatin1String(name)))
                    parts << part->property("text").toString();
            shown << parts.join(QStringLiteral(", "));
        }
        QCOMPARE(shown, (QStringList{"12 Karten wiederholt", "1 Lektion abgeschlossen, 1 Karte wiederholt"}));
    }

    // The search field takes what is typed as soon as the page is open.
    void searchTakesTheKeysAtOnce()
    {
        Ui ui(&document_, home_.path());
        QVERIFY(showAndActivate(ui.view));
        QQuickItem* field = openPageAt(ui, "openSearch", QStringLiteral("searchField"));
        QVERIFY(field);
        QTRY_VERIFY(field->hasActiveFocus());
        typeText(ui.view, QStringLiteral("zeiger"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("zeiger"));
    }

    // Theme and text size chosen in the settings hold after a restart.
    void settingsOutliveARestart()
    {
        {
            Ui ui(&document_, home_.path());
            QVERIFY(showAndActivate(ui.view));
            QMetaObject::invokeMethod(ui.root(), "openSettings");
            QTRY_VERIFY(!ui.busy());
            click(ui.view, visibleChild(ui.stack(), QStringLiteral("theme_1")));
            click(ui.view, visibleChild(ui.stack(), QStringLiteral("fontSize_1")));
            QTRY_VERIFY(evaluate(ui.stack(), QStringLiteral("Theme.light")).toBool());
        }
        Ui ui(&document_, home_.path());
        QVERIFY(showAndActivate(ui.view));
        QVERIFY(evaluate(ui.stack(), QStringLiteral("Theme.light")).toBool());
        QCOMPARE(evaluate(ui.stack(), QStringLiteral("Theme.body")).toInt(), qRound(16 * 1.2));
        QCOMPARE(ui.course.settings().value(QStringLiteral("hell")).toBool(), true);
        // Back to the default for the other tests.
        ui.course.setSetting(QStringLiteral("hell"), false);
        ui.course.setSetting(QStringLiteral("schrift"), 1.0);
    }

private:
    QTemporaryDir home_;
    CourseDocument document_;
};

QTEST_MAIN(TestInterface)
#include "tst_interface.moc"
