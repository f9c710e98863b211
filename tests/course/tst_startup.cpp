// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The real quellbrett program, started offscreen from a copy of the stage
// with a course, a QML file and a home directory of the test's own.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/json.h"
#include "shell/userdirs.h"

namespace {

// Reads a named file from the QB_STARTUP_FIXTURES directory set at build time. qFatal ends the
// whole test run if the file is missing.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(QB_STARTUP_FIXTURES "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}


// The defaults (-1, CrashExit, no text) stay when the program failed to start or timed out.
struct Result {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString errors;
};

// Builds a temporary tree with bin, data, qml and home, and puts a copy of the built program in
// bin. Tests write data/kurs.json and qml/main.qml beside it. The QTemporaryDir removes the tree
// when the Stage is destroyed.
class Stage {
public:
    Stage()
    {
        // QB_STAGE names the built stage that holds bin/quellbrett.
        const QString stage = qEnvironmentVariable("QB_STAGE");
        QDir().mkpath(dir.filePath("bin"));
        QDir().mkpath(dir.filePath("data"));
        QDir().mkpath(dir.filePath("qml"));
        QDir().mkpath(home());
        // A copy, not a link: the program finds its data from its own real path.
        copied = QFile::copy(stage + "/bin/quellbrett", program());
    }

    QString program() const { return dir.filePath("bin/quellbrett"); }
    QString home() const { return dir.filePath("home"); }
    // The default place, which holds because start() removes XDG_CONFIG_HOME unless
    // extraEnvironment sets it again.
    QString progressPath() const { return home() + "/.config/quellbrett/fortschritt.json"; }

    void write(const QString& relative, const QByteArray& bytes) const
    {
        // Creates parent folders first, so nested paths like home/.config/quellbrett work.
        QDir().mkpath(QFileInfo(dir.filePath(relative)).absolutePath());
        QFile file(dir.filePath(relative));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    void start(QProcess& process, const QString& program = QString()) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both XDG variables are removed before the extras are applied, so a test can set
        // XDG_CONFIG_HOME again through extraEnvironment.
        env.remove("XDG_CONFIG_HOME");
        env.remove("XDG_CACHE_HOME");
        for (auto it = extraEnvironment.cbegin(); it != extraEnvironment.cend(); ++it)
            env.insert(it.key(), it.value());
        // HOME is set after the extras, so the program always uses the stage's home.
        env.insert("HOME", home());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", dir.path());
        // Removed so messages keep their default form, which the tests search for.
        env.remove("QT_MESSAGE_PATTERN");
        process.setProcessEnvironment(env);
        // An empty program means the stage's own copy. startedThroughALink passes a link instead.
        process.start(program.isEmpty() ? this->program() : program, {});
    }

    // Starts the program with an interface that switches the language to "en"
    // (one save) and then stays open; true once the change is made.
    bool startLingering(QProcess& process) const
    {
        // The interface sets the language, logs the marker "geaendert", and quits on its own after
        // 120000 ms unless it is killed first.
        write("qml/main.qml", "import QtQuick\nItem {\n"
                              " Component.onCompleted: { course.language = 'en'; console.log('geaendert') }\n"
                              " Timer { interval: 120000; running: true; onTriggered: Qt.quit() }\n}\n");
        // Merged channels let readAll() see console output, which goes to stderr.
        process.setProcessChannelMode(QProcess::MergedChannels);
        start(process);
        QByteArray output;
        // A single 60 s deadline covers all reads, not each read separately.
        QDeadlineTimer deadline(60000);
        // waitForReadyRead returns false on timeout or when the process ends, and the helper then
        // reports false.
        while (process.waitForReadyRead(int(deadline.remainingTime()))) {
            output += process.readAll();
            // Output is gathered because the marker may arrive split across reads.
            if (output.contains("geaendert"))
                return true;
        }
        return false;
    }

