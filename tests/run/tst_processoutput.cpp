// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a finished child's raw output and its end into output, error, line,
// notes and plots.
#include <QLocale>
#include <QTest>

#include "run/processoutput.h"

namespace {

// "name:x,y;x,y|name:x,y" for compact comparisons.
QString describe(const PlotList& plots) {
    // Each series becomes its name, a colon and its points as "x,y" joined by ";", and series are
    // joined by "|", so an unnamed series starts with ":"; for example a series "sin" with (0,
    // 0.5) and (1, -15) gives "sin:0,0.5;1,-15". QString::number ignores the locale, so 1000
    // always prints as "1000" and 1.5 as "1.5".
    QStringList series;
    for (const PlotSeries& s : plots) {
        QStringList points;
        for (const PlotPoint& p : s.points)
            points << QString::number(p.x) + QLatin1Char(',') + QString::number(p.y);
        series << s.name + QLatin1Char(':') + points.join(QLatin1Char(';'));
    }
    return series.join(QLatin1Char('|'));
}

// A program that ran (compiled, where the language compiles) and exited.
RunEnd ended(const QString& language, int code) {
    // The flag compiles is true only for "c" and "cpp", so "python" and "rust" count as languages
    // that do not compile here. The flag compiled copies it, so a compiling language is taken to
    // have compiled successfully unless a test clears the flag itself.
    RunEnd end;
    end.language = language;
    end.value = code;
    end.compiles = language == QLatin1String("c") || language == QLatin1String("cpp");
    end.compiled = end.compiles;
    return end;
}

// Expected error text for a non-zero exit, with %1 replaced by the code; for example status(3)
// names status 3.
QString status(int code) {
    return QStringLiteral("Das Programm endete mit dem Status %1 statt 0 (0 heißt: alles in Ordnung).").arg(code);
}

const char* const kTraceback =
    "vorher\n"
    "Traceback (most recent call last):\n"
    "  File \"/home/u/.cache/quellbrett/lauf.py\", line 7, in <module>\n"
    "    f()\n"
    "  File \"/home/u/.cache/quellbrett/lauf.py\", line 3, in f\n"
    "    g()\n"
    "  File \"/usr/lib/python3.11/fractions.py\", line 20, in g\n"
    "ZeroDivisionError: division by zero\n";

}  // namespace

class TestProcessOutput : public QObject {
    Q_OBJECT
private slots:
    void cases_data();
    void cases();
    void endings_data();
    void endings();
    void tracebackDetailHasNoPaths();
    void compileFailure();
    void outputCap_data();
    void outputCap();
    void numbersInTheLocale();
};

