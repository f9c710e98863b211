// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// JSON text, the variant conversions and the crash-safe file replacement.
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <csignal>
#include <limits>
#include <vector>

#include <sys/stat.h>

#include "shell/backgroundsaver.h"
#include "shell/json.h"
#include "shell/variants.h"

namespace {

// Builds a map with a "marker" string and a "lektionen" map of `entries` records; record i holds
// stand "fertig", richtig i and gesamt i + 1. For example, entries 2 gives the keys lektion-0 (0
// of 1) and lektion-1 (1 of 2). Two documents built with the same count differ only in the marker,
// so a reader can tell which one it got.
QVariantMap bigDocument(const QString& marker, int entries)
{
    QVariantMap lessons;
    for (int i = 0; i < entries; ++i)
        lessons.insert(QStringLiteral("lektion-%1").arg(i), QVariantMap{{"stand", "fertig"}, {"richtig", i}, {"gesamt", i + 1}});
    return QVariantMap{{"marker", marker}, {"lektionen", lessons}};
}

// Child mode: replace the file with two alternating documents until killed.
int saveLoop(const QString& path)
{
    // Both documents are built once, before the loop, so each pass of the loop only spends its
    // time in writeJsonFile.
    const QVariantMap a = bigDocument(QStringLiteral("A"), 1500);
    const QVariantMap b = bigDocument(QStringLiteral("B"), 1500);
    // The loop has no exit. The child writes a on even i and b on odd i until the parent kills it.
    // The counter is unsigned, so wrapping around after many passes is defined.
    for (unsigned i = 0;; ++i)
        writeJsonFile(path, i % 2 ? b : a);
}

} // namespace

// Each private slot runs as one QtTest case, and each *_data slot fills the rows for the slot of
// the same name without the suffix. main runs them all unless the child-mode variable is set.
class JsonTest : public QObject {
    Q_OBJECT
private slots:
    void parsesValues_data();
    void parsesValues();
    void rejectsInvalidText_data();
    void rejectsInvalidText();
    void writesTheScriptLayout();
    void writesTrickyValues_data();
    void writesTrickyValues();
    void roundTripsNumbersAndText();
    void convertsLikeTheTable_data();
    void convertsLikeTheTable();
    void readsFiles();
    void replacesFiles();
    void savesFollowEveryChange();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void largeSavesKeepTheirOrder();
    void fileIsAlwaysWholeWhenTheWriterIsKilled();
};

// Pairs JSON text with the variant parseJson must return. Numbers always come back as doubles, and
// null comes back as an invalid QVariant.
void JsonTest::parsesValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("integer is a double") << "3" << QVariant(3.0);
    QTest::newRow("string top level") << " \"\u00e4\\n\\u00fc\" " << QVariant(QStringLiteral("\u00e4\n\u00fc"));
    QTest::newRow("null is empty") << "null" << QVariant();
    QTest::newRow("array") << "[1, \"x\", true]" << QVariant(QVariantList{1.0, "x", true});
    // The text lists b before a. QVariantMap keeps its keys sorted, so the comparison does not
    // depend on that order.
    QTest::newRow("object with null and nesting")
        << "{\"b\": null, \"a\": {\"c\": [false]}}"
        << QVariant(QVariantMap{{"a", QVariantMap{{"c", QVariantList{false}}}}, {"b", QVariant()}});
}

void JsonTest::parsesValues()
{
    QFETCH(QString, text);
    QFETCH(QVariant, expected);
    // This sentinel shows that a successful parse leaves the error string alone rather than
    // clearing it.
    QString error = "untouched";
    const QVariant value = parseJson(text, &error);
    QCOMPARE(value, expected);
    // QVariant equality can compare numbers across types. Checking the type ids separately pins
    // down that "3" becomes a double and not an int.
    QCOMPARE(value.typeId(), expected.typeId());
    QCOMPARE(error, QString("untouched"));
    // The null member must come out as an invalid QVariant and not as a variant of some null type.
    if (expected.typeId() == QMetaType::QVariantMap)
        QVERIFY(!value.toMap().value("b").isValid());
}