    Result run(const QString& program = QString()) const
    {
        QProcess process;
        start(process, program);
        Result result;
        // On a failed start or after 60 s, the program is killed and the default Result is
        // returned, with exit code -1 and CrashExit.
        if (!process.waitForStarted() || !process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exitCode = process.exitCode();
        result.status = process.exitStatus();
        // console.log output and the program's messages arrive on stderr, which is what the tests
        // search.
        result.errors = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

    QTemporaryDir dir;
    bool copied = false;
    // Extra variables for the child process, applied after the XDG variables are removed.
    QMap<QString, QString> extraEnvironment;
};

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void drivesTheCourseThroughQml();
    void courseFailuresEndTheStart_data();
    void courseFailuresEndTheStart();
    void qmlErrorsEndTheStart();
    void damagedProgressIsKeptAside_data();
    void damagedProgressIsKeptAside();
    void secondInstanceRunsWithoutSaving();
    void terminationFinishesTheSave();
    void bannerOverTheInterface_data();
    void bannerOverTheInterface();
    void startedThroughALink();
    void userDirsFollowXdg_data();
    void userDirsFollowXdg();
    void progressFileFoundAtStart_data();
    void progressFileFoundAtStart();
};

void StartupTest::initTestCase()
{
    // Points this test process's own HOME below the temp folder, so in-process code does not
    // resolve to the user's real home.
    qputenv("HOME", QFile::encodeName(QDir::tempPath() + "/quellbrett-test-no-home"));
    // Every test needs the built program, so all of them are skipped without it.
    if (!QFile::exists(qEnvironmentVariable("QB_STAGE") + "/bin/quellbrett"))
        QSKIP("quellbrett has not been built into the stage");
}

void StartupTest::drivesTheCourseThroughQml()
{
    Stage stage;
    QVERIFY(stage.copied);
    stage.write("data/kurs.json", fixture("kurs.json"));
    stage.write("qml/main.qml", fixture("driver.qml"));
    const Result result = stage.run();
    QCOMPARE(result.status, QProcess::NormalExit);
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    // driver.qml logs one line per step, and each expected line must appear in stderr.
    for (const char* line : {"titel=Testkurs level=0 einstufung=true", "kapitel=1 lektion=Erste", "weiter=l1",
                             "art=mc optionen=2", "antwort=true richtig=true", "vorlage=int main() { return 0; }",
                             "pruefen=false", "fertig=true gelesen=1/1", "sprache=en signale=true",
                             "lauf=function bild=true"})
        QVERIFY2(result.errors.contains(QLatin1String(line)), qPrintable(QString("missing \"%1\" in:\n%2").arg(line, result.errors)));

    const QVariantMap saved = readJsonFile(stage.progressPath()).toMap();
    QCOMPARE(saved.value("sprache"), QVariant("en"));
    QCOMPARE(saved.value("letzte"), QVariant("l1"));
    const QVariantMap record = saved.value("lektionen").toMap().value("l1").toMap();
    QCOMPARE(record.value("stand"), QVariant("fertig"));
    // The program's run of l1 is recorded as 1 right of 2.
    QCOMPARE(record.value("richtig"), QVariant(1.0));
    QCOMPARE(record.value("gesamt"), QVariant(2.0));
    // Kept code is stored under lesson id slash exercise index.
    QCOMPARE(saved.value("loesungen").toMap().value("l1/1"), QVariant("int main() { return 0; }"));
    QVERIFY(saved.value("begriffe").toMap().contains("wert"));
    // No file with the ".neu" suffix is left beside the progress file.
    QVERIFY(!QFile::exists(stage.progressPath() + ".neu"));
}

void StartupTest::courseFailuresEndTheStart_data()
{
    QTest::addColumn<QByteArray>("course");  // "-" for no course file at all
    QTest::addColumn<QString>("message");
    // A message that begins with "/" gets the stage path put in front of it below.
    QTest::newRow("missing") << QByteArray("-") << QString::fromUtf8("/data/kurs.json l\xc3\xa4sst sich nicht \xc3\xb6" "ffnen");
    // An empty message means only the prefix "Kurs nicht lesbar: " is checked.
    QTest::newRow("not json") << QByteArray("{\"kapitel\": [") << QString();
    QTest::newRow("empty file") << QByteArray("") << QString();
    QTest::newRow("no chapters") << QByteArray("{\"titel\": \"x\", \"kapitel\": []}") << QString("Der Kurs ist leer.");
    QTest::newRow("chapters of the wrong type") << QByteArray("{\"kapitel\": \"viele\"}") << QString("Der Kurs ist leer.");
}

void StartupTest::courseFailuresEndTheStart()
{
    QFETCH(QByteArray, course);
    QFETCH(QString, message);
    Stage stage;
    QVERIFY(stage.copied);
    if (course != "-")
        stage.write("data/kurs.json", course);
    stage.write("qml/main.qml", fixture("driver.qml"));
    const Result result = stage.run();
    QCOMPARE(result.status, QProcess::NormalExit);
    // Every course failure ends with exit code 1 and a normal exit, not a crash.
    QCOMPARE(result.exitCode, 1);
    if (message.startsWith('/'))
        message.prepend(stage.dir.path());  // the path as the program formed it
    QVERIFY2(result.errors.contains("Kurs nicht lesbar: " + message), qPrintable(result.errors));
    QVERIFY(!result.errors.contains("titel="));  // no QML was loaded
    // No ".config" folder appears, so nothing was saved.
    QVERIFY(!QFileInfo::exists(stage.home() + "/.config"));
}

void StartupTest::qmlErrorsEndTheStart()
{
    Stage stage;
    QVERIFY(stage.copied);
    stage.write("data/kurs.json", fixture("kurs.json"));
    // Two unknown imports, each of which must be reported.
    stage.write("qml/main.qml", "import QtQuick\nimport NichtDa 1.0\nimport AuchNicht 1.0\nItem {}\n");
    stage.write("home/.config/quellbrett/fortschritt.json", "{\"level\": 2}");
    const Result result = stage.run();
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 1);
    // Only lines that start with "QML: " are counted as QML errors.
    const QStringList lines = result.errors.split('\n').filter(QRegularExpression("^QML: "));
    QVERIFY2(lines.size() >= 2, qPrintable(result.errors));
    QVERIFY(lines.filter("NichtDa").size() >= 1);
    QVERIFY(lines.filter("AuchNicht").size() >= 1);
    QFile progress(stage.progressPath());
    QVERIFY(progress.open(QIODevice::ReadOnly));
    QCOMPARE(progress.readAll(), QByteArray("{\"level\": 2}"));  // read, not written

