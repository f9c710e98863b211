// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Images in course texts: only from the course's own folder or embedded; a
// shared course cannot make the app fetch from the network or read other files.
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/courseimage.h"
#include "ui/markdowntext.h"

namespace {

// A 1x1 PNG.
const QByteArray kPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");

// True only if the file opened and all bytes were written.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

class TestCourseImages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void urls_data();
    void urls();
    void shownTextFetchesNothing();

private:
    QTemporaryDir dir_;
    // The course folder, set in initTestCase() and used by every test function.
    QString course_;
};

// Puts a picture inside the course folder and another one just outside it. A symbolic link inside
// the course points to the outside picture, so an image source can name a path within the course
// that leads out of it.
void TestCourseImages::initTestCase() {
    QVERIFY(dir_.isValid());
    course_ = dir_.path() + QStringLiteral("/kurs");
    QVERIFY(QDir().mkpath(course_ + QStringLiteral("/bilder")));
    QVERIFY(writeFile(course_ + QStringLiteral("/bilder/welle.png"), kPng));
    QVERIFY(writeFile(dir_.path() + QStringLiteral("/geheim.png"), kPng));
    QVERIFY(QFile::link(dir_.path() + QStringLiteral("/geheim.png"), course_ + QStringLiteral("/bilder/link.png")));
}

void TestCourseImages::urls_data() {
    QTest::addColumn<QString>("source");
    // A data: URL is expected unchanged. Any other non-empty entry becomes a file URL below the
    // course folder.
    QTest::addColumn<QString>("url");  // relative to the course folder; "" refused
    QTest::newRow("in the course folder") << "bilder/welle.png" << "bilder/welle.png";
    QTest::newRow("with a harmless ..") << "bilder/../bilder/welle.png" << "bilder/welle.png";
    QTest::newRow("out with ..") << "../geheim.png" << "";
    QTest::newRow("out with .. further down") << "bilder/../../geheim.png" << "";
    QTest::newRow("a link inside that points outside") << "bilder/link.png" << "";
    QTest::newRow("missing file") << "bilder/fehlt.png" << "";
    QTest::newRow("the folder itself") << "bilder" << "";
    QTest::newRow("web") << "http://127.0.0.1:9/x.png" << "";
    QTest::newRow("web, secure") << "https://example.org/x.png" << "";
    QTest::newRow("file URL") << "file:///etc/hostname" << "";
    QTest::newRow("file URL into the course") << "file://" + course_ + "/bilder/welle.png" << "";
    QTest::newRow("absolute path") << "/etc/hostname" << "";
    QTest::newRow("resource") << "qrc:/x.png" << "";
    QTest::newRow("embedded") << "data:image/png;base64,AAAA" << "data:image/png;base64,AAAA";
    QTest::newRow("embedded, not an image") << "data:text/html,<b>x</b>" << "";
}

void TestCourseImages::urls() {
    QFETCH(QString, source);
    QFETCH(QString, url);
    // The expected URL is built from the canonical course path, so a temporary folder reached
    // through a symbolic link still compares equal. For "bilder/../bilder/welle.png" it is the
    // file URL of the canonical course folder plus "/bilder/welle.png".
    QString expected = url;
    if (!url.isEmpty() && !url.startsWith(QLatin1String("data:")))
        expected = QUrl::fromLocalFile(QDir(course_).canonicalPath() + QLatin1Char('/') + url).toString();
    QCOMPARE(courseImageUrl(source, course_), expected);
    // Without a course folder only embedded images remain.
    QCOMPARE(courseImageUrl(source, QString()), url.startsWith(QLatin1String("data:")) ? url : QString());
}

void TestCourseImages::shownTextFetchesNothing() {
    // The server listens on a free local port, and any connection to it means the network image
    // was fetched.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // Four images: one from the network, one through a file URL, one that leaves the course with
    // "..", and one allowed from the course.
    const QString markdown = QStringLiteral(
        "Vorher ![Netz](http://127.0.0.1:%1/bild.png) und ![Datei](file://%2/geheim.png) "
        "und ![Raus](../geheim.png) und ![Welle](bilder/welle.png) nachher.")
                                 .arg(server.serverPort()).arg(dir_.path());
    const QString html = MarkdownText(course_).toHtml(markdown, 16);
    QVERIFY2(!html.contains(QLatin1String("127.0.0.1")) && !html.contains(QLatin1String("geheim")), qPrintable(html));
    // Refused images stay in the HTML only as their bracketed alt text.
    QVERIFY(html.contains(QLatin1String("[Netz]")) && html.contains(QLatin1String("[Raus]")));
    QVERIFY(html.contains(QUrl::fromLocalFile(QDir(course_).canonicalPath() + QStringLiteral("/bilder/welle.png")).toString()));

    // Shown as the interface shows course texts; the qml folder is elsewhere.
    QQuickView view;
    view.rootContext()->setContextProperty(QStringLiteral("shownHtml"), html);
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nText { width: 400; textFormat: Text.RichText; text: shownHtml }\n",
                      QUrl::fromLocalFile(dir_.path() + QStringLiteral("/qml/Probe.qml")));
    QScopedPointer<QObject> text(component.create(view.rootContext()));
    QVERIFY2(text, qPrintable(component.errorString()));
    // Gives any image load time to start. The checks then require that no connection arrived and
    // that none arrives in another 200 ms.
    QTest::qWait(500);
    QVERIFY(!server.hasPendingConnections());
    QVERIFY(!server.waitForNewConnection(200));
}

QTEST_MAIN(TestCourseImages)
#include "tst_courseimages.moc"