void JsonTest::rejectsInvalidText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "  \n";
    // These rows place a second value or stray text after a complete first value. The parser must
    // require the end of the input once the top-level value is done.
    QTest::newRow("trailing garbage") << "{} x";
    QTest::newRow("two values") << "1 2";
    QTest::newRow("two values with comma") << "1, 2";
    // This text would form a valid array if it were placed between [ and ]. On its own it must
    // fail.
    QTest::newRow("closing bracket breaks out") << "1], [2";
    QTest::newRow("truncated") << "{\"a\": [1, 2";
    QTest::newRow("single quotes") << "{'a': 1}";
    QTest::newRow("trailing comma") << "[1,]";
    QTest::newRow("stray bracket") << "]";
    // Two hundred thousand levels of nesting. The row passes only if parseJson returns normally,
    // with an invalid value and a message.
    QTest::newRow("nested beyond any sensible course") << QString(200000, '[') + QString(200000, ']');
}

void JsonTest::rejectsInvalidText()
{
    QFETCH(QString, text);
    QString error;
    // A rejection means both results at once: an invalid value and a non-empty message.
    QVERIFY(!parseJson(text, &error).isValid());
    QVERIFY(!error.isEmpty());
    QVERIFY(!parseJson(text).isValid());  // no error place: same result
}

// The layout is one space of indent per level, keys in QVariantMap order, and numbers in their
// shortest round-trip form. Examples: 1e21 becomes "1e+21" while 1e20 stays plain. -0.000001 stays
// decimal, but 1e-7 switches to an exponent. -0.0 prints as "0", 100.0 prints as "100", and 0.1 +
// 0.2 needs all 17 digits.
void JsonTest::writesTheScriptLayout()
{
    // What JSON.stringify(value, undefined, 1) gives for the same value.
    const QVariantMap value{
        {"b", QVariantList{1, 2.5, QString::fromUtf8("\xc3\xa4"), QVariantMap(),
                           QString::fromUtf8("\x01\n\"\\/\t\xf0\x9f\x98\x80")}},
        {"a", QVariantMap{{"x", QVariant()}, {"y", QVariantList()}}},
        {"c", 1e21},
        {"d", -0.000001},
        {"e", 1e-7},
        {"f", 0.1 + 0.2},
        {"g", 123456789012345680000.0},
        {"h", 5e-324},
        {"i", -0.0},
        {"j", 1.7976931348623157e308},
        {"k", 100.0},
    };
    const QString expected = QString::fromUtf8(
        "{\n \"a\": {\n  \"x\": null,\n  \"y\": []\n },\n \"b\": [\n  1,\n  2.5,\n  \"\xc3\xa4\",\n  {},\n"
        "  \"\\u0001\\n\\\"\\\\/\\t\xf0\x9f\x98\x80\"\n ],\n \"c\": 1e+21,\n \"d\": -0.000001,\n \"e\": 1e-7,\n"
        " \"f\": 0.30000000000000004,\n \"g\": 123456789012345680000,\n \"h\": 5e-324,\n \"i\": 0,\n"
        " \"j\": 1.7976931348623157e+308,\n \"k\": 100\n}");
    QCOMPARE(toJsonText(value), expected);
    // A top-level empty list has no newline inside. A QStringList is written as an array, and a
    // plain int 7 is written as "7".
    QCOMPARE(toJsonText(QVariantList()), QString("[]"));
    QCOMPARE(toJsonText(QStringList{"x"}), QString("[\n \"x\"\n]"));
    QCOMPARE(toJsonText(QVariant(7)), QString("7"));
}

