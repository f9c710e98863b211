// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The course document, the progress document and the review schedule of terms.
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "course/cardreview.h"
#include "course/progressstore.h"
#include "course/termschedule.h"
#include "fixture.h"
#include "shell/variants.h"

// Qt Test runs each private slot below as one test, and a slot with a _data partner runs once for
// each row that partner adds; QFETCH in the slot reads the current row's columns.
class DocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void loadFailures_data();
    void loadFailures();
    void wrongTypesReadAsEmpty();
    void languagesAndLocalizedText_data();
    void languagesAndLocalizedText();
    void lessonLookup();
    void highestChapterLevel_data();
    void highestChapterLevel();
    void progressLoadsWhatItCan_data();
    void progressLoadsWhatItCan();
    void progressSaveKeepsUnknownMembers();
    void damagedProgressIsKeptAside_data();
    void damagedProgressIsKeptAside();
    void invalidUtf8IsCopiedAside();
    void unreadableProgressIsNeverReplaced_data();
    void unreadableProgressIsNeverReplaced();
    void failedSavesAreReported_data();
    void failedSavesAreReported();
    void secondInstanceDoesNotSave();
    void symlinkedProgressIsWrittenThrough_data();
    void symlinkedProgressIsWrittenThrough();
    void progressIsPrivate_data();
    void progressIsPrivate();
    void countersSaturate_data();
    void countersSaturate();
    void termScheduleSequence();
    void termScheduleWrongAndLimits();
    void dueTermsUpToNow();
    void renamedTermsKeepTheirSchedule();
};

// Each row gives course bytes and the load error expected for them. An empty expected error means
// only that some message must be set, since the text for unparseable JSON is not pinned down. The
// last row shows that a top-level list counts as an empty course, even when its first item holds a
// list of chapters.
void DocumentsTest::loadFailures_data()
{
    QTest::addColumn<QByteArray>("course");
    QTest::addColumn<QString>("error");
    QTest::newRow("not json") << QByteArray("{\"kapitel\": [") << QString();
    QTest::newRow("no kapitel") << QByteArray("{\"titel\": \"x\"}") << QString("Der Kurs ist leer.");
    QTest::newRow("empty kapitel") << QByteArray("{\"kapitel\": []}") << QString("Der Kurs ist leer.");
    QTest::newRow("kapitel not a list") << QByteArray("{\"kapitel\": {\"a\": 1}}") << QString("Der Kurs ist leer.");
    QTest::newRow("top-level list") << QByteArray("[{\"kapitel\": [{}]}]") << QString("Der Kurs ist leer.");
}

// Two failures are checked: the row's bytes loaded through the fixture, and a direct load of a
// path in the fixture's home that is never written.
void DocumentsTest::loadFailures()
{
    QFETCH(QByteArray, course);
    QFETCH(QString, error);
    CourseFixture f(course);
    QVERIFY(!f.loaded);
    if (error.isEmpty())
        QVERIFY(!f.loadError.isEmpty());
    else
        QCOMPARE(f.loadError, error);

    CourseDocument missing;
    QString message;
    // A missing file fails the load, and the message is the full path followed by a fixed German
    // text, so a user can see which file was meant.
    QVERIFY(!missing.load(f.home.filePath("nichts.json"), &message));
    QCOMPARE(message, f.home.filePath("nichts.json") + QString::fromUtf8(" l\xc3\xa4sst sich nicht \xc3\xb6" "ffnen"));
}

void DocumentsTest::wrongTypesReadAsEmpty()
{
    // Every member here has the wrong type: lessons as a string, a chapter that is the number 7, a
    // non-map lesson, plan as a string, the runnable flag as the string "true" and the languages
    // as a bare string.
    CourseFixture f(R"({"kapitel": [{"lektionen": "keine"}, 7, {"titel": "K", "lektionen": [{"id": 5}, "x"]}],
                        "plan": "x", "einstufung": [1], "titel": {"en": "T"}, "ausfuehrbar": "true", "sprachen": "de"})");
    QVERIFY(f.loaded);
    // The string-lessons chapter and the bare 7 still count as chapters, so indexes into this list
    // match the document's order.
    QCOMPARE(f.document.chapters().size(), 3);
    QVERIFY(f.document.plan().isEmpty());
    QVERIFY(f.document.placementQuestions().isEmpty());
    QVERIFY(f.document.topics().isEmpty());
    // The string "true" reads as a true flag, not as a wrong type.
    QVERIFY(f.document.runnable());
    // A single string reads as a one-item list of languages.
    QCOMPARE(f.document.languages(), QStringList{"de"});
    QCOMPARE(f.document.localizedText(f.document.title()), QString());  // only another language
    const QVariantList lessons = f.document.allLessons();
    // Only the third chapter has a real list, so its two entries are the only lessons; each entry
    // carries its chapter under "kapitel".
    QCOMPARE(lessons.size(), 2);
    QCOMPARE(asMap(asMap(lessons.at(0)).value("kapitel")).value("titel"), QVariant("K"));
    QCOMPARE(f.document.lessonById("5").value("id"), QVariant(5.0));  // a numeric id reads as its text
    QCOMPARE(f.document.lessonById("").size(), 0);                    // "x" is no map: an empty lesson...
    QCOMPARE(f.document.chapterOfLesson("").value("titel"), QVariant("K"));  // ...that still has the empty id
}

