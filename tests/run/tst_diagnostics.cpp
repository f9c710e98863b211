// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The German texts of compiler and Python messages, from output captured on
// Debian 12 (gcc/g++ 12.2, LC_ALL=C, -Wall; Python 3.11).
#include <QTest>

#include "run/compilerdiagnostics.h"
#include "run/pythonerrors.h"

// Checks that compiler and Python error texts come out in German. translateCompilerMessage maps
// one message body to a sentence. compilerDiagnostics splits whole compiler output into Diagnostic
// entries with text, original and line, and pythonError reads a traceback into text, line and
// original. Names taken from a message reappear in German quotes, and anything not recognized
// passes through unchanged. The captured outputs fix which lines count as diagnostics, which
// places are kept, and how the line of a missing semicolon is moved back.
class TestDiagnostics : public QObject {
    Q_OBJECT
private slots:
    void compilerMessages_data();
    void compilerMessages();
    void unknownMessageStaysAsItIs();
    void placesAndFiles();
    void missingSemicolonMarksItsLine_data();
    void missingSemicolonMarksItsLine();
    void pythonExceptions_data();
    void pythonExceptions();
};

void TestDiagnostics::compilerMessages_data() {
    QTest::addColumn<QString>("message");  // after "error: " or "warning: "
    QTest::addColumn<QString>("german");
    // Rows are built from UTF-8 because the German texts hold umlauts and typographic quotes.
    auto row = [](const char* tag, const char* message, const char* german) {
        QTest::newRow(tag) << QString::fromUtf8(message) << QString::fromUtf8(german);
    };
    // Five differently worded gcc and g++ messages all mean a missing semicolon and map to the
    // same sentence.
    row("missing ; (C)", "expected ',' or ';' before 'return'", "Am Ende dieser Zeile fehlt ein „;“.");
    row("missing ; (C++)", "expected ',' or ';' before 'std'", "Am Ende dieser Zeile fehlt ein „;“.");
    row("missing ; before }", "expected ';' before '}' token", "Am Ende dieser Zeile fehlt ein „;“.");
    row("missing ; after a declaration (C)", "expected '=', ',', ';', 'asm' or '__attribute__' before 'if'",
        "Am Ende dieser Zeile fehlt ein „;“.");
    row("missing ; after a declaration (C++)", "expected initializer before 'if'", "Am Ende dieser Zeile fehlt ein „;“.");
    row("undeclared", "'zahl' undeclared (first use in this function)",
        "„zahl“ ist nicht deklariert – vertippt, oder fehlt die Deklaration?");
    // A did-you-mean suffix changes the sentence so that it offers the suggested name.
    row("undeclared, did you mean", "'zahk' undeclared (first use in this function); did you mean 'zahl'?",
        "„zahk“ ist nicht deklariert – meintest du „zahl“?");
    row("C++ not declared", "'cout' was not declared in this scope",
        "„cout“ ist hier nicht deklariert – vertippt, oder fehlt ein #include oder „std::“?");
    // The std:: prefix is put back in front of the name.
    row("C++ not in std", "'vektor' is not a member of 'std'", "„std::vektor“ gibt es nicht – vertippt, oder fehlt ein #include?");
    row("implicit declaration", "implicit declaration of function 'rechne' [-Wimplicit-function-declaration]",
        "Die Funktion „rechne“ ist nicht deklariert – fehlt ein #include oder ein Prototyp?");
    // This message contains the words of the implicit-declaration row above yet expects its own
    // text, so the built-in form must be recognized first.
    row("built-in without include",
        "incompatible implicit declaration of built-in function 'printf' [-Wbuiltin-declaration-mismatch]",
        "„printf“ wird ohne das passende #include benutzt.");
    row("type mismatch", "incompatible types when assigning to type 'int' from type 'struct P'",
        "Ein Wert vom Typ „struct P“ passt nicht zum Typ „int“.");
    // The {aka ...} part is dropped, leaving only the type as written.
    row("C++ conversion",
        "cannot convert 'std::string' {aka 'std::__cxx11::basic_string<char>'} to 'int' in initialization",
        "„std::string“ lässt sich nicht in „int“ umwandeln.");
    row("missing } (C)", "expected declaration or statement at end of input",
        "Am Ende fehlt etwas – meist eine schließende Klammer „}“.");
    row("missing } (C++)", "expected '}' at end of input", "Am Ende fehlt eine schließende Klammer „}“.");
    row("too few arguments", "too few arguments to function 'f'", "Beim Aufruf von „f“ fehlen Argumente.");
    // For C++ the whole signature inside the quotes is kept as the name.
    row("too few arguments (C++)", "too few arguments to function 'int f(int, int)'",
        "Beim Aufruf von „int f(int, int)“ fehlen Argumente.");
    row("too many arguments", "too many arguments to function 'f'", "Beim Aufruf von „f“ stehen zu viele Argumente.");
    // The placeholder, both types and the argument number are all carried into the sentence.
    row("printf type", "format '%d' expects argument of type 'int', but argument 2 has type 'double' [-Wformat=]",
        "Der Platzhalter „%d“ erwartet „int“, aber Argument 2 hat den Typ „double“.");
    row("printf missing argument", "format '%d' expects a matching 'int' argument [-Wformat=]",
        "Zum Platzhalter „%d“ fehlt ein Argument vom Typ „int“.");
    row("printf extra argument", "too many arguments for format [-Wformat-extra-args]",
        "Es stehen mehr Argumente da, als das Format Platzhalter hat.");
    row("assignment as condition", "suggest parentheses around assignment used as truth value [-Wparentheses]",
        "Hier steht eine Zuweisung „=“ als Bedingung – gemeint ist wohl der Vergleich „==“.");
    row("unused variable", "unused variable 'x' [-Wunused-variable]", "Die Variable „x“ wird nie benutzt.");
    row("uninitialized", "'x' is used uninitialized [-Wuninitialized]",
        "„x“ wird benutzt, bevor sie einen Wert bekommen hat.");
    row("no return", "control reaches end of non-void function [-Wreturn-type]",
        "Die Funktion kann enden, ohne mit „return“ einen Wert zu liefern.");
    row("return without value", "'return' with no value, in function returning non-void [-Wreturn-type]",
        "„return“ ohne Wert in einer Funktion, die einen Wert liefern muss.");
    // C and C++ word this differently, yet both give the same sentence with the token named.
    row("expected expression", "expected expression before ';' token", "Vor „;“ fehlt ein Ausdruck (ein Wert).");
    row("C++ expected expression", "expected primary-expression before 'int'", "Vor „int“ fehlt ein Ausdruck (ein Wert).");
    row("expected name", "expected identifier or '(' before numeric constant", "Hier erwartet der Compiler einen Namen.");
    row("name starting with a digit", "invalid suffix \"x\" on integer constant", "Ein Name darf nicht mit einer Ziffer beginnen.");
    // The trailing type after have is left out of the sentence.
    row("conflicting types", "conflicting types for 'f'; have 'double(int)'",
        "„f“ ist zweimal mit verschiedenen Typen deklariert.");
    row("redefinition", "redefinition of 'x'", "„x“ ist doppelt definiert.");
    row("missing header", "stdoi.h: No such file or directory",
        "Die Datei „stdoi.h“ gibt es nicht – stimmt der Name im #include?");
    // The linker's backtick and quote become German quotes around the name.
    row("linker", "undefined reference to `rechne'",
        "„rechne“ ist nirgends definiert – vertippt, oder fehlt die Funktion (bei „main“: das Hauptprogramm)?");
    row("lvalue", "lvalue required as left operand of assignment", "Links vom „=“ muss eine Variable stehen.");
    // The escaped byte is not shown in the German text.
    row("stray character", "stray '\\302' in program",
        "Dieses Zeichen gehört nicht in den Code (oft ein Sonderzeichen oder ein typografisches Anführungszeichen).");
    row("open string", "missing terminating \" character", "Ein Text in Anführungszeichen wird nicht geschlossen.");
    row("operands", "invalid operands to binary + (have 'struct P' and 'int')",
        "Der Operator „+“ passt nicht zu den Typen „struct P“ und „int“.");
    // As with conversions, both aka parts are dropped from the operand types.
    row("C++ operator",
        "no match for 'operator<<' (operand types are 'std::ostream' {aka 'std::basic_ostream<char>'} and 'P')",
        "Der Operator „<<“ passt nicht zu den Typen „std::ostream“ und „P“.");
    row("pointer from integer",
        "passing argument 1 of 'strlen' makes pointer from integer without a cast [-Wint-conversion]",
        "Argument 1 von „strlen“ muss ein Zeiger sein, hier steht eine Zahl.");
    row("unknown type", "unknown type name 'bool'", "Den Typ „bool“ kennt der Compiler nicht – fehlt ein #include?");
    // Pointer-to-int and int-to-pointer give mirrored sentences, each naming the types in its own
    // order.
    row("pointer into an int", "initialization of 'int' from 'char *' makes integer from pointer without a cast [-Wint-conversion]",
        "Ein Zeiger („char *“) landet in einer Zahl („int“) – fehlt ein „*“ oder ein „&“?");
    row("int into a pointer", "assignment to 'int *' from 'int' makes pointer from integer without a cast [-Wint-conversion]",
        "Eine Zahl („int“) landet in einem Zeiger („int *“) – fehlt ein „*“ oder ein „&“?");
    row("calling a variable", "called object 'd' is not a function or function pointer",
        "„d“ ist keine Funktion und lässt sich nicht aufrufen.");
    row("void value", "void value not ignored as it ought to be",
        "Eine Funktion ohne Rückgabewert (void) wird als Wert benutzt.");
    row("too many initializers", "excess elements in array initializer",
        "In der Initialisierung stehen mehr Werte, als das Feld Plätze hat.");
}

