// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's helper types: syntax colouring, Markdown conversion, line offsets.
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include "ui/codehighlighter.h"
#include "ui/markdowntext.h"
#include "ui/syntaxrules.h"

namespace {

// Colour of the character at (line, column), both 0-based; "" when plain.
QString colourAt(QTextDocument& doc, int line, int column)
{
    // Looks only at the layout's extra format ranges, which hold the highlighter's colours; the
    // first range covering the column that sets a foreground wins.
    const QTextBlock block = doc.findBlockByNumber(line);
    const auto ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange& r : ranges) {
        if (column >= r.start && column < r.start + r.length && r.format.hasProperty(QTextFormat::ForegroundBrush))
            return r.format.foreground().color().name();
    }
    return QString();
}

// Expected colours are written in lowercase #rrggbb, the form QColor::name returns, so the strings
// compare exactly.
const QString kKeyword = QStringLiteral("#5aa9ff");
const QString kType = QStringLiteral("#c792ea");
const QString kString = QStringLiteral("#7ee787");
const QString kNumber = QStringLiteral("#ffb14e");
const QString kComment = QStringLiteral("#8a8a95");

}  // namespace

class TestUiTypes : public QObject {
    Q_OBJECT

private slots:
    void colours_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("line");
        // The colour is checked at the marker's first character only.
        QTest::addColumn<QString>("marker");  // first occurrence on that line
        QTest::addColumn<QString>("colour");