// The languages bytes are pasted into the course JSON as they stand. Rows with null or an empty
// list fall back to "de" as the current language. A map missing the current language falls back to
// another language of the course's list, but not to a key outside it: with only "de" listed, an
// "en"-only map gives empty text.
void DocumentsTest::languagesAndLocalizedText_data()
{
    QTest::addColumn<QByteArray>("languages");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QVariant>("text");
    QTest::addColumn<QString>("expected");
    const QVariant deOnly = QVariantMap{{"de", "Hallo"}};
    const QVariant both = QVariantMap{{"de", "Hallo"}, {"en", "Hello"}};
    QTest::newRow("default de, map") << QByteArray("null") << "de" << both << "Hallo";
    QTest::newRow("default de, other language only") << QByteArray("[]") << "de" << QVariant(QVariantMap{{"en", "Hi"}}) << "";
    QTest::newRow("en first") << QByteArray("[\"en\", \"de\"]") << "en" << both << "Hello";
    QTest::newRow("en first, fallback to de") << QByteArray("[\"en\", \"de\"]") << "en" << deOnly << "Hallo";
    QTest::newRow("plain string") << QByteArray("[\"en\", \"de\"]") << "en" << QVariant("Text") << "Text";
    QTest::newRow("number") << QByteArray("[\"de\"]") << "de" << QVariant(2.5) << "2.5";
    QTest::newRow("missing") << QByteArray("[\"de\"]") << "de" << QVariant() << "";
}

void DocumentsTest::languagesAndLocalizedText()
{
    QFETCH(QByteArray, languages);
    QFETCH(QString, current);
    QFETCH(QVariant, text);
    QFETCH(QString, expected);
    // The chapter list holds one empty object so that the course loads and only the languages
    // member varies.
    CourseFixture f("{\"kapitel\": [{}], \"sprachen\": " + languages + "}");
    QVERIFY(f.loaded);
    // language() is the first listed language, or "de" when the list is null or empty.
    QCOMPARE(f.document.language(), current);
    QCOMPARE(f.document.localizedText(text), expected);
    // localizedList treats each item the way localizedText does and keeps the order, so the plain
    // "x" comes through as it is.
    QCOMPARE(f.document.localizedList(QVariantList{text, "x"}), (QVariantList{expected, "x"}));
}

void DocumentsTest::lessonLookup()
{
    // Chapters A and C both hold a lesson "dup", and chapter B has no lessons at all.
    CourseFixture f(R"({"kapitel": [
        {"titel": "A", "lektionen": [{"id": "a1"}, {"id": "dup", "titel": "first"}]},
        {"titel": "B"},
        {"titel": "C", "lektionen": [{"id": "dup", "titel": "second"}, {"id": "c1"}]}]})");
    QVERIFY(f.loaded);
    // A duplicate id resolves to the first lesson in document order.
    QCOMPARE(f.document.lessonById("dup").value("titel"), QVariant("first"));
    QCOMPARE(f.document.chapterOfLesson("c1").value("titel"), QVariant("C"));
    // Ids are compared case by case: "C1" does not find "c1".
    QVERIFY(f.document.lessonById("C1").isEmpty());
    QVERIFY(f.document.chapterOfLesson("none").isEmpty());
    QStringList order;
    // allLessons walks chapters and then their lessons in order. Duplicates are kept, and a
    // chapter without lessons adds nothing.
    for (const QVariant& entry : f.document.allLessons())
        order << asMap(entry).value("lektion").toMap().value("id").toString();
    QCOMPARE(order, (QStringList{"a1", "dup", "dup", "c1"}));
}

// Rows give a list of chapters and the highest level expected from their "stufe" members. Chapters
// without a level, and negative levels, give 0. The string "5" counts as a level, and the fraction
// 5.6 gives 6, which beats it.
void DocumentsTest::highestChapterLevel_data()
{
    QTest::addColumn<QByteArray>("chapters");
    QTest::addColumn<int>("expected");
    QTest::newRow("1 3 2") << QByteArray("[{\"stufe\": 1}, {\"stufe\": 3}, {\"stufe\": 2}]") << 3;
    QTest::newRow("none") << QByteArray("[{}, {}]") << 0;
    QTest::newRow("negative") << QByteArray("[{\"stufe\": -4}]") << 0;
    QTest::newRow("string and fraction") << QByteArray("[{\"stufe\": \"5\"}, {\"stufe\": 5.6}]") << 6;
}