void JsonTest::writesTrickyValues_data()
{
    // Expected bytes as JSON.stringify(value, undefined, 1) gives them (keys
    // inserted in ascending order there).
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("expected");
    // QString order puts "" before "Z", "Z" before the key starting with "a", and that before the
    // non-ASCII keys. This is the order that ascending insertion gives in the script. Keys are
    // escaped exactly like string values.
    QTest::newRow("keys that need escapes or are not ASCII, deep nesting")
        << QVariant(QVariantMap{{QString::fromUtf8("\xc3\xa4\xc3\x9f"), 1},
                                {"a\"b\\c\n", QVariantList{QVariantList(), QVariantList{QVariantList{QVariantMap()}},
                                                           QVariantMap{{"x", QVariantList{1, QVariantMap{{"y", "z"}}}}}}},
                                {"", true},
                                {"Z", false},
                                {QString::fromUtf8("\xf0\x9f\x98\x80"), QVariant()}})
        << QByteArray("{\n \"\": true,\n \"Z\": false,\n \"a\\\"b\\\\c\\n\": [\n  [],\n  [\n   [\n    {}\n   ]\n  ],\n"
                      "  {\n   \"x\": [\n    1,\n    {\n     \"y\": \"z\"\n    }\n   ]\n  }\n ],\n"
                      " \"\xc3\xa4\xc3\x9f\": 1,\n \"\xf0\x9f\x98\x80\": null\n}");
    QTest::newRow("lone surrogates, controls, DEL, U+2028, UTF-8 length borders")
        << QVariant(QVariantList{QString(QChar(0xd83d)),
                                 QString::fromUtf16(u"a\xdc00" "b") + QString::fromUtf8("\xf0\x9f\x98\x80") + QChar(0xd83d),
                                 QString::fromUtf16(u"\x1f\x7f\x2028") + QChar(0) + QString("\r\b\f/"),
                                 QString::fromUtf16(u"\xffff\x0800\x07ff\x0080")})
        << QByteArray("[\n \"\\ud83d\",\n \"a\\udc00b\xf0\x9f\x98\x80\\ud83d\",\n \"\\u001f\x7f\xe2\x80\xa8\\u0000\\r\\b\\f/\",\n"
                      " \"\xef\xbf\xbf\xe0\xa0\x80\xdf\xbf\xc2\x80\"\n]");
    // The plain decimal form holds down to 0.000001; 1.5e-7 and 5e-7 take an exponent. 1e20 is
    // still written in full, while 1.23e22 and -1e21 are not. 2^53 and 2^53 + 2 are exact doubles
    // and print without loss.
    QTest::newRow("doubles at the borders of the notations")
        << QVariant(QVariantList{0.000001, 1.5e-7, 1.23e22, 1e20, -1e21, 9007199254740992.0, 9007199254740994.0, 5e-7,
                                 1.0 / 3.0, -1.5, 2.5e-300, 1e300, -123.456})
        << QByteArray("[\n 0.000001,\n 1.5e-7,\n 1.23e+22,\n 100000000000000000000,\n -1e+21,\n 9007199254740992,\n"
                      " 9007199254740994,\n 5e-7,\n 0.3333333333333333,\n -1.5,\n 2.5e-300,\n 1e+300,\n -123.456\n]");
    // Integer and float types are written as the doubles they become. qint64 max has no exact
    // double, so it prints as 9223372036854776000. Float 0.1 widened to double shows
    // 0.10000000149011612, while the unsigned max and int min stay exact.
    QTest::newRow("other number types as script numbers")
        << QVariant(QVariantList{std::numeric_limits<qint64>::max(), 0.1f, 4294967295u, std::numeric_limits<int>::min(),
                                 qint64(-5)})
        << QByteArray("[\n 9223372036854776000,\n 0.10000000149011612,\n 4294967295,\n -2147483648,\n -5\n]");
    // This character takes two UTF-8 bytes, as the expected text shows, so 100000 of them must
    // yield 200000 bytes. Next to them are 70000 single-byte ones.
    const QString wide(100000, QChar(0xe9));
    QTest::newRow("long text of two-byte characters")
        << QVariant(QVariantMap{{"t", wide}, {"u", QString(70000, 'x')}})
        << QByteArray("{\n \"t\": \"" + QByteArray("\xc3\xa9").repeated(100000) + "\",\n \"u\": \"" + QByteArray(70000, 'x')
                      + "\"\n}");
}