// Each row gives raw bytes, a language and an exit code, and expects output, error, errorLine and
// the describe() form of the plots. The RunEnd keeps its defaults apart from what ended() sets.
void TestProcessOutput::cases_data() {
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("plots");

    // Trimming removes only blank lines and spaces at the two ends of the whole output, so the
    // leading blanks of "  hallo" go while the empty line between the words stays.
    QTest::newRow("output trimmed, inner blank lines kept")
        << QByteArray("\n\n  hallo\n\nwelt  \n\n") << "c" << 0 << "hallo\n\nwelt" << "" << 0 << "";
    // A plot line is "plot", an optional name, then x and y; blanks around the line are allowed
    // and "-1.5e1" reads as -15. Lines without a name form a series named "".
    QTest::newRow("plot lines leave the output")
        << QByteArray("a\nplot 1 2\nplot sin 0 0.5\n   plot sin 1 -1.5e1  \nb\n") << "c" << 0
        << "a\nb" << "" << 0 << ":1,2|sin:0,0.5;1,-15";
    // Every one of these stays in the output: fields that are not numbers, a single number, a
    // capital P, a tab instead of a blank, and no blank after "plot". The final "plot  " loses its
    // blanks only because it ends the output.
    QTest::newRow("no plot lines: words, one field, capital P, tab, missing blank")
        << QByteArray("plot x\nplot a b c\nPlot 1 2\nplot 1\nplot\t1 2\nplot1 2\nplot  ") << "c" << 0
        << "plot x\nplot a b c\nPlot 1 2\nplot 1\nplot\t1 2\nplot1 2\nplot" << "" << 0 << "";
    // Series come in the order of their first lines: b, then a, then the unnamed one, while the
    // points of each series keep their own order.
    QTest::newRow("interleaved series keep the order of their first lines")
        << QByteArray("plot b 0 1\nplot a 0 2\nplot b 1 3\nplot a 1 4\nplot 5 6\n") << "python" << 0
        << "" << "" << 0 << "b:0,1;1,3|a:0,2;1,4|:5,6";
    // Only the first two numbers after the name count, so "s 1 2 3 4" yields the single point (1,
    // 2).
    QTest::newRow("fields beyond x and y are ignored")
        << QByteArray("plot s 1 2 3 4\n") << "c" << 0 << "" << "" << 0 << "s:1,2";
    // The "\r" before each "\n" is dropped, so neither the output nor the plot line keeps it.
    QTest::newRow("carriage returns")
        << QByteArray("hallo\r\nplot 1 2\r\n") << "c" << 0 << "hallo" << "" << 0 << ":1,2";
    // The explicit length of 21 keeps the embedded NUL, which would otherwise end the literal: 12
    // bytes up to the first newline plus 9 for "plot 1 2\n". NUL, 0x01, DEL and ESC become their
    // Unicode control pictures, while "[1m" stays as text.
    QTest::newRow("control bytes are shown, NUL as a symbol, the rest stays")
        << QByteArray("ab\0cd\x01\x7f\x1b[1m\nplot 1 2\n", 21) << "c" << 0
        << QString::fromUtf8("ab␀cd␁␡␛[1m") << "" << 0 << ":1,2";
    // With exit code 0 a last line that looks like a diagnostic stays plain output, and no error
    // is reported.
    QTest::newRow("exit 0 is no error, whatever the last line says")
        << QByteArray("oxlet:3:9 error: hier\n") << "rust" << 0 << "oxlet:3:9 error: hier" << "" << 0
        << "";

    // For rust with exit code 1, a last non-blank line of the form "oxlet:LINE:COL message"
    // becomes the error. Its LINE, here 12, becomes errorLine, and the line leaves the output.
    QTest::newRow("diagnostic line gives message and line and leaves the output")
        << QByteArray("eins\noxlet:12:5 error[E0382]: Wert von `s` wurde verschoben\n\n") << "rust" << 1
        << "eins" << "error[E0382]: Wert von `s` wurde verschoben" << 12 << "";
    // Position 0:0 yields errorLine 0, which the cases use to mean no line.
    QTest::newRow("diagnostic without a position")
        << QByteArray("oxlet:0:0 error[E0268]: `break` steht ausserhalb einer Schleife\n") << "rust" << 1
        << "" << "error[E0268]: `break` steht ausserhalb einer Schleife" << 0 << "";
    // For a compiled C program the diagnostic pattern is not applied, so the "tarn:3:4" line stays
    // in the output with its leading blanks, and the error is the generic status text.
    QTest::newRow("a C program's last line is its own output, not a message")
        << QByteArray("1\n2\n  tarn:3:4 kaputt  \n\n") << "c" << 3
        << "1\n2\n  tarn:3:4 kaputt" << status(3) << 0 << "";
    // A plot line at the end still goes to the plots, and the failure is reported only by the
    // status text.
    QTest::newRow("last line may be a plot line")
        << QByteArray("plot 1 2\n") << "c" << 1 << "" << status(1) << 0 << ":1,2";
    // An exit code other than 0 gives the status text even when nothing was printed.
    QTest::newRow("failure without output")
        << QByteArray() << "c" << 3 << "" << status(3) << 0 << "";
    // Output made only of blanks and tabs trims to empty, and code 101 still gives the status
    // text.
    QTest::newRow("failure with only blank output")
        << QByteArray(" \n\t\n") << "rust" << 101 << "" << status(101) << 0 << "";

    QTest::newRow("python traceback: German text, last entry for the source file")
        << QByteArray(kTraceback) << "python" << 1 << "vorher" << "Division durch null." << 3 << "";
    // Python failures never use the "name:line:col" pattern, so this line stays output and the
    // status text is the error.
    QTest::newRow("python: the diagnostic pattern does not apply")
        << QByteArray("x:1:2 foo\n") << "python" << 1 << "x:1:2 foo" << status(1) << 0 << "";
    // A traceback frame from any file other than lauf.py is not taken for a traceback, so all of
    // it stays in the output, trimmed, and the error is only the status text.
    QTest::newRow("python: other files than lauf.py are no traceback of the learner's")
        << QByteArray("  File \"/tmp/other.py\", line 4, in <module>\nNameError: x\n") << "python" << 1
        << "File \"/tmp/other.py\", line 4, in <module>\nNameError: x" << status(1) << 0 << "";
    QTest::newRow("python failure without output still reports the failure")
        << QByteArray() << "python" << 2 << "" << status(2) << 0 << "";
}