void DocumentsTest::highestChapterLevel()
{
    QFETCH(QByteArray, chapters);
    QFETCH(int, expected);
    // No load check here: each row has at least one chapter.
    CourseFixture f("{\"kapitel\": " + chapters + "}");
    QCOMPARE(f.document.highestChapterLevel(), expected);
}

// Rows give the progress file's bytes, and the level and the state of lesson "a" expected after
// loading. Any file that is damaged, missing or of the wrong shape gives level 0 and the state
// "neu". The level 3.6 gives 4. A null "stand" reads as empty text rather than "neu", while a
// record without "stand" reads as "neu".
void DocumentsTest::progressLoadsWhatItCan_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("state");
    QTest::newRow("no file") << QByteArray() << 0 << "neu";
    QTest::newRow("truncated") << QByteArray("{\"level\": 3, \"lektionen\": {\"a\": {\"st") << 0 << "neu";
    QTest::newRow("not json") << QByteArray("\x00\xff garbage", 10) << 0 << "neu";
    QTest::newRow("top-level list") << QByteArray("[1, 2]") << 0 << "neu";
    QTest::newRow("level 3.6") << QByteArray("{\"level\": 3.6, \"lektionen\": {\"a\": {\"stand\": \"fertig\"}}}") << 4 << "fertig";
    QTest::newRow("stand null") << QByteArray("{\"lektionen\": {\"a\": {\"stand\": null}}}") << 0 << "";
    QTest::newRow("record without stand") << QByteArray("{\"lektionen\": {\"a\": {\"richtig\": 1}}}") << 0 << "neu";
    QTest::newRow("wrong types") << QByteArray("{\"level\": {}, \"lektionen\": [\"a\"]}") << 0 << "neu";
}

void DocumentsTest::progressLoadsWhatItCan()
{
    QFETCH(QByteArray, file);
    QFETCH(int, level);
    QFETCH(QString, state);
    // The second fixture argument is the progress file's content; the "no file" row's empty bytes
    // leave it unwritten, as the check at the end shows.
    CourseFixture f("{\"kapitel\": [{\"lektionen\": [{\"id\": \"a\"}]}]}", file);
    Course& course = f.start();
    QCOMPARE(course.level(), level);
    // A placement is needed exactly when the level is 0 or less.
    QCOMPARE(course.needsPlacement(), level <= 0);
    // A separate Progress reads the same path after the course has started, so it sees whatever
    // the start left there.
    Progress progress(&f.document, f.progressPath());
    progress.load();
    QCOMPARE(progress.lessonState("a"), state);
    // An unknown lesson id reads as "neu" in every row.
    QCOMPARE(progress.lessonState("unbekannt"), QString("neu"));
    // Reading never writes: the file is as it was (or still missing); a
    // damaged one is only moved aside, unchanged.
    QFile saved(f.progressPath());
    if (file.isEmpty()) {
        // Loading without a file creates neither the file nor its folder.
        QVERIFY(!saved.exists());
        QVERIFY(!QDir(QFileInfo(saved).absolutePath()).exists());
    } else {
        const QString aside = f.asidePath();
        QCOMPARE(readBytes(saved.exists() ? saved.fileName() : aside), file);
        // Exactly one of the two names exists: the file either stays where it was or has been
        // moved.
        QVERIFY(saved.exists() != QFile::exists(aside));
    }
}

