// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The Course meta-object as the QML interface sees it: property and method
// names, types, argument names, order and notify signals.
#include <QMetaMethod>
#include <QMetaProperty>
#include <QtTest>

#include "course/course.h"

// The two tests compare Course's meta-object with fixed tables, so adding, renaming, retyping or
// reordering a member QML sees makes them fail.
class InterfaceTest : public QObject {
    Q_OBJECT
private slots:
    void properties();
    void methodsInOrder();
};

void InterfaceTest::properties()
{
    // A null notify means the property must be constant.
    struct Row { const char* name; const char* type; const char* notify; };
    const Row rows[] = {
        {"level", "int", "changed"}, {"needsPlacement", "bool", "changed"}, {"stats", "QVariantMap", "changed"},
        {"weakTopics", "QStringList", "changed"}, {"weakTopicLessons", "QVariantList", "changed"},
        {"language", "QString", "changed"},
        {"languages", "QStringList", "changed"}, {"courseTitle", "QString", "changed"},
        {"courseSubtitle", "QString", "changed"}, {"canRun", "bool", "changed"},
        {"cardStats", "QVariantMap", "cardChanged"}, {"card", "QVariantMap", "cardChanged"},
        {"cardsDone", "bool", "cardChanged"}, {"placementQuestion", "QVariantMap", "placementChanged"},
        {"placementDone", "bool", "placementChanged"}, {"placementResult", "QVariantMap", "placementChanged"},
        {"lesson", "QVariantMap", "lessonChanged"}, {"exercise", "QVariantMap", "lessonChanged"},
        {"running", "bool", "runChanged"}, {"output", "QString", "runChanged"}, {"error", "QString", "runChanged"},
        {"errorLine", "int", "runChanged"}, {"plotRevision", "int", "runChanged"}, {"hasPlot", "bool", "runChanged"},
        {"seconds", "double", "runChanged"}, {"storage", "ProgressStore*", nullptr},
        {"settings", "QVariantMap", "settingsChanged"}, {"history", "QVariantMap", "changed"},
        {"compileSeconds", "double", "runChanged"},
        {"errorDetail", "QString", "runChanged"}, {"hints", "QString", "runChanged"},
        {"runNote", "QString", "runChanged"}, {"runLanguage", "QString", "runChanged"},
    };
    const QMetaObject& meta = Course::staticMetaObject;
    QCOMPARE(QByteArray(meta.className()), QByteArray("Course"));
    // The offset skips properties inherited from QObject, such as objectName; the count keeps
    // Course from gaining properties the table lacks.
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), int(std::size(rows)));
    for (int i = 0; i < int(std::size(rows)); ++i) {
        // Rows follow declaration order, so the table also pins the order.
        const QMetaProperty p = meta.property(meta.propertyOffset() + i);
        QCOMPARE(QByteArray(p.name()), QByteArray(rows[i].name));
        QCOMPARE(QByteArray(p.typeName()), QByteArray(rows[i].type));
        QCOMPARE(p.isConstant(), !rows[i].notify);
        if (rows[i].notify)
            QCOMPARE(p.notifySignal().name(), QByteArray(rows[i].notify));
        // language is the only writable property; all the others are read from QML only.
        QCOMPARE(p.isWritable(), QByteArray(p.name()) == "language");
        QVERIFY(p.isReadable() && p.isDesignable() && p.isScriptable() && p.isStored());
    }
}

void InterfaceTest::methodsInOrder()
{
    // Each row gives a method's signature, its parameter names joined by commas, its return type
    // and its kind.
    struct Row { const char* signature; const char* arguments; const char* returns; QMetaMethod::MethodType type; };
    const auto S = QMetaMethod::Signal;
    const auto M = QMetaMethod::Method;
    // The meta-object lists signals first, then the slot, then the invokable methods. The three
    // runCode rows are the forms moc lists when trailing arguments can be left out.
    const Row rows[] = {
        {"changed()", "", "void", S}, {"placementChanged()", "", "void", S}, {"lessonChanged()", "", "void", S},
        {"runChanged()", "", "void", S}, {"cardChanged()", "", "void", S}, {"settingsChanged()", "", "void", S},
        {"onRunFinished()", "", "void", QMetaMethod::Slot},
        {"chapters()", "", "QVariantList", M}, {"plan()", "", "QVariantList", M}, {"nextLesson()", "", "QVariantMap", M},
        {"placementReview()", "", "QVariantList", M}, {"startPlacement()", "", "void", M},
        {"answerPlacement(int)", "chosen", "void", M}, {"startLesson(QString)", "lessonId", "void", M},
        {"toExercises()", "", "void", M}, {"nextExercise()", "", "void", M}, {"showSolution()", "", "void", M},
        {"retryExercise()", "", "void", M}, {"answerChoice(int)", "chosen", "bool", M},
        {"answerText(QString)", "text", "bool", M}, {"answerBlanks(QVariantList)", "values", "bool", M},
        {"answerParsons(QVariantList)", "lines", "bool", M}, {"answerNumber(double)", "value", "bool", M},
        {"runCode(QString,int,QString,QString)", "code,seconds,language,input", "void", M},
        {"runCode(QString,int,QString)", "code,seconds,language", "void", M},
        {"runCode(QString,int)", "code,seconds", "void", M}, {"canRunLanguage(QString)", "language", "bool", M},
        {"stopRun()", "", "void", M}, {"checkRun()", "", "bool", M}, {"keepCode(QString)", "text", "void", M},
        {"startCards()", "", "void", M}, {"answerCard(int)", "chosen", "bool", M},
        {"answerCardNumber(double)", "value", "bool", M}, {"nextCard()", "", "void", M},
        {"resumeLesson(QString)", "lessonId", "void", M}, {"toSkipped()", "", "void", M},
        {"keepDraft(QVariant)", "value", "void", M}, {"playground()", "", "QVariantMap", M},
        {"keepProgram(QString,QString)", "language,code", "void", M},
        {"setSetting(QString,QVariant)", "key,value", "bool", M}, {"resetProgress()", "", "QVariantMap", M},
        {"search(QString)", "query", "QVariantList", M},
    };
    const QMetaObject& meta = Course::staticMetaObject;
    QCOMPARE(meta.methodCount() - meta.methodOffset(), int(std::size(rows)));
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const QMetaMethod m = meta.method(meta.methodOffset() + i);
        QCOMPARE(m.methodSignature(), QByteArray(rows[i].signature));
        // Parameter names are checked too, not only types, so renaming an argument also fails the
        // test.
        QCOMPARE(m.parameterNames().join(','), QByteArray(rows[i].arguments));
        QCOMPARE(QByteArray(m.typeName()), QByteArray(rows[i].returns));
        QCOMPARE(m.methodType(), rows[i].type);
        // Only the slot is private; every signal and method must be public.
        QCOMPARE(m.access(), m.methodType() == QMetaMethod::Slot ? QMetaMethod::Private : QMetaMethod::Public);
    }
}

// Generates main for a test that needs no GUI application.
QTEST_GUILESS_MAIN(InterfaceTest)
#include "tst_interface.moc"