void TestDiagnostics::compilerMessages() {
    QFETCH(QString, message);
    // QTEST compares against the german column of the current row.
    QTEST(translateCompilerMessage(message), "german");
}

// An unknown message keeps its English text; original loses only the file path and keeps line,
// column and severity.
void TestDiagnostics::unknownMessageStaysAsItIs() {
    const QList<Diagnostic> d = compilerDiagnostics(
        "/home/u/.cache/quellbrett/lauf.c:2:3: error: something gcc 13 says now\n", QString());
    QCOMPARE(d.size(), 1);
    QCOMPARE(d[0].text, QStringLiteral("something gcc 13 says now"));
    QCOMPARE(d[0].original, QStringLiteral("2:3: error: something gcc 13 says now"));
    QCOMPARE(d[0].line, 2);
}

void TestDiagnostics::placesAndFiles() {
    // Real output of an open string literal, a header error and the linker.
    const QByteArray output =
        "/h/.cache/quellbrett/lauf.c: In function 'main':\n"
        "/h/.cache/quellbrett/lauf.c:3:12: warning: missing terminating \" character\n"
        "    3 |     printf(\"hallo);\n"
        "/h/.cache/quellbrett/lauf.c:3:12: error: missing terminating \" character\n"
        "In file included from /h/.cache/quellbrett/lauf.c:1:\n"
        "/h/.cache/quellbrett/h.h:2:3: error: unknown type name 'foo'\n"
        "/usr/bin/ld: /tmp/quellbrett-lauf-x/ccwh6IQa.o: in function `main':\n"
        "lauf.c:(.text+0xa): undefined reference to `rechne'\n"
        "collect2: error: ld returned 1 exit status\n";
    // The In function context line and the echoed source line yield nothing, and a place is kept
    // only for the learner's file.
    const QList<Diagnostic> d = compilerDiagnostics(output, QString());
    // The warning that repeats the error and collect2's summary are dropped.
    QCOMPARE(d.size(), 3);
    QCOMPARE(d[0].line, 3);
    QVERIFY(!d[0].warning);
    QCOMPARE(d[1].line, 0);  // in a header
    // For another file the place is cut off together with the path, leaving the severity and the
    // message.
    QCOMPARE(d[1].original, QStringLiteral("error: unknown type name 'foo'"));
    QCOMPARE(d[2].line, 0);
    // The linker line keeps only the message after the object's place.
    QCOMPARE(d[2].original, QStringLiteral("undefined reference to `rechne'"));
    // No path of any kind survives in original: not the learner's file, the header, the linker or
    // the temporary object.
    for (const Diagnostic& one : d) QVERIFY2(!one.original.contains(QLatin1Char('/')), qPrintable(one.original));
}