// The progress file holds a top-level member and a lesson member that Progress has no use for.
// Both must come back unchanged after a load and a save.
void DocumentsTest::progressSaveKeepsUnknownMembers()
{
    CourseFixture f("{\"kapitel\": [{}]}",
                    "{\"zukunft\": {\"x\": [1, null]}, \"lektionen\": {\"a\": {\"stand\": \"bekannt\", \"notiz\": \"n\"}}}");
    Progress progress(&f.document, f.progressPath());
    progress.load();
    progress.root().insert("level", 2);
    progress.save();
    QFile file(f.progressPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The expected bytes pin the format: keys sorted at every level, one space of indent per
    // level, and no newline at the end.
    QCOMPARE(file.readAll(), QByteArray("{\n \"lektionen\": {\n  \"a\": {\n   \"notiz\": \"n\",\n   \"stand\": \"bekannt\"\n"
                                        "  }\n },\n \"level\": 2,\n \"zukunft\": {\n  \"x\": [\n   1,\n   null\n  ]\n }\n}"));
}

namespace {

// A course with one lesson "a" and two languages, so that setLanguage("en") is a real change and
// is followed by a save.
const QByteArray kTwoLanguages = "{\"kapitel\": [{\"lektionen\": [{\"id\": \"a\"}]}], \"sprachen\": [\"de\", \"en\"]}";

// A tmpfs mounted over a directory for the length of a test; needs the right to mount.
struct TmpfsMount {
    TmpfsMount(const QString& dir, unsigned long flags, const char* options)
        : path(QFile::encodeName(dir)), mounted(::mount("tmpfs", path.constData(), "tmpfs", flags, options) == 0)
    {
    }
    // The unmount happens only when the mount succeeded; MNT_DETACH lets it go through even while
    // files on it are still open.
    ~TmpfsMount()
    {
        if (mounted)
            ::umount2(path.constData(), MNT_DETACH);
    }
    // Kept as encoded bytes so that the destructor can unmount the same path without encoding it
    // again.
    QByteArray path;
    bool mounted;
};

// Returns the permission bits including setuid, setgid and sticky, or -1 when lstat fails. lstat
// reports a symlink itself rather than its target.
int modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Lists the temporary "*.neu*" names a save may leave in dir; hidden and special files are
// included.
QStringList leftovers(const QString& dir)
{
    return QDir(dir).entryList({"*.neu*"}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// Each row is progress bytes that must be set aside as damaged: cut-off text, bytes that are not
// JSON, an empty file, a top level that is not an object, a NaN, a number out of range and nesting
// deeper than 1100 levels.
void DocumentsTest::damagedProgressIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("truncated") << QByteArray("{\"level\": 3, \"lektionen\": {\"a\": {\"st");
    QTest::newRow("garbage") << QByteArray("\xff\xfe\x00garbage", 10);
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("top-level array") << QByteArray("[{\"level\": 3}]");
    QTest::newRow("top-level string") << QByteArray("\"level\"");
    QTest::newRow("NaN") << QByteArray("{\"level\": NaN}");
    QTest::newRow("1e999") << QByteArray("{\"level\": 3, \"zeit\": 1e999}");
    QTest::newRow("nesting over 1024") << QByteArray(1100, '[') + QByteArray(1100, ']');
}

void DocumentsTest::damagedProgressIsKeptAside()
{
    QFETCH(QByteArray, file);
    // The course file has no progress of its own; the damaged bytes are written after it.
    CourseFixture f(kTwoLanguages);
    f.writeProgress(file);
    // A file kept aside earlier the same day is never replaced.
    const QString earlier = f.asidePath();
    // A file already sits at today's aside name, so the new aside must choose another name.
    CourseFixture::writeFile(earlier, "frueher");
    Course& course = f.start();
    QCOMPARE(course.level(), 0);
    ProgressStore* store = course.storage();
    QVERIFY(store->writable());
    // The second aside of the day gets "-2" added to the first name, and the notice names that
    // file.
    const QString aside = earlier + "-2";
    QVERIFY2(store->notice().contains(aside), qPrintable(store->notice()));
    QCOMPARE(readBytes(aside), file);
    QCOMPARE(readBytes(earlier), QByteArray("frueher"));
    // The damaged file was moved away, so the progress path is empty until the next save.
    QVERIFY(!QFile::exists(f.progressPath()));

    course.setLanguage("en");
    // The first save writes a new file and leaves the aside copy as it is.
    QCOMPARE(f.savedProgress().value("sprache"), QVariant("en"));
    QCOMPARE(readBytes(aside), file);
    QVERIFY(store->saveError().isEmpty());
    QSignalSpy spy(store, &ProgressStore::statusChanged);
    store->dismissNotice();
    QVERIFY(store->notice().isEmpty());
    // Dismissing the notice clears it and emits statusChanged once.
    QCOMPARE(spy.count(), 1);
    f.start();  // the new file is sound: nothing more goes aside
    QVERIFY(f.course->storage()->notice().isEmpty());
    // A sound file sets nothing aside, so no "-3" name appears.
    QVERIFY(!QFile::exists(earlier + "-3"));
}

void DocumentsTest::invalidUtf8IsCopiedAside()
{
    // Edited in a Latin-1 editor: parses, but the umlauts would be lost at the next save.
    const QByteArray file = "{\"level\": 3, \"loesungen\": {\"a/0\": \"Gr\xfc\xdf" "e\"}}";
    CourseFixture f(kTwoLanguages, file);
    Course& course = f.start();
    // The file still counts: its level is read, unlike the damaged rows above.
    QCOMPARE(course.level(), 3);
    const QString aside = f.asidePath();
    QVERIFY2(course.storage()->notice().contains(aside), qPrintable(course.storage()->notice()));
    QCOMPARE(readBytes(aside), file);
    // The copy kept aside is private to its owner, like the progress file itself.
    QCOMPARE(modeOf(aside), 0600);
    course.setLanguage("en");
    // The saved file keeps the level, which comes back as the double 3.0.
    QCOMPARE(f.savedProgress().value("level"), QVariant(3.0));
    QCOMPARE(readBytes(aside), file);
}

// Rows give what stands in place of the progress file and a word the notice must contain.
void DocumentsTest::unreadableProgressIsNeverReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no read permission") << "mode 000" << "rechte";
    QTest::newRow("directory in its place") << "directory" << "Ordner";
    QTest::newRow("FIFO in its place") << "fifo" << "keine gewöhnliche Datei";
}

void DocumentsTest::unreadableProgressIsNeverReplaced()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    CourseFixture f(kTwoLanguages);
    const QString path = f.progressPath();
    const QByteArray name = QFile::encodeName(path);
    if (kind == "mode 000") {
        // Root reads a file whatever its mode, so this row would not be unreadable for root.
        if (::geteuid() == 0)
            QSKIP("root reads files of any mode");
        f.writeProgress("{\"level\": 5}");
        QVERIFY(::chmod(name.constData(), 0) == 0);
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // A directory or a FIFO takes the file's name; the FIFO gets a mode that the owner can
        // read.
        QVERIFY(kind == "directory" ? QDir().mkdir(path) : ::mkfifo(name.constData(), 0600) == 0);
    }
    // The inode, mode and modification time are compared after the session, which shows that
    // nothing replaced, chmoded or wrote the file.
    struct stat before;
    QVERIFY(::lstat(name.constData(), &before) == 0);

    Course& course = f.start();
    ProgressStore* store = course.storage();
    // Saving is off for the whole session, and the notice gives the reason.
    QVERIFY(!store->writable());
    QVERIFY2(store->notice().contains(reason) && store->notice().contains("speichert die App in dieser Sitzung nichts"),
             qPrintable(store->notice()));
    course.setLanguage("en");
    // Neither a change nor a retry writes, and neither reports a save error.
    store->retry();
    QVERIFY(store->saveError().isEmpty());  // not a failure: saving is off, and the notice says so
    struct stat after;
    QVERIFY(::lstat(name.constData(), &after) == 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_mtime, before.st_mtime);
    // No damaged copy and no temporary file was left beside it.
    QVERIFY(QDir(QFileInfo(path).absolutePath()).entryList({"*.kaputt-*", "*.neu*"}).isEmpty());
}

// Rows give a fault that meets a save and a word the save error must contain. Root ignores
// directory modes, so that row uses a read-only mount under root and expects a different word.
void DocumentsTest::failedSavesAreReported_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("directory in the way") << "directory" << "Ordner";
    QTest::newRow("read-only directory") << "read-only" << (::geteuid() == 0 ? "schreibgeschützt" : "rechte");
    QTest::newRow("full file system") << "full" << "voll";
}