void JsonTest::writesTrickyValues()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, expected);
    // The file must match the in-memory UTF-8 byte for byte. No BOM and no trailing newline are
    // added.
    QCOMPARE(toJsonUtf8(value), expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("f.json");
    QVERIFY(writeJsonFile(path, value));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
}

// Each double must be written with enough digits to parse back to the same value, including the
// largest double and the smallest denormal. The text with a tab and DEL must also survive.
void JsonTest::roundTripsNumbersAndText()
{
    const QVariantList values{0.1, 1.0 / 3.0, -2.5e-300, 9007199254740993.0, 42.0,
                              std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                              QString::fromUtf8("Gr\xc3\xb6\xc3\x9f" "e \xf0\x9f\x90\x8d \t\x7f")};
    const QVariant back = parseJson(toJsonText(values));
    QCOMPARE(back, QVariant(values));
}

// Expected results of asString, asInt, asDouble and asBool for each input. asInt rounds halves
// away from zero (2.5 gives 3, -2.5 gives -3) and clamps 1e300 to the int maximum. Yet the string
// "2.5" gives asInt 0 while asDouble gives 2.5. Maps, lists and empty values give "", 0, 0.0 and
// false.
void JsonTest::convertsLikeTheTable_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("asText");
    QTest::addColumn<int>("asInteger");
    QTest::addColumn<double>("asNumber");
    QTest::addColumn<bool>("asBoolean");
    QTest::newRow("map") << QVariant(QVariantMap{{"a", 1}}) << "" << 0 << 0.0 << false;
    QTest::newRow("list") << QVariant(QVariantList{1}) << "" << 0 << 0.0 << false;
    QTest::newRow("empty") << QVariant() << "" << 0 << 0.0 << false;
    QTest::newRow("3") << QVariant(3.0) << "3" << 3 << 3.0 << true;
    QTest::newRow("2.5") << QVariant(2.5) << "2.5" << 3 << 2.5 << true;
    QTest::newRow("3.6 rounds") << QVariant(3.6) << "3.6" << 4 << 3.6 << true;
    QTest::newRow("-2.5 rounds away") << QVariant(-2.5) << "-2.5" << -3 << -2.5 << true;
    QTest::newRow("million") << QVariant(1e6) << "1000000" << 1000000 << 1e6 << true;
    QTest::newRow("0") << QVariant(0.0) << "0" << 0 << 0.0 << false;
    QTest::newRow("huge clamps") << QVariant(1e300) << "1e+300" << std::numeric_limits<int>::max() << 1e300 << true;
    QTest::newRow("true") << QVariant(true) << "true" << 1 << 1.0 << true;
    QTest::newRow("false") << QVariant(false) << "false" << 0 << 0.0 << false;
    QTest::newRow("string 42") << QVariant("42") << "42" << 42 << 42.0 << true;
    QTest::newRow("string 2.5") << QVariant("2.5") << "2.5" << 0 << 2.5 << true;
    // Strings are true except "", "0" and "FALSE"; so "abc" and "true" are true, although "true"
    // still converts to the integer 0.
    QTest::newRow("string word") << QVariant("abc") << "abc" << 0 << 0.0 << true;
    QTest::newRow("string empty") << QVariant("") << "" << 0 << 0.0 << false;
    QTest::newRow("string 0") << QVariant("0") << "0" << 0 << 0.0 << false;
    QTest::newRow("string FALSE") << QVariant("FALSE") << "FALSE" << 0 << 0.0 << false;
    QTest::newRow("string true") << QVariant("true") << "true" << 0 << 0.0 << true;
}