// QTEST compares each result field with the column of the same name in the current row. No row
// sets a run limit, so timedOut has to stay false.
void TestProcessOutput::cases() {
    QFETCH(QByteArray, raw);
    QFETCH(QString, language);
    QFETCH(int, code);
    const RunResult r = processOutput(raw, ended(language, code));
    QTEST(r.output, "output");
    QTEST(r.error, "error");
    QTEST(r.errorLine, "line");
    QTEST(describe(r.plots), "plots");
    QVERIFY(!r.timedOut);
}

// The kind of end is stored as a plain int, so the column needs no metatype for RunEnd::How. The
// flags column is read with contains(), so one row could set both flags.
void TestProcessOutput::endings_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("flags");  // "stack", "memory"
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("note");
    // These two texts are shared by several rows below.
    const QString segv = QStringLiteral("Speicherzugriffsfehler – oft ein NULL-Zeiger oder ein Index außerhalb des Feldes.");
    const QString memory = QStringLiteral("Das Programm hat zu viel Speicher verlangt (mehr als 1 GiB) und wurde beendet.");

    // Signal 11 (SIGSEGV on Linux) keeps whatever was printed before the crash as output.
    QTest::newRow("crash after output keeps the output")
        << "c" << int(RunEnd::Signalled) << 11 << QByteArray() << QByteArray("vor dem Absturz\n")
        << "vor dem Absturz" << segv << 0 << "";
    // The stackOverflow flag turns the same signal 11 into the stack overflow text.
    QTest::newRow("stack overflow")
        << "cpp" << int(RunEnd::Signalled) << 11 << QByteArray("stack") << QByteArray("los\n") << "los"
        << "Stapelüberlauf – meist ruft sich eine Funktion ohne Ende selbst auf." << 0 << "";
    // Signal 8 (SIGFPE) gives the arithmetic text.
    QTest::newRow("division by zero")
        << "c" << int(RunEnd::Signalled) << 8 << QByteArray() << QByteArray() << ""
        << "Rechenfehler – meist eine Division durch null mit ganzen Zahlen." << 0 << "";
    // On signal 6 the assert line is parsed: the condition "x > 0" goes into the text and the 5
    // after the file name becomes errorLine. The line then leaves the output, leaving "a".
    QTest::newRow("assert names its condition and line")
        << "c" << int(RunEnd::Signalled) << 6 << QByteArray()
        << QByteArray("a\nlauf: /home/u/.cache/quellbrett/lauf.c:5: main: Assertion `x > 0' failed.\n") << "a"
        << "Die Bedingung „x > 0“ im assert ist nicht erfüllt." << 5 << "";
    // Signal 6 without an assert line gives the plain abort text.
    QTest::newRow("abort without assert")
        << "c" << int(RunEnd::Signalled) << 6 << QByteArray() << QByteArray() << ""
        << "Das Programm hat sich selbst abgebrochen (abort)." << 0 << "";
    // From the what() line of a vector range check, the index 5 and the size 3 are taken into the
    // message, and both terminate lines leave the output.
    QTest::newRow("uncaught C++ exception")
        << "cpp" << int(RunEnd::Signalled) << 6 << QByteArray()
        << QByteArray("terminate called after throwing an instance of 'std::out_of_range'\n"
                      "  what():  vector::_M_range_check: __n (which is 5) >= this->size() (which is 3)\n")
        << "" << "Eine Ausnahme (std::out_of_range) wurde nicht abgefangen: at(5) liegt außerhalb – es gibt nur 3 "
                 "Elemente, und der Index zählt ab 0." << 0 << "";
    // A string's at() gives the same message, with its own numbers 7 and 2.
    QTest::newRow("string index")
        << "cpp" << int(RunEnd::Signalled) << 6 << QByteArray()
        << QByteArray("terminate called after throwing an instance of 'std::out_of_range'\n"
                      "  what():  basic_string::at: __n (which is 7) >= this->size() (which is 2)\n")
        << "" << "Eine Ausnahme (std::out_of_range) wurde nicht abgefangen: at(7) liegt außerhalb – es gibt nur 2 "
                 "Elemente, und der Index zählt ab 0." << 0 << "";
    // An invalid_argument whose what() is "stoi" gets an explanation instead of the bare word.
    QTest::newRow("stoi without a number")
        << "cpp" << int(RunEnd::Signalled) << 6 << QByteArray()
        << QByteArray("terminate called after throwing an instance of 'std::invalid_argument'\n  what():  stoi\n")
        << "" << "Eine Ausnahme (std::invalid_argument) wurde nicht abgefangen: Der Text beginnt nicht mit einer Zahl."
        << 0 << "";
    // The same what() text under runtime_error is kept verbatim, so the translation depends on the
    // exception type as well as the text.
    QTest::newRow("the learner's own exception text stays")
        << "cpp" << int(RunEnd::Signalled) << 6 << QByteArray()
        << QByteArray("terminate called after throwing an instance of 'std::runtime_error'\n  what():  stoi\n")
        << "" << "Eine Ausnahme (std::runtime_error) wurde nicht abgefangen: stoi" << 0 << "";
    // bad_alloc gives the memory text, and unlike the other exceptions its terminate lines stay in
    // the output.
    QTest::newRow("bad_alloc is the memory limit")
        << "cpp" << int(RunEnd::Signalled) << 6 << QByteArray()
        << QByteArray("terminate called after throwing an instance of 'std::bad_alloc'\n  what():  std::bad_alloc\n")
        << "terminate called after throwing an instance of 'std::bad_alloc'\n  what():  std::bad_alloc"
        << memory << 0 << "";
    // With the nearMemoryLimit flag, signal 11 reports the memory text instead of the segv text.
    QTest::newRow("crash near the memory limit")
        << "c" << int(RunEnd::Signalled) << 11 << QByteArray("memory") << QByteArray() << "" << memory << 0 << "";
    // A Python MemoryError with exit code 1 gives the memory text. The traceback stays in the
    // output and errorLine stays 0, although the frame is in lauf.py.
    QTest::newRow("python MemoryError")
        << "python" << int(RunEnd::Exited) << 1 << QByteArray()
        << QByteArray("Traceback (most recent call last):\n  File \"/x/lauf.py\", line 2, in <module>\nMemoryError\n")
        << "Traceback (most recent call last):\n  File \"/x/lauf.py\", line 2, in <module>\nMemoryError"
        << memory << 0 << "";
    // On the run limit the output is kept whole, even a diagnostic-like last line, and the time
    // text is the error.
    QTest::newRow("time limit keeps the output, ignores the last line")
        << "rust" << int(RunEnd::RunLimit) << 0 << QByteArray() << QByteArray("1\n2\noxlet:3:4 error: x\n")
        << "1\n2\noxlet:3:4 error: x"
        << "Das Programm wurde nach 10 s abgebrochen. Meist ist eine Schleife schuld, die nicht endet." << 0 << "";
    // A stop by the learner leaves error empty and reports only through note.
    QTest::newRow("stopped by the learner is no error")
        << "python" << int(RunEnd::Stopped) << 0 << QByteArray() << QByteArray("frage\n") << "frage" << ""
        << 0 << "Abgebrochen – du hast das Programm angehalten.";
    // The compile limit needs no output and gives its own text.
    QTest::newRow("compile limit")
        << "cpp" << int(RunEnd::CompileLimit) << 0 << QByteArray() << QByteArray() << ""
        << "Das Übersetzen dauerte zu lange (über 45 s) und wurde abgebrochen." << 0 << "";
    // Hitting the process limit gives its own text.
    QTest::newRow("too many processes")
        << "c" << int(RunEnd::Processes) << 0 << QByteArray() << QByteArray() << ""
        << "Das Programm hat zu viele Prozesse gestartet (mehr als 64) und wurde beendet." << 0 << "";
    // Signal 9 (SIGKILL) gives the killed-from-outside text.
    QTest::newRow("killed from outside")
        << "rust" << int(RunEnd::Signalled) << 9 << QByteArray() << QByteArray() << ""
        << "Das Programm wurde von außen beendet." << 0 << "";
    // Lost, with no end line from runguard, gives the unexpected-end text.
    QTest::newRow("no end line from the guard")
        << "c" << int(RunEnd::Lost) << 0 << QByteArray() << QByteArray() << ""
        << "Das Programm wurde unerwartet beendet." << 0 << "";
}