void DocumentsTest::failedSavesAreReported()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    CourseFixture f(kTwoLanguages);
    const QString path = f.progressPath();
    const QString dir = QFileInfo(path).absolutePath();
    QVERIFY(QDir().mkpath(dir));
    // The small tmpfs is mounted before the old file is written, so the file lives on the disk
    // that will fill up.
    std::unique_ptr<TmpfsMount> disk;
    if (fault == "full") {
        disk = std::make_unique<TmpfsMount>(dir, 0, "size=64k");
        if (!disk->mounted)
            QSKIP("mounting a small tmpfs is not allowed here");
    }
    const QByteArray old = "{\"level\": 2, \"notiz\": \"" + QByteArray(100, 'n') + "\"}";
    // The course starts with a sound file, so the store is writable before the fault appears.
    f.writeProgress(old);
    Course& course = f.start();
    ProgressStore* store = course.storage();
    QVERIFY(store->writable());

    // Each fault is set up after the start, so only the save meets it.
    std::unique_ptr<TmpfsMount> readOnly;
    if (fault == "directory") {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
    } else if (fault == "read-only") {
        if (::geteuid() == 0) {
            readOnly = std::make_unique<TmpfsMount>(dir, MS_RDONLY, "size=64k");
            if (!readOnly->mounted)
                QSKIP("root ignores directory modes, and mounting a read-only tmpfs is not allowed here");
        } else {
            QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0500) == 0);
        }
    } else {
        QFile filler(dir + "/fuellung");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray page(4096, 'x');
        // Pages of 4096 bytes are written until a write or a flush fails, which fills the 64k
        // tmpfs.
        while (filler.write(page) == page.size() && filler.flush()) {
        }
    }
    QSignalSpy spy(store, &ProgressStore::statusChanged);
    course.setLanguage("en");
    // The change saves at once; the failure shows in saveError and emits statusChanged once.
    QVERIFY2(store->saveError().contains(reason), qPrintable(store->saveError()));
    QCOMPARE(spy.count(), 1);
    // A failed save does not switch saving off, unlike an unreadable file at the start.
    QVERIFY(store->writable());
    QVERIFY(leftovers(dir).isEmpty());
    if (fault == "directory")
        QVERIFY(QFileInfo(path).isDir());
    else if (!readOnly)
        QCOMPARE(readBytes(path), old);

    // Mended: "Nochmal" writes the current state, and so does the next change.
    if (fault == "directory")
        QVERIFY(QDir().rmdir(path));
    else if (readOnly)
        readOnly.reset();
    else if (fault == "read-only")
        QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0700) == 0);
    else
        QVERIFY(QFile::remove(dir + "/fuellung"));
    // The retry writes the current state, including the language set while saving failed, and
    // emits statusChanged a second time.
    store->retry();
    QVERIFY2(store->saveError().isEmpty(), qPrintable(store->saveError()));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(f.savedProgress().value("sprache"), QVariant("en"));
    course.setLanguage("de");
    QCOMPARE(f.savedProgress().value("sprache"), QVariant("de"));
    QVERIFY(leftovers(dir).isEmpty());
    f.course.reset();  // lets go of its lock while the file system is still there
}