    // main.qml is written and then removed, so the qml folder exists but holds no main.qml.
    stage.write("qml/main.qml", "");
    QFile::remove(stage.dir.filePath("qml/main.qml"));
    const Result missing = stage.run();
    QCOMPARE(missing.exitCode, 1);
    QVERIFY2(missing.errors.contains("QML: "), qPrintable(missing.errors));
}

void StartupTest::damagedProgressIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("progress");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("truncated") << QByteArray("{\"level\": 3, \"lektionen\": {\"l1\": {\"st") << true;
    // The explicit length of 10 keeps the embedded zero byte.
    QTest::newRow("not json") << QByteArray("\xff\xfe\x00garbage", 10) << true;
    // Wrong types still parse as JSON, so the file is not set aside and no notice is shown.
    QTest::newRow("wrong types") << QByteArray("{\"level\": \"hoch\", \"lektionen\": [1], \"sprache\": 5, \"begriffe\": \"x\", \"loesungen\": 3}") << false;
}

void StartupTest::damagedProgressIsKeptAside()
{
    QFETCH(QByteArray, progress);
    QFETCH(bool, damaged);
    Stage stage;
    QVERIFY(stage.copied);
    stage.write("data/kurs.json", fixture("kurs.json"));
    stage.write("qml/main.qml", fixture("driver.qml"));
    stage.write("home/.config/quellbrett/fortschritt.json", progress);
    const Result result = stage.run();
    QCOMPARE(result.status, QProcess::NormalExit);
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    // Both damaged and wrong-typed progress start like a fresh learner, at level 0.
    QVERIFY(result.errors.contains("titel=Testkurs level=0 einstufung=true"));
    QVERIFY(result.errors.contains("fertig=true gelesen=1/1"));
    const QVariantMap saved = readJsonFile(stage.progressPath()).toMap();
    QCOMPARE(saved.value("lektionen").toMap().value("l1").toMap().value("stand"), QVariant("fertig"));
    // A file that would not parse is kept aside, unchanged, and the learner is told where.
    const QString aside = stage.progressPath() + ".kaputt-" + QDate::currentDate().toString(Qt::ISODate);
    QFile kept(aside);
    QCOMPARE(kept.exists(), damaged);
    // When the file is not damaged, "hinweis" is empty, and the line continues straight after it.
    QVERIFY(result.errors.contains("speichert=true fehler= hinweis=" + QString(damaged ? "Deine Fortschrittsdatei war" : "")));
    if (damaged) {
        QVERIFY2(result.errors.contains(aside), qPrintable(result.errors));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The set-aside copy matches the damaged bytes exactly.
        QCOMPARE(kept.readAll(), progress);
    }
}