// Start from ended() so that value and the compile flags are set, then override the kind of end
// and the two flags. timedOut must be true exactly for RunLimit.
void TestProcessOutput::endings() {
    QFETCH(QString, language);
    QFETCH(int, how);
    QFETCH(int, value);
    QFETCH(QByteArray, flags);
    QFETCH(QByteArray, raw);
    RunEnd end = ended(language, value);
    end.how = RunEnd::How(how);
    end.stackOverflow = flags.contains("stack");
    end.nearMemoryLimit = flags.contains("memory");
    const RunResult r = processOutput(raw, end);
    QTEST(r.output, "output");
    QTEST(r.error, "error");
    QTEST(r.errorLine, "line");
    QTEST(r.note, "note");
    QCOMPARE(r.timedOut, end.how == RunEnd::RunLimit);
}

// errorDetail starts at the "Traceback" line, so "vorher" is not part of it. Each path is cut down
// to the file name, and the final newline is dropped.
void TestProcessOutput::tracebackDetailHasNoPaths() {
    const RunResult r = processOutput(kTraceback, ended(QStringLiteral("python"), 1));
    QCOMPARE(r.errorDetail, QStringLiteral("Traceback (most recent call last):\n"
                                           "  File \"lauf.py\", line 7, in <module>\n    f()\n"
                                           "  File \"lauf.py\", line 3, in f\n    g()\n"
                                           "  File \"fractions.py\", line 20, in g\n"
                                           "ZeroDivisionError: division by zero"));
}