// The first course holds the lock on the progress file, so a second store on the same path reads
// the file but must not write it.
void DocumentsTest::secondInstanceDoesNotSave()
{
    CourseFixture f(kTwoLanguages, "{\"level\": 2}");
    Course& first = f.start();
    ProgressStore second(f.progressPath());
    QCOMPARE(second.load().value("level"), QVariant(2.0));
    QVERIFY(!second.writable());
    // The notice carries the text for an instance that is already running.
    QVERIFY2(second.notice().contains("läuft schon"), qPrintable(second.notice()));
    // This save is dropped: the file keeps level 2, not 9, and only the first course's change
    // reaches it.
    second.save({{"level", 9}});
    first.setLanguage("en");
    QCOMPARE(f.savedProgress(), (QVariantMap{{"level", 2.0}, {"sprache", "en"}}));

    // Without a directory at start the lock is taken by the first save.
    CourseFixture fresh(kTwoLanguages);
    Course& early = fresh.start();
    ProgressStore late(fresh.progressPath());
    QVERIFY(late.load().isEmpty());
    QVERIFY(late.writable());
    early.setLanguage("en");
    // The early course's save took the lock, so the late store's save finds it, does not write and
    // turns unwritable.
    late.save({{"level", 9}});
    QVERIFY(!late.writable());
    QCOMPARE(fresh.savedProgress(), (QVariantMap{{"sprache", "en"}}));

    // Once the writer is gone, the next start writes again.
    fresh.start().setLanguage("de");
    QVERIFY(fresh.course->storage()->writable());
    QCOMPARE(fresh.savedProgress(), (QVariantMap{{"sprache", "de"}}));
}

// Rows give the link's text and the target's bytes, where empty means no target. The relative row
// is resolved from the link's own folder.
void DocumentsTest::symlinkedProgressIsWrittenThrough_data()
{
    QTest::addColumn<QString>("link");  // the link's text; %1 is the dotfiles folder
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("absolute link") << "%1/fortschritt.json" << QByteArray("{\"level\": 2}");
    QTest::newRow("relative link") << "../../dotfiles/fortschritt.json" << QByteArray("{\"level\": 2}");
    QTest::newRow("dangling link") << "%1/fortschritt.json" << QByteArray();
    QTest::newRow("link to a damaged file") << "%1/fortschritt.json" << QByteArray("{\"level\": ");
}