void StartupTest::secondInstanceRunsWithoutSaving()
{
    Stage stage;
    QVERIFY(stage.copied);
    stage.write("data/kurs.json", fixture("kurs.json"));
    stage.write("home/.config/quellbrett/fortschritt.json", "{\"level\": 2}");
    QProcess first;
    // The first instance saves "sprache" once and keeps running.
    QVERIFY(stage.startLingering(first));

    // The first instance has already loaded its interface, so only the second one runs driver.qml.
    stage.write("qml/main.qml", fixture("driver.qml"));
    const Result second = stage.run();
    QVERIFY2(second.exitCode == 0, qPrintable(second.errors));
    QVERIFY2(second.errors.contains("speichert=false fehler= hinweis=quellbrett l\u00e4uft schon"), qPrintable(second.errors));
    // The file holds exactly the first instance's save. Nothing from the second instance's
    // finished lesson reaches it.
    QCOMPARE(readJsonFile(stage.progressPath()), QVariant(QVariantMap{{"level", 2.0}, {"sprache", "en"}}));

    // A writer that was killed leaves its lock behind; the next start takes it over.
    first.kill();
    QVERIFY(first.waitForFinished());
    const Result third = stage.run();
    // The newline or carriage return right after "hinweis=" proves the notice is empty, whichever
    // line ending is used.
    QVERIFY2(third.errors.contains("speichert=true fehler= hinweis=\n") || third.errors.contains("speichert=true fehler= hinweis=\r"),
             qPrintable(third.errors));
    // The third run saved its finished lesson, so it took over the lock.
    QCOMPARE(readJsonFile(stage.progressPath()).toMap().value("lektionen").toMap().value("l1").toMap().value("stand"),
             QVariant("fertig"));
}