void TestProcessOutput::compileFailure() {
    // gcc 12's output for a missing ';' at the end of line 3, and a warning.
    RunEnd end = ended(QStringLiteral("c"), 1);
    // Clearing compiled makes the compiler diagnostics, not the program's output, the source of
    // the error.
    end.compiled = false;
    end.source = QStringLiteral("#include <stdio.h>\nint main(void) {\n    int x = 5   // fünf\n\n    return x;\n}\n");
    end.diagnostics =
        "/home/u/.cache/quellbrett/lauf.c: In function 'main':\n"
        "/home/u/.cache/quellbrett/lauf.c:5:5: error: expected ',' or ';' before 'return'\n"
        "    5 |     return x;\n      |     ^~~~~~\n"
        "/home/u/.cache/quellbrett/lauf.c:3:9: warning: unused variable 'x' [-Wunused-variable]\n";
    RunResult r = processOutput(QByteArray(), end);
    QCOMPARE(r.error, QStringLiteral("Am Ende dieser Zeile fehlt ein „;“."));
    QCOMPARE(r.errorLine, 3);
    // The detail keeps only the first error, without its path, without the "In function" line and
    // without the caret lines.
    QCOMPARE(r.errorDetail, QStringLiteral("5:5: error: expected ',' or ';' before 'return'"));
    // The warning becomes a hint that starts with its own line number, separate from the error.
    QCOMPARE(r.hints, QStringLiteral("Zeile 3: Die Variable „x“ wird nie benutzt."));
    QCOMPARE(r.output, QString());

    // A compiled program keeps its warnings as hints and has no error.
    end.compiled = true;
    // With compiled set and exit code 0, the warnings still give hints, and the program's output
    // is used.
    end.value = 0;
    r = processOutput("7\n", end);
    QCOMPARE(r.error, QString());
    QCOMPARE(r.hints, QStringLiteral("Zeile 3: Die Variable „x“ wird nie benutzt."));
    QCOMPARE(r.output, QStringLiteral("7"));

    // Without messages from the compiler the runner's own last line counts.
    end.compiled = false;
    end.value = 1;
    // Without diagnostics and with compiled cleared, the runner's "tarn:0:0" last line becomes the
    // error and leaves the output. The C case in cases_data, where compiled was set, kept the same
    // pattern as output.
    end.diagnostics.clear();
    r = processOutput("tarn:0:0 kein Compiler gefunden\n", end);
    QCOMPARE(r.error, QStringLiteral("kein Compiler gefunden"));
    QCOMPARE(r.output, QString());
}