void DocumentsTest::symlinkedProgressIsWrittenThrough()
{
    QFETCH(QString, link);
    QFETCH(QByteArray, before);
    CourseFixture f(kTwoLanguages);
    const QString dotfiles = f.home.filePath("dotfiles");
    QVERIFY(QDir().mkpath(dotfiles));
    const QString target = dotfiles + "/fortschritt.json";
    if (!before.isEmpty())
        CourseFixture::writeFile(target, before);
    const QString path = f.progressPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QString text = link.contains("%1") ? link.arg(dotfiles) : link;
    // The progress path becomes a symlink to the file in the dotfiles folder.
    QVERIFY(::symlink(QFile::encodeName(text).constData(), QFile::encodeName(path).constData()) == 0);
    // A temporary name planted as a link by someone else is never written through.
    const QString victim = f.home.filePath("opfer");
    CourseFixture::writeFile(victim, "bleibt");
    // The save's temporary name next to the target is planted as a link to another file, which
    // must still read "bleibt" at the end.
    QVERIFY(QFile::link(victim, target + ".neu"));

    Course& course = f.start();
    // The level is 2 only when the target held a sound level 2.
    QCOMPARE(course.level(), before.startsWith("{\"level\": 2") ? 2 : 0);
    course.setLanguage("en");
    QVERIFY2(course.storage()->saveError().isEmpty(), qPrintable(course.storage()->saveError()));
    QVERIFY(QFileInfo(path).isSymLink());
    // After the save the path is still the same link, so the target was written in place of
    // replacing the link.
    QCOMPARE(QFile::symLinkTarget(path), target);
    QCOMPARE(readJsonFile(target).toMap().value("sprache"), QVariant("en"));
    QCOMPARE(modeOf(target), 0600);
    QCOMPARE(readBytes(victim), QByteArray("bleibt"));
    if (before.endsWith(' '))
        QCOMPARE(readBytes(target + ".kaputt-" + QDate::currentDate().toString(Qt::ISODate)), before);
    QStringList files = QDir(dotfiles).entryList(QDir::Files | QDir::System);
    files.removeAll("fortschritt.json");
    files.removeAll("fortschritt.json.neu");
    // Apart from the target and the planted name, only that aside copy may remain.
    QCOMPARE(files.size(), before.endsWith(' ') ? 1 : 0);
}

// Rows give the mode of an existing ~/.config, or -1 for none, before the first save.
void DocumentsTest::progressIsPrivate_data()
{
    QTest::addColumn<int>("configMode");  // mode of an existing ~/.config, -1 for none
    QTest::newRow("no ~/.config yet") << -1;
    QTest::newRow("~/.config 0755") << 0755;
    QTest::newRow("~/.config 0751") << 0751;
}

void DocumentsTest::progressIsPrivate()
{
    QFETCH(int, configMode);
    CourseFixture f(kTwoLanguages);
    const QString config = f.home.filePath(".config");
    if (configMode >= 0) {
        QVERIFY(QDir().mkpath(config));
        QVERIFY(::chmod(QFile::encodeName(config).constData(), mode_t(configMode)) == 0);
    }
    f.start().setLanguage("en");
    // An existing ~/.config keeps its mode, and a missing one is created 0700.
    QCOMPARE(modeOf(config), configMode >= 0 ? configMode : 0700);
    QCOMPARE(modeOf(QFileInfo(f.progressPath()).absolutePath()), 0700);
    QCOMPARE(modeOf(f.progressPath()), 0600);
}

// Rows give a stored counter and its value after one right answer. Counting stops at the largest
// int, while a negative count or text starts again, so one right answer gives 1.
void DocumentsTest::countersSaturate_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("after");  // the counter after one right answer
    QTest::newRow("largest int") << QVariant(2147483647.0) << 2147483647;
    QTest::newRow("beyond int") << QVariant(1e300) << 2147483647;
    QTest::newRow("negative") << QVariant(-5.0) << 1;
    QTest::newRow("smallest int") << QVariant(-2147483648.0) << 1;
    QTest::newRow("text") << QVariant("viele") << 1;
}

void DocumentsTest::countersSaturate()
{
    QFETCH(QVariant, stored);
    QFETCH(int, after);
    // applySchedule takes a record, whether the answer was right and the time, and returns the
    // updated record; the interval never falls below one day.
    const QVariantMap term = applySchedule({{"wdh", stored}, {"tage", 3}, {"ease", 2.0}}, true, 100);
    QCOMPARE(term.value("wdh").toInt(), after);
    QVERIFY(term.value("tage").toInt() >= 1);

    // A card record has two counters, and scheduleCard treats both the same way as a term's
    // counter.
    QVariantMap root{{"karten", QVariantMap{{"l#0", QVariantMap{{"gesehen", stored}, {"wdh", stored}}}}}};
    scheduleCard(root, "l#0", true, 100);
    const QVariantMap card = root.value("karten").toMap().value("l#0").toMap();
    QCOMPARE(card.value("gesehen").toInt(), after);
    QCOMPARE(card.value("wdh").toInt(), after);
}

// A new term is answered right four times at the same time. The due time is that time plus the
// interval in seconds, and a term record never gains "gesehen".
void DocumentsTest::termScheduleSequence()
{
    // A new term answered right four times: intervals 1, 3, 8, 21 days.
    QVariantMap root;
    const qint64 now = 1000;
    const QList<int> days{1, 3, 8, 21};
    const QList<double> eases{2.4, 2.5, 2.6, 2.7};
    for (int i = 0; i < 4; ++i) {
        scheduleTerm(root, "zeiger", true, now);
        const QVariantMap record = root.value("begriffe").toMap().value("zeiger").toMap();
        QCOMPARE(record.value("tage").toInt(), days.at(i));
        QCOMPARE(record.value("wdh").toInt(), i + 1);
        QVERIFY(qFuzzyCompare(record.value("ease").toDouble(), eases.at(i)));
        QCOMPARE(record.value("faellig").toDouble(), now + days.at(i) * 86400.0);
        QVERIFY(!record.contains("gesehen"));
    }
}