        QTest::newRow("c keyword") << "c" << "return 0;" << 0 << "return" << kKeyword;
        // These rows check that one construct's delimiter inside another is ignored: a quote in a
        // comment, and a comment marker in a string.
        QTest::newRow("c quote in a comment") << "c" << "int x; // a \"q\"" << 0 << "\"q" << kComment;
        QTest::newRow("c comment marker in a string") << "c" << "char *s = \"http://x\";" << 0 << "//" << kString;
        QTest::newRow("c block comment runs on") << "c" << "/* one\nstill */ int y;" << 1 << "still" << kComment;
        QTest::newRow("c code after a block comment") << "c" << "/* one\nstill */ int y;" << 1 << "int" << kType;
        QTest::newRow("c closed block comment") << "c" << "/* open */\nint y;" << 1 << "int" << kType;
        QTest::newRow("c number") << "c" << "x = 42;" << 0 << "42" << kNumber;
        // The quote in 'a must not open a literal; if it did, the "str" after it would be coloured
        // as a string.
        QTest::newRow("rust lifetime is no string") << "rust" << "fn f<'a>(x: &'a str) {}" << 0 << "str" << kType;
        QTest::newRow("rust char literal") << "rust" << "let c = 'x';" << 0 << "'x'" << kString;
        QTest::newRow("rust macro") << "rust" << "println!(\"{}\", 1);" << 0 << "println!" << QStringLiteral("#ff8f6b");
        QTest::newRow("python hash in a string") << "python" << "s = \"#no\"  # yes" << 0 << "#no" << kString;
        QTest::newRow("python comment") << "python" << "s = \"#no\"  # yes" << 0 << "# yes" << kComment;
        QTest::newRow("python triple quote runs on") << "python" << "\"\"\"doc\nmore\"\"\"\nx = 1" << 1 << "more" << kString;
        QTest::newRow("python after triple quote") << "python" << "\"\"\"doc\nmore\"\"\"\nx = 1" << 2 << "1" << kNumber;
        // A language without rules leaves every character without a foreground, which colourAt
        // reports as an empty string.
        QTest::newRow("unknown language stays plain") << "basic" << "PRINT 1" << 0 << "1" << QString();
    }

    void colours()
    {
        QFETCH(QString, language);
        QFETCH(QString, code);
        QFETCH(int, line);
        QFETCH(QString, marker);
        QFETCH(QString, colour);

        QTextDocument doc;
        doc.setPlainText(code);
        SyntaxRules rules(&doc);
        rules.setLanguage(language);
        // indexOf gives -1 when the marker is not on that line, which the following check turns
        // into a clear failure instead of a wrong lookup.
        const int column = int(doc.findBlockByNumber(line).text().indexOf(marker));
        QVERIFY(column >= 0);
        QCOMPARE(colourAt(doc, line, column), colour);
    }

    // Closing a block comment on a later line re-colours the lines below it.
    void editsCarryTheState()
    {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("/* open\nint x;\nint y;"));
        doc.documentLayout();  // edits are announced only to a laid-out document, as in a TextEdit
        SyntaxRules rules(&doc);
        rules.setLanguage(QStringLiteral("c"));
        QCoreApplication::processEvents();  // the highlighter's first pass is queued
        QCOMPARE(colourAt(doc, 2, 0), kComment);
        QTextCursor cursor(doc.findBlockByNumber(0));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(QStringLiteral(" */"));
        QCOMPARE(colourAt(doc, 1, 0), kType);
        QCOMPARE(colourAt(doc, 2, 0), kType);
    }

    void markdown()
    {
        MarkdownText md;
        // Empty or whitespace-only input gives an empty string, not an empty HTML page.
        QCOMPARE(md.toHtml(QString(), 16), QString());
        QCOMPARE(md.toHtml(QStringLiteral("  \n"), 16), QString());

        const QString html = md.toHtml(QStringLiteral("Mit `printf` und **fett**."), 16);
        QVERIFY(html.contains(QStringLiteral("DejaVu Sans Mono")));
        // The second argument sets the body size in pixels.
        QVERIFY(html.contains(QStringLiteral("font-size:16px")));
        // Inline code takes the size of the text around it, not a point size of its own.
        QVERIFY(!html.contains(QStringLiteral("pt;")));
        QVERIFY(html.contains(QStringLiteral("font-weight")));
    }

    // A code block reads as one piece at the code size: no paragraph room
    // between its lines, room after it, and lines that may wrap on a narrow
    // screen; inline code keeps the text size.
    void markdownCodeBlock()
    {
        MarkdownText md;
        QTextDocument doc;
        // Here 16 is the text size and 20 the code size; the fence lines and blank lines do not
        // become blocks of their own, leaving five blocks.
        doc.setHtml(md.toHtml(QStringLiteral("Mit `f`:\n\n```\nint f() {\n    return 1;\n}\n```\n\nDanach."), 16, 20));
        QStringList lines;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            lines << b.text();
        QCOMPARE(lines, (QStringList{"Mit f:", "int f() {", "    return 1;", "}", "Danach."}));
        auto block = [&](int n) { return doc.findBlockByNumber(n); };
        auto sizeOf = [](const QTextBlock& b) { return b.begin().fragment().charFormat().font().pixelSize(); };
        // Blocks 1 and 2 are inner code lines with no bottom margin; block 3 ends the code block
        // and block 0 is a paragraph, so both keep some space below.
        QCOMPARE(block(1).blockFormat().bottomMargin(), 0.0);
        QCOMPARE(block(2).blockFormat().bottomMargin(), 0.0);
        QVERIFY(block(3).blockFormat().bottomMargin() > 0);
        QVERIFY(block(0).blockFormat().bottomMargin() > 0);
        for (int n : {1, 2, 3}) {
            QCOMPARE(sizeOf(block(n)), 20);
            QVERIFY(!block(n).blockFormat().nonBreakableLines());
        }
        const QTextBlock intro = block(0);
        // Only fragments whose whole text is "f" are checked, so the inline code must keep the 16
        // px text size.
        for (auto it = intro.begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == QStringLiteral("f"))
                QCOMPARE(it.fragment().charFormat().font().pixelSize(), 16);
    }

    void codeSpans_data()
    {
        QTest::addColumn<QString>("text");
        // A null string selects the one-argument call; an empty string is passed on as the colour
        // and yields spans with no color property.
        QTest::addColumn<QString>("color");  // null: the default
        QTest::addColumn<QString>("html");
        const QString span = QStringLiteral("<span style=\"font-family:'DejaVu Sans Mono'; color:#e6d38a\">");
        const QString plainSpan = QStringLiteral("<span style=\"font-family:'DejaVu Sans Mono'\">");
        QTest::newRow("plain") << "In der Funktion main" << QString() << "In der Funktion main";
        // Markup characters outside backticks are escaped, not interpreted.
        QTest::newRow("markup stays literal") << "#include <stdio.h> & mehr" << QString() << "#include &lt;stdio.h&gt; &amp; mehr";
        QTest::newRow("code span") << "Mit `printf(\"%d\")`." << QString() << "Mit " + span + "printf(&quot;%d&quot;)</span>.";
        // A backtick without a partner stays a literal character.
        QTest::newRow("unclosed backtick") << "a ` b" << QString() << "a ` b";
        QTest::newRow("in the text's colour") << "`&` vor `&mut`" << QStringLiteral("") << plainSpan + "&amp;</span> vor " + plainSpan + "&amp;mut</span>";
        // Each newline, including a trailing one, becomes <br>.
        QTest::newRow("line breaks kept") << "eins\nzwei `x`\n" << QString() << "eins<br>zwei " + span + "x</span><br>";
    }

    void codeSpans()
    {
        QFETCH(QString, text);
        QFETCH(QString, color);
        QFETCH(QString, html);
        QCOMPARE(color.isNull() ? MarkdownText().codeSpans(text) : MarkdownText().codeSpans(text, color), html);
    }

    void lineStart()
    {
        const QString text = QStringLiteral("a\nbb\nc");
        QCOMPARE(CodeHighlighter::lineStart(text, 1), 0);
        QCOMPARE(CodeHighlighter::lineStart(text, 2), 2);
        QCOMPARE(CodeHighlighter::lineStart(text, 3), 5);
        QCOMPARE(CodeHighlighter::lineStart(text, 4), -1);
        QCOMPARE(CodeHighlighter::lineStart(text, 0), -1);
    }
};

QTEST_MAIN(TestUiTypes)
#include "tst_uitypes.moc"