// gcc names the token after the gap, but the expected line is that of the code before it; other
// messages keep their own line.
void TestDiagnostics::missingSemicolonMarksItsLine_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("message");  // gcc 12's, at the place it names
    QTest::addColumn<int>("line");
    const QString declaration = QStringLiteral("int main(void) {\n    int n\n\n    if (n) return 1;\n}\n");
    QTest::newRow("after a statement") << QStringLiteral("int main(void) {\n    f()  // f\n    return 0;\n}\n")
                                       << "3:5: error: expected ';' before 'return'" << 2;
    QTest::newRow("after a C declaration")
        << declaration << "4:5: error: expected '=', ',', ';', 'asm' or '__attribute__' before 'if'" << 2;
    QTest::newRow("after a C++ declaration") << declaration << "4:5: error: expected initializer before 'if'" << 2;
    QTest::newRow("inside the line") << QStringLiteral("int main(void) {\n    int x = 5 return x;\n}\n")
                                     << "2:15: error: expected ',' or ';' before 'return'" << 2;
    QTest::newRow("another message stays") << declaration << "4:9: error: 'n' undeclared here" << 4;
}

void TestDiagnostics::missingSemicolonMarksItsLine() {
    QFETCH(QString, source);
    QFETCH(QString, message);
    QFETCH(int, line);
    // The source is passed so that the line can be moved back through the learner's code; the
    // output carries the path prefix the way gcc writes it.
    const QList<Diagnostic> d =
        compilerDiagnostics("/h/.cache/quellbrett/lauf.c:" + message.toUtf8() + "\n", source);
    QCOMPARE(d.size(), 1);
    QCOMPARE(d[0].line, line);
}