void JsonTest::convertsLikeTheTable()
{
    QFETCH(QVariant, value);
    QFETCH(QString, asText);
    QFETCH(int, asInteger);
    QFETCH(double, asNumber);
    QFETCH(bool, asBoolean);
    QCOMPARE(asString(value), asText);
    QCOMPARE(asInt(value), asInteger);
    QCOMPARE(asDouble(value), asNumber);
    QCOMPARE(asBool(value), asBoolean);
    // The only map and list rows each have one entry. So asMap and asList must be non-empty
    // exactly when the value has that type, and empty for everything else.
    QCOMPARE(asMap(value).isEmpty(), value.typeId() != QMetaType::QVariantMap);
    QCOMPARE(asList(value).isEmpty(), value.typeId() != QMetaType::QVariantList);
}

// Covers three cases: a missing file gives an invalid value and a message naming the path, a
// leading UTF-8 BOM is skipped, and a syntax error reports its line.
void JsonTest::readsFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    QVERIFY(!readJsonFile("no/such/file.json", &error).isValid());
    QCOMPARE(error, QString::fromUtf8("no/such/file.json l\xc3\xa4sst sich nicht \xc3\xb6" "ffnen"));

    QFile file(dir.filePath("bom.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xef\xbb\xbf{\"t\": \"\xc3\xbc\"}");
    file.close();
    QCOMPARE(readJsonFile(file.fileName()), QVariant(QVariantMap{{"t", QString::fromUtf8("\xc3\xbc")}}));

    QFile broken(dir.filePath("broken.json"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The text breaks off on its second line, so the message must name "Zeile 2".
    broken.write("{\"a\":\n [1, 2");
    broken.close();
    error.clear();
    QVERIFY(!readJsonFile(broken.fileName(), &error).isValid());
    QVERIFY2(error.contains("Zeile 2"), qPrintable(error));
}

// Each step changes doc, then saves twice. The second save has nothing new since the first, so
// unchanged maps are written from what the last save kept. Both times the file must equal a fresh
// toJsonUtf8(doc).
void JsonTest::savesFollowEveryChange()
{
    // Saves reuse the text of large maps that have not changed since the last
    // save; whatever changes in between, the file must hold the current text.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("fortschritt.json");
    // Keys are zero-padded to three digits, so the sorted order follows i; for example, i = 7
    // gives "k007".
    const auto big = [](const QString& tag, int entries) {
        QVariantMap map;
        for (int i = 0; i < entries; ++i)
            map.insert(QStringLiteral("k%1").arg(i, 3, 10, QLatin1Char('0')), QVariantMap{{"v", tag}, {"i", i}});
        return map;
    };
    QVariantMap doc{{"a", big("a", 100)}, {"b", big("b", 100)}, {"klein", QVariantMap{{"x", 1}}}};

    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"first save", [] {}},
        {"entry of a large map replaced", [&] {
             // The map is copied out, changed and stored back, so doc holds a different map value
             // after each step.
             QVariantMap a = doc.value("a").toMap();
             a.insert("k005", "neu");
             doc.insert("a", a);
         }},
        {"nested record changed", [&] {
             QVariantMap a = doc.value("a").toMap();
             QVariantMap record = a.value("k007").toMap();
             record.insert("v", QString::fromUtf8("ge\xc3\xa4ndert"));
             a.insert("k007", record);
             doc.insert("a", a);
         }},
        {"keys added and removed, values of the same kind changed", [&] {
             // "k0505" sorts between "k050" and "k051", and "k999" after all others. So this step
             // adds keys in the middle and at the end, and removes the first key and one inside.
             QVariantMap a = doc.value("a").toMap();
             a.insert("k005", "anders");
             a.insert("k002", 1.5);
             a.insert("k0505", true);
             a.insert("k999", QVariantList{1});
             a.remove("k010");
             a.remove("k000");
             doc.insert("a", a);
         }},
        {"number and text changed again", [&] {
             QVariantMap a = doc.value("a").toMap();
             a.insert("k002", 2.5);
             a.insert("k0505", false);
             a.insert("k005", "andere");
             doc.insert("a", a);
         }},
        {"changed inside the variant", [&] {
             // Changes the stored map in place through the QVariant's data pointer rather than
             // through a fresh insert into doc.
             static_cast<QVariantMap*>(doc["a"].data())->insert("k001", 5);
         }},
        {"same map one level deeper too", [&] { doc.insert("tief", QVariantMap{{"b", doc.value("b")}}); }},
        {"map replaced by one of the same size", [&] { doc.insert("b", big("B", 100)); }},
        {"deeper copy removed", [&] { doc.remove("tief"); }},
        {"more large maps than are kept", [&] {
             for (int i = 0; i < 20; ++i)
                 doc.insert(QStringLiteral("m%1").arg(i), big(QString::number(i), 70));
         }},
        {"some of them changed", [&] {
             // Every third map, which is m0, m3, and so on up to m18 (seven maps), loses its first
             // key.
             for (int i = 0; i < 20; i += 3) {
                 QVariantMap m = doc.value(QStringLiteral("m%1").arg(i)).toMap();
                 m.remove("k000");
                 doc.insert(QStringLiteral("m%1").arg(i), m);
             }
         }},
    };
    for (const auto& [name, change] : steps) {
        change();
        for (int round = 0; round < 2; ++round) {
            QVERIFY2(writeJsonFile(path, doc), name);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll() == toJsonUtf8(doc), name);
        }
    }
}