void StartupTest::terminationFinishesTheSave()
{
    // A large document is saved in the background; SIGTERM right after the
    // change ends the program the ordinary way, and the save still lands.
    Stage stage;
    QVERIFY(stage.copied);
    stage.write("data/kurs.json", fixture("kurs.json"));
    // "notiz" holds 3 << 20 = 3145728 'n' characters, which makes the document large.
    stage.write("home/.config/quellbrett/fortschritt.json", "{\"notiz\": \"" + QByteArray(3 << 20, 'n') + "\"}");
    QProcess app;
    QVERIFY(stage.startLingering(app));
    // terminate() sends SIGTERM on Unix-like systems.
    app.terminate();
    QVERIFY(app.waitForFinished(60000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    const QVariantMap saved = readJsonFile(stage.progressPath()).toMap();
    QCOMPARE(saved.value("sprache"), QVariant("en"));
    // The full "notiz" length comes back, so the whole document was written.
    QCOMPARE(saved.value("notiz").toString().size(), 3 << 20);
}

void StartupTest::bannerOverTheInterface_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("damaged file: a notice until dismissed")
        << "damaged" << QStringList{"banner=true title=Hinweis zu deinem Fortschritt", "fortschritt.json.kaputt-",
                                    "knopf=Verstanden", "danach=false hoehe=0"};
    QTest::newRow("failed save: the reason and Nochmal")
        << "missing folder" << QStringList{"banner=true title=Fortschritt nicht gespeichert", "der Ordner fehlt",
                                           "knopf=Nochmal", "danach=true"};
}

void StartupTest::bannerOverTheInterface()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, expected);
    Stage stage;
    QVERIFY(stage.copied);
    stage.write("data/kurs.json", fixture("kurs.json"));
    // The real interface, loaded by a wrapper that reads and presses the banner.
    const QDir real(qEnvironmentVariable("QB_STAGE") + "/qml");
    for (const QString& name : real.entryList(QDir::Files))
        QVERIFY(QFile::copy(real.filePath(name), stage.dir.filePath("qml/" + (name == "main.qml" ? "Echt.qml" : name))));
    // The wrapper waits 50 ms and then sets the language, which asks for a save. It finds the
    // banner items by objectName through a recursive walk of the children, logs them, presses
    // whichever button is visible, logs again and quits.
    stage.write("qml/main.qml", R"(import QtQuick
Item {
    width: 480; height: 854
    Loader { id: ui; anchors.fill: parent; source: "Echt.qml" }
    function find(item, name) {
        if (!item) return null
        if (item.objectName === name) return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = find(item.children[i], name)
            if (found) return found
        }
        return null
    }
    Timer {
        interval: 50; running: true
        onTriggered: {
            course.language = "en"
            var banner = find(ui.item, "storageBanner")
            console.log("banner=" + banner.visible + " title=" + find(banner, "storageTitle").text)
            console.log("text=" + find(banner, "storageText").text)
            var button = find(banner, "storageDismiss").visible ? find(banner, "storageDismiss") : find(banner, "storageRetry")
            console.log("knopf=" + button.text)
            button.clicked()
            console.log("danach=" + banner.visible + " hoehe=" + banner.height)
            Qt.quit()
        }
    }
})");
    if (setup == "damaged") {
        // A truncated JSON file causes the damaged-file notice.
        stage.write("home/.config/quellbrett/fortschritt.json", "{\"level\": ");
    } else {
        QVERIFY(QDir().mkpath(stage.home() + "/.config/quellbrett"));
        // The progress path is a link into a "fehlt" folder that does not exist, so every save
        // fails.
        QVERIFY(QFile::link(stage.dir.filePath("fehlt/fortschritt.json"), stage.progressPath()));
    }
    const Result result = stage.run();
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    for (const QString& line : expected)
        QVERIFY2(result.errors.contains(line), qPrintable(QString("missing \"%1\" in:\n%2").arg(line, result.errors)));
}

void StartupTest::startedThroughALink()
{
    Stage stage;
    QVERIFY(stage.copied);
    stage.write("data/kurs.json", fixture("kurs.json"));
    stage.write("qml/main.qml", "import QtQuick\nItem { Component.onCompleted: { console.log('titel=' + course.courseTitle); Qt.quit() } }\n");
    QTemporaryDir elsewhere;
    QDir().mkpath(elsewhere.filePath("bin"));
    // The link sits in a folder with no data or qml. The logged title shows the course was still
    // found.
    QVERIFY(QFile::link(stage.program(), elsewhere.filePath("bin/quellbrett")));
    const Result result = stage.run(elsewhere.filePath("bin/quellbrett"));
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    QVERIFY(result.errors.contains("titel=Testkurs"));
}

void StartupTest::userDirsFollowXdg_data()
{
    // Paths below a temporary home H; "-" for a variable that is not set.
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("cacheHome");
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QStringList>("existing");  // progress files already there
    QTest::addColumn<QString>("progress");
    QTest::addColumn<QString>("cache");
    // The part of the path shared by most rows.
    const QString file = "/quellbrett/fortschritt.json";
    QTest::newRow("no XDG variables") << "-" << "-" << "quellbrett" << QStringList() << "H/.config" + file
                                      << "H/.cache/quellbrett";
    QTest::newRow("both set") << "H/xdg-config" << "H/xdg-cache" << "quellbrett" << QStringList()
                              << "H/xdg-config" + file << "H/xdg-cache/quellbrett";
    QTest::newRow("empty means unset") << "" << "" << "quellbrett" << QStringList() << "H/.config" + file
                                       << "H/.cache/quellbrett";
    QTest::newRow("relative paths are ignored") << "xdg-config" << "xdg-cache" << "quellbrett" << QStringList()
                                                << "H/.config" + file << "H/.cache/quellbrett";
    // A trailing slash gives the same path as the default.
    QTest::newRow("trailing slash") << "H/.config/" << "H/.cache/" << "quellbrett" << QStringList()
                                    << "H/.config" + file << "H/.cache/quellbrett";
    // The app name picks the config folder, but the cache folder stays "quellbrett".
    QTest::newRow("the program's name names the folder, not the cache")
        << "-" << "-" << "qb-probe" << QStringList() << "H/.config/qb-probe/fortschritt.json" << "H/.cache/quellbrett";
    QTest::newRow("no name") << "-" << "-" << "" << QStringList() << "H/.config" + file << "H/.cache/quellbrett";
    // An existing file in ~/.config is kept in use even when XDG_CONFIG_HOME is set.
    QTest::newRow("an older file in ~/.config stays in use")
        << "H/xdg-config" << "-" << "quellbrett" << QStringList{"H/.config" + file} << "H/.config" + file
        << "H/.cache/quellbrett";
    QTest::newRow("a file in the XDG place wins")
        << "H/xdg-config" << "-" << "quellbrett" << QStringList{"H/.config" + file, "H/xdg-config" + file}
        << "H/xdg-config" + file << "H/.cache/quellbrett";
}