void TestProcessOutput::outputCap_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("cut");
    // kOutputLimit counts bytes of raw output, and a size exactly at the limit is not cut.
    QTest::newRow("exactly the limit stays whole") << kOutputLimit << false;
    QTest::newRow("one byte more is cut") << kOutputLimit + 1 << true;
    QTest::newRow("far more is cut") << 10 * kOutputLimit << true;
}

void TestProcessOutput::outputCap() {
    QFETCH(int, size);
    QFETCH(bool, cut);
    // Lines of "x", then a plot line that would start beyond the limit.
    QByteArray raw;
    while (raw.size() < size) raw += "xxxxxxx\n";
    // Truncating makes raw exactly size bytes even when the last "xxxxxxx\n" overshoots. The plot
    // line then starts right after the limit, and the uncut rows remove it again.
    raw.truncate(size);
    raw += "plot 1 2\n";
    if (!cut) raw.truncate(size);
    const RunResult r = processOutput(raw, ended(QStringLiteral("c"), 0));
    // The plots are empty in every row: the uncut rows have no plot line, and in the cut rows it
    // lies past the limit.
    QVERIFY(r.plots.isEmpty());
    QCOMPARE(r.note, cut ? QStringLiteral("Die Ausgabe war zu lang; nur der Anfang wird gezeigt.") : QString());
    if (cut) {
        QVERIFY(r.output.endsWith(QStringLiteral("\n... (Ausgabe abgeschnitten)")));
        // The marker "\n... (Ausgabe abgeschnitten)" is 28 characters long.
        QCOMPARE(r.output.size(), kOutputLimit + 28);  // the kept bytes and the marker line
    } else {
        QVERIFY(!r.output.contains(QStringLiteral("abgeschnitten")));
        // Here raw is exactly the limit, and trimming only removes the newline or blanks at its
        // two ends.
        QCOMPARE(r.output, QString::fromLatin1(raw).trimmed());
    }
}

void TestProcessOutput::numbersInTheLocale() {
    const QLocale before;
    // The default locale is set to German for this single call.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const RunResult r = processOutput("plot 1,5 2\nplot 2.5 1e3\nplot 1.500 3\nplot 1.234,5 4\n",
                                      ended(QStringLiteral("c"), 0));
    // Restoring before the checks means a failing QCOMPARE, which returns at once, cannot leave
    // the German locale in place for later tests.
    QLocale::setDefault(before);
    // Decimal commas and points both read; group separators never do.
    QCOMPARE(describe(r.plots), QStringLiteral(":1.5,2;2.5,1000;1.5,3"));
    // "1.234,5" mixes a group separator with a comma, so the line is rejected and stays in the
    // output.
    QCOMPARE(r.output, QStringLiteral("plot 1.234,5 4"));
}

QTEST_GUILESS_MAIN(TestProcessOutput)
#include "tst_processoutput.moc"