// A file already named path + ".neu" must survive the writes untouched, and no other file may be
// left next to the target. The second write is shorter than the first, so the check also catches
// bytes of the old content left over.
void JsonTest::replacesFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.json");
    // The fixed temporary name of earlier versions is someone else's file now.
    QFile stale(path + ".neu");
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("stale stale stale stale stale");
    stale.close();

    const QVariantMap first{{"b", 1}, {"a", QString::fromUtf8("\xc3\xa4")}};
    QVERIFY(writeJsonFile(path, first));
    QVERIFY(writeJsonFile(path, QVariantMap{{"x", true}}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"f.json", "f.json.neu"}));
    // 29 is the length of the five-word stale text: 5 × 5 letters + 4 spaces.
    QCOMPARE(stale.size(), qint64(29));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("{\n \"x\": true\n}"));
    // The target is replaced while the reading handle is still open. Closing and reopening then
    // shows the new content, with key a sorted before b.
    QVERIFY(writeJsonFile(path, first));
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("{\n \"a\": \"\xc3\xa4\",\n \"b\": 1\n}"));
    // Only owner read and write may be set; ReadUser and WriteUser name the same bits for the
    // current user.
    QCOMPARE(file.permissions() & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

// Each row builds an obstacle so that writing must fail. It gives the words the error must
// contain. A missing obstacle leaves the folder "fehlt" absent.
void JsonTest::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("target");  // relative to the test folder
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason");
    QTest::newRow("directory in the way") << "f.json" << "directory" << "Ordner";
    QTest::newRow("missing directory") << "fehlt/f.json" << "" << "Ordner fehlt";
    QTest::newRow("file where a directory should be") << "datei/f.json" << "file datei" << "kein Ordner";
    QTest::newRow("link loop") << "f.json" << "loop" << "Verknüpfungen";
}