void DocumentsTest::termScheduleWrongAndLimits()
{
    const qint64 now = 5000;
    // An ease of 2.8 is not raised further, and the interval is 10 × 2.8 = 28 days.
    QVariantMap top = applySchedule({{"wdh", 5}, {"tage", 10}, {"ease", 2.8}}, true, now);
    QCOMPARE(top.value("tage").toInt(), 28);
    QCOMPARE(top.value("ease").toDouble(), 2.8);
    QCOMPARE(top.value("wdh").toInt(), 6);

    // A wrong answer resets the counter to 0 and the interval to 1 day, lowers the ease from 1.4
    // to 1.3 and makes the term due one day later.
    QVariantMap low = applySchedule({{"wdh", 4}, {"tage", 30}, {"ease", 1.4}, {"gesehen", 3}}, false, now);
    QCOMPARE(low.value("tage").toInt(), 1);
    QCOMPARE(low.value("wdh").toInt(), 0);
    QCOMPARE(low.value("ease").toDouble(), 1.3);
    QCOMPARE(low.value("faellig").toDouble(), now + 86400.0);
    QCOMPARE(low.value("gesehen").toInt(), 3);  // other members stay

    // Damaged records do not produce nonsense intervals.
    QCOMPARE(applySchedule({{"wdh", 3}, {"tage", 1e300}, {"ease", 2.0}}, true, now).value("tage").toInt(),
             std::numeric_limits<int>::max());
    QCOMPARE(applySchedule({{"wdh", 3}, {"tage", -5}, {"ease", 2.0}}, true, now).value("tage").toInt(), 1);
}

// A term is due when its due time is at most now; a record without a due time, or one that is not
// a map, is always due. Results come in key order.
void DocumentsTest::dueTermsUpToNow()
{
    QVariantMap root{{"begriffe", QVariantMap{{"b", QVariantMap{{"faellig", 100.0}}},
                                              {"a", QVariantMap{{"faellig", 101.0}}},
                                              {"c", QVariantMap()},
                                              {"d", "kaputt"}}}};
    QCOMPARE(dueTerms(root, 100), (QStringList{"b", "c", "d"}));
    QCOMPARE(dueTerms(root, 101), (QStringList{"a", "b", "c", "d"}));
    // A root without "begriffe" has nothing due.
    QVERIFY(dueTerms(QVariantMap(), 100).isEmpty());
}

void DocumentsTest::renamedTermsKeepTheirSchedule()
{
    const QVariantMap alt{{"faellig", 5.0}};
    const QVariantMap neu{{"faellig", 9.0}};
    QVariantMap root{{"begriffe", QVariantMap{{"Verweis", alt}, {"Feld", alt}, {"Referenz", neu}, {"x", alt}, {"z", alt}}}};
    // The pairs cover an old name whose new name already has a record, a plain move, a missing old
    // name, an empty new name and an unchanged name.
    renameTerms(root, {{"Verweis", "Referenz"}, {"Feld", "Element"}, {"fehlt", "y"}, {"x", ""}, {"z", "z"}});
    // The record kept under the new name wins; an empty or unchanged name leaves the record alone.
    QCOMPARE(root.value("begriffe").toMap(),
             (QVariantMap{{"Element", alt}, {"Referenz", neu}, {"x", alt}, {"z", alt}}));
    QVariantMap empty;
    // Renaming in an empty root adds no "begriffe" member.
    renameTerms(empty, {{"Verweis", "Referenz"}});
    QVERIFY(empty.isEmpty());

    // The course's map reaches the progress when the app starts.
    CourseFixture f(R"({"begriffeUmbenannt": {"Verweis": "Referenz"},
                        "kapitel": [{"lektionen": [{"id": "l", "begriffe": ["Referenz"]}]}]})",
                    R"({"begriffe": {"Verweis": {"faellig": 5}}})");
    Course& course = f.start();
    course.startLesson("l");
    course.nextExercise();  // finishing it rates its terms and saves
    QVERIFY(f.savedProgress().value("begriffe").toMap().contains("Referenz"));
    QVERIFY(!f.savedProgress().value("begriffe").toMap().contains("Verweis"));
}

// Generates main for a test that needs no GUI application.
QTEST_GUILESS_MAIN(DocumentsTest)
#include "tst_documents.moc"