void TestDiagnostics::pythonExceptions_data() {
    QTest::addColumn<QString>("last");  // the traceback's last lines
    QTest::addColumn<QString>("german");
    auto row = [](const char* tag, const char* last, const char* german) {
        QTest::newRow(tag) << QString::fromUtf8(last) << QString::fromUtf8(german);
    };
    // For syntax errors the last lines include the echoed code and the caret line before the
    // message.
    row("SyntaxError: bracket", "    print(\"a\"\n         ^\nSyntaxError: '(' was never closed",
        "Die Klammer „(“ wird nie geschlossen.");
    row("SyntaxError: colon", "    if x\n        ^\nSyntaxError: expected ':'", "Hier fehlt ein Doppelpunkt „:“.");
    row("SyntaxError: other", "    x = = 1\n        ^\nSyntaxError: invalid syntax",
        "Ungültige Schreibweise – Python versteht diese Zeile nicht.");
    row("IndentationError: block", "    print(1)\n    ^\nIndentationError: expected an indented block after 'if' statement on line 1",
        "Hier muss eingerückt werden (nach einer Zeile mit „:“).");
    row("IndentationError: unexpected", "    y = 2\nIndentationError: unexpected indent",
        "Diese Zeile ist eingerückt, ohne dass ein Block beginnt.");
    row("NameError", "NameError: name 'zahl' is not defined", "Den Namen „zahl“ kennt Python hier nicht – vertippt oder noch nicht zugewiesen?");
    // The Did you mean hint is dropped, and the sentence is the same as without it.
    row("NameError with hint", "NameError: name 'prnt' is not defined. Did you mean: 'print'?",
        "Den Namen „prnt“ kennt Python hier nicht – vertippt oder noch nicht zugewiesen?");
    row("TypeError: str + int", "TypeError: can only concatenate str (not \"int\") to str",
        "Text und „int“ lassen sich nicht mit + verbinden – wandle den Wert mit str() um.");
    row("TypeError: operands", "TypeError: unsupported operand type(s) for +: 'int' and 'str'",
        "Der Operator „+“ passt nicht zu „int“ und „str“.");
    // The count of missing arguments is carried into the parentheses.
    row("TypeError: arguments", "TypeError: f() missing 1 required positional argument: 'b'",
        "Beim Aufruf von „f“ fehlen Argumente (1).");
    row("ZeroDivisionError", "ZeroDivisionError: division by zero", "Division durch null.");
    row("IndexError", "IndexError: list index out of range", "Der Index liegt außerhalb der Liste (Zählung beginnt bei 0).");
    // The key keeps KeyError's own quotes.
    row("KeyError", "KeyError: 'farbe'", "Den Schlüssel 'farbe' gibt es im Wörterbuch nicht.");
    row("ValueError: int", "ValueError: invalid literal for int() with base 10: 'abc'", "'abc' ist keine ganze Zahl.");
    row("ValueError: other", "ValueError: math domain error", "Der Wert passt hier nicht.");
    row("unknown exception stays", "OSError: [Errno 5] Input/output error", "OSError: [Errno 5] Input/output error");
}

void TestDiagnostics::pythonExceptions() {
    QFETCH(QString, last);
    QFETCH(QString, german);
    const QString text = QStringLiteral("vorher\nTraceback (most recent call last):\n"
                                        "  File \"/home/u/.cache/quellbrett/lauf.py\", line 4, in <module>\n") + last;
    PythonError e;
    QVERIFY(pythonError(text, &e));
    QCOMPARE(e.text, german);
    QCOMPARE(e.line, 4);
    // original is the message line alone, the last line of the row, without echoed code or caret.
    QCOMPARE(e.original, last.section(QLatin1Char('\n'), -1));
}

QTEST_GUILESS_MAIN(TestDiagnostics)
#include "tst_diagnostics.moc"