void JsonTest::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, target);
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(target);
    // "directory" turns the target itself into a folder. "file datei" makes the parent an empty
    // regular file. "loop" makes f.json and b links to each other.
    if (obstacle == "directory") {
        QVERIFY(QDir(dir.path()).mkdir(target));
    } else if (obstacle == "file datei") {
        QFile file(dir.filePath("datei"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (obstacle == "loop") {
        QVERIFY(QFile::link(dir.filePath("b"), path));
        QVERIFY(QFile::link(path, dir.filePath("b")));
    }
    // The listing is taken after the obstacle exists. Any temporary file left by the failed write
    // would show up as a difference.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    QString error;
    QVERIFY(!writeJsonFile(path, QVariantMap{{"neu", 1}}, &error));
    QVERIFY2(error.contains(reason) && error.contains("lässt sich nicht schreiben"), qPrintable(error));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
}

void JsonTest::largeSavesKeepTheirOrder()
{
    // Once the file is large, saves go to the saver's thread; however they
    // overlap, the newest document is the one left on disk, also when the
    // saver is destroyed with saves still queued.
    QTemporaryDir dir;
    // Each document has 20000 entries and a "serial" so that the saved version can be told apart.
    const QString path = dir.filePath("fortschritt.json");
    const auto document = [](int serial) {
        QVariantMap doc = bigDocument(QStringLiteral("M"), 20000);
        doc.insert("serial", serial);
        return doc;
    };
    {
        BackgroundSaver saver;
        QSignalSpy spy(&saver, &BackgroundSaver::saved);
        saver.save(path, document(0));
        // The first save makes the file reach the saver's large-document size; from then on saves
        // take the background path.
        QCOMPARE(spy.count(), 1);  // the first, while the file was still small: at once
        QVERIFY(QFileInfo(path).size() >= BackgroundSaver::kLargeDocument);
        for (int serial = 1; serial <= 20; ++serial)
            saver.save(path, document(serial));
        saver.waitForIdle();
        // The serial is read back as 20.0 because parsed numbers are doubles.
        QCOMPARE(readJsonFile(path).toMap().value("serial"), QVariant(20.0));
        // This runs the event loop so the saved signals from the background saves get delivered.
        // The count check covers signals that had already arrived.
        QVERIFY(spy.wait(5000) || spy.count() > 1);
        QTRY_VERIFY(spy.count() >= 2);
        // Each saved emission carries a success flag first and a message second; the message is
        // shown if the flag is false.
        for (const QList<QVariant>& result : spy)
            QVERIFY2(result.at(0).toBool(), qPrintable(result.at(1).toString()));
        // These saves are still queued when the saver goes out of scope, so its destruction must
        // finish them and leave serial 25.
        for (int serial = 21; serial <= 25; ++serial)
            saver.save(path, document(serial));
    }
    QCOMPARE(readJsonFile(path).toMap().value("serial"), QVariant(25.0));
    // Only the target remains, with no temporary file left from the background saves.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"fortschritt.json"});
}

void JsonTest::fileIsAlwaysWholeWhenTheWriterIsKilled()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fortschritt.json");
    // Both documents pass through text and back, so they hold the same value types that
    // readJsonFile returns and compare equal to what it reads.
    const QVariant a = parseJson(toJsonText(bigDocument("A", 1500)));
    const QVariant b = parseJson(toJsonText(bigDocument("B", 1500)));
    QVERIFY(writeJsonFile(path, a));
    int sawA = 0;
    int sawB = 0;
    // Each round starts this same program as a child with QB_SAVE_LOOP set, lets it overwrite the
    // file for a random while, and kills it. The file must then hold exactly one of the two
    // documents, never a mix or a cut-off text.
    for (int round = 0; round < 80; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QB_SAVE_LOOP", path);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        // bounded(150) gives 0 to 149, so the child runs for 30 to 179 ms before the kill.
        QTest::qSleep(30 + int(QRandomGenerator::global()->bounded(150)));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        const QVariant now = readJsonFile(path);
        QVERIFY2(now == a || now == b, qPrintable(QString("round %1: file is neither document").arg(round)));
        (now == a ? sawA : sawB)++;
    }
    qInfo("old document %d times, new document %d times", sawA, sawB);
    // Seeing both documents shows that the kills landed at different points of the writing, not
    // always before or after it.
    QVERIFY2(sawA > 0 && sawB > 0, "the writer was never caught between the two documents");
}

int main(int argc, char** argv)
{
    // Child mode is checked before QCoreApplication is created, so the child goes straight into
    // saveLoop and never runs the tests.
    const QByteArray loopPath = qgetenv("QB_SAVE_LOOP");
    if (!loopPath.isEmpty())
        return saveLoop(QString::fromLocal8Bit(loopPath));
    QCoreApplication app(argc, argv);
    JsonTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_json.moc"