void StartupTest::userDirsFollowXdg()
{
    QFETCH(QString, configHome);
    QFETCH(QString, cacheHome);
    QFETCH(QString, appName);
    QFETCH(QStringList, existing);
    QFETCH(QString, progress);
    QFETCH(QString, cache);
    QTemporaryDir home;
    // Replaces only the leading "H" with the temporary home, so "H/.config" becomes
    // "<tmp>/.config". Other paths, like the relative rows, are returned unchanged.
    const auto inHome = [&](QString path) { return path.startsWith("H/") ? path.replace(0, 1, home.path()) : path; };
    for (const QString& path : existing) {
        QVERIFY(QDir().mkpath(QFileInfo(inHome(path)).absolutePath()));
        QFile file(inHome(path));
        // Opening for writing creates an empty file, which is enough to count as existing.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // An empty environment, not the system one, so userDirs sees only HOME and the chosen XDG
    // variables.
    QProcessEnvironment env;
    env.insert("HOME", home.path());
    if (configHome != "-")
        env.insert("XDG_CONFIG_HOME", inHome(configHome));
    if (cacheHome != "-")
        env.insert("XDG_CACHE_HOME", inHome(cacheHome));
    const UserDirs dirs = userDirs(env, appName);
    QCOMPARE(dirs.progressFile, inHome(progress));
    QCOMPARE(dirs.runCache, inHome(cache));
}

void StartupTest::progressFileFoundAtStart_data()
{
    QTest::addColumn<bool>("older");  // a progress file in ~/.config from before
    QTest::addColumn<QString>("expected");
    QTest::newRow("XDG_CONFIG_HOME is used") << false << "xdg/quellbrett/fortschritt.json";
    QTest::newRow("an older file stays where it is") << true << "home/.config/quellbrett/fortschritt.json";
}

// The program itself finds the progress file at start, and saves there.
void StartupTest::progressFileFoundAtStart()
{
    QFETCH(bool, older);
    QFETCH(QString, expected);
    Stage stage;
    QVERIFY(stage.copied);
    // XDG_CONFIG_HOME is set through extraEnvironment, which start() applies after removing it.
    stage.extraEnvironment.insert("XDG_CONFIG_HOME", stage.dir.filePath("xdg"));
    stage.write("data/kurs.json", fixture("kurs.json"));
    stage.write("qml/main.qml", "import QtQuick\nItem { Component.onCompleted: { console.log('level=' + course.level);"
                                " course.language = 'en'; Qt.quit() } }\n");
    if (older)
        stage.write("home/.config/quellbrett/fortschritt.json", "{\"level\": 3}");
    const Result result = stage.run();
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    // "level=3" shows that the older file in ~/.config was read.
    QVERIFY2(result.errors.contains(older ? "level=3" : "level=0"), qPrintable(result.errors));
    QCOMPARE(readJsonFile(stage.dir.filePath(expected)).toMap().value("sprache"), QVariant("en"));
    // The XDG file is created only when no older file exists.
    QCOMPARE(QFile::exists(stage.dir.filePath("xdg/quellbrett/fortschritt.json")), !older);
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
