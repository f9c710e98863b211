// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a finished child's raw output into output, error, line and plots.
#include <QLocale>
#include <QTest>

#include "run/processoutput.h"

namespace {

// "name:x,y;x,y|name:x,y" for compact comparisons.
QString describe(const PlotList& plots) {
    QStringList series;
    for (const PlotSeries& s : plots) {
        QStringList points;
        for (const PlotPoint& p : s.points)
            points << QString::number(p.x) + QLatin1Char(',') + QString::number(p.y);
        series << s.name + QLatin1Char(':') + points.join(QLatin1Char(';'));
    }
    return series.join(QLatin1Char('|'));
}

RunEnd ended(const QString& language, int code) {
    RunEnd end;
    end.language = language;
    end.exitCode = code;
    return end;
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
    void timeLimitAndStop();
    void outputCap_data();
    void outputCap();
    void numbersInTheLocale();
};

void TestProcessOutput::cases_data() {
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("plots");

    QTest::newRow("output trimmed, inner blank lines kept")
        << QByteArray("\n\n  hallo\n\nwelt  \n\n") << "c" << 0 << "hallo\n\nwelt" << "" << 0 << "";
    QTest::newRow("plot lines leave the output")
        << QByteArray("a\nplot 1 2\nplot sin 0 0.5\n   plot sin 1 -1.5e1  \nb\n") << "c" << 0
        << "a\nb" << "" << 0 << ":1,2|sin:0,0.5;1,-15";
    QTest::newRow("no plot lines: words, one field, capital P, tab, missing blank")
        << QByteArray("plot x\nplot a b c\nPlot 1 2\nplot 1\nplot\t1 2\nplot1 2\nplot  ") << "c" << 0
        << "plot x\nplot a b c\nPlot 1 2\nplot 1\nplot\t1 2\nplot1 2\nplot" << "" << 0 << "";
    QTest::newRow("interleaved series keep the order of their first lines")
        << QByteArray("plot b 0 1\nplot a 0 2\nplot b 1 3\nplot a 1 4\nplot 5 6\n") << "python" << 0
        << "" << "" << 0 << "b:0,1;1,3|a:0,2;1,4|:5,6";
    QTest::newRow("fields beyond x and y are ignored")
        << QByteArray("plot s 1 2 3 4\n") << "c" << 0 << "" << "" << 0 << "s:1,2";
    QTest::newRow("carriage returns")
        << QByteArray("hallo\r\nplot 1 2\r\n") << "c" << 0 << "hallo" << "" << 0 << ":1,2";
    QTest::newRow("a NUL byte ends the text")
        << QByteArray("ab\0cd\nplot 1 2\n", 14) << "c" << 0 << "ab" << "" << 0 << "";
    QTest::newRow("exit 0 is no error, whatever the last line says")
        << QByteArray("oxlet:3:9 error: hier\n") << "rust" << 0 << "oxlet:3:9 error: hier" << "" << 0
        << "";

    QTest::newRow("diagnostic line gives message and line")
        << QByteArray("eins\noxlet:12:5 error[E0382]: Wert von `s` wurde verschoben\n\n") << "rust" << 1
        << "eins\noxlet:12:5 error[E0382]: Wert von `s` wurde verschoben"
        << "error[E0382]: Wert von `s` wurde verschoben" << 12 << "";
    QTest::newRow("diagnostic without a position")
        << QByteArray("oxlet:0:0 error[E0268]: `break` steht ausserhalb einer Schleife\n") << "rust" << 1
        << "oxlet:0:0 error[E0268]: `break` steht ausserhalb einer Schleife"
        << "error[E0268]: `break` steht ausserhalb einer Schleife" << 0 << "";
    QTest::newRow("compile error of the C runner")
        << QByteArray("lauf.c:4:21: error: x\n  4 | int\ntarn:4:21 expected expression\n") << "c" << 1
        << "lauf.c:4:21: error: x\n  4 | int\ntarn:4:21 expected expression"
        << "expected expression" << 4 << "";
    QTest::newRow("last line in another form is the message")
        << QByteArray("1\n2\n  Speicherzugriffsfehler  \n\n") << "c" << 139
        << "1\n2\n  Speicherzugriffsfehler" << "Speicherzugriffsfehler" << 0 << "";
    QTest::newRow("last line may be a plot line")
        << QByteArray("plot 1 2\n") << "c" << 1 << "" << "plot 1 2" << 0 << ":1,2";
    QTest::newRow("failure without output")
        << QByteArray() << "c" << 3 << "" << "Das Programm endete mit Fehler 3." << 0 << "";
    QTest::newRow("failure with only blank output")
        << QByteArray(" \n\t\n") << "rust" << 101 << "" << "Das Programm endete mit Fehler 101." << 0
        << "";

    QTest::newRow("python traceback: last entry for the source file")
        << QByteArray(kTraceback) << "python" << 1 << QString::fromUtf8(kTraceback).trimmed()
        << "ZeroDivisionError: division by zero" << 3 << "";
    QTest::newRow("python: the diagnostic pattern does not apply")
        << QByteArray("x:1:2 foo\n") << "python" << 1 << "x:1:2 foo" << "x:1:2 foo" << 0 << "";
    QTest::newRow("python: other files than lauf.py give no line")
        << QByteArray("  File \"/tmp/other.py\", line 4, in <module>\nNameError: x\n") << "python" << 1
        << "File \"/tmp/other.py\", line 4, in <module>\nNameError: x" << "NameError: x" << 0 << "";
    QTest::newRow("python failure without output still reports the failure")
        << QByteArray() << "python" << 2 << "" << "Das Programm endete mit Fehler 2." << 0 << "";
}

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

void TestProcessOutput::timeLimitAndStop() {
    RunEnd end = ended(QStringLiteral("rust"), 9);
    end.stopped = true;
    end.timedOut = true;
    end.timeoutSeconds = 10;
    RunResult r = processOutput("1\n2\noxlet:3:4 error: x\n", end);
    QCOMPARE(r.error, QStringLiteral("Das Programm lief länger als 10 Sekunden und wurde abgebrochen. "
                                     "Meist ist eine Schleife schuld, die nicht endet."));
    QCOMPARE(r.errorLine, 0);
    QCOMPARE(r.output, QStringLiteral("1\n2\noxlet:3:4 error: x"));
    QVERIFY(r.timedOut);

    end.timedOut = false;  // stopped by the learner
    r = processOutput("1\noxlet:3:4 error: x\n", end);
    QCOMPARE(r.error, QString());
    QCOMPARE(r.errorLine, 0);
    QCOMPARE(r.output, QStringLiteral("1\noxlet:3:4 error: x"));
}

void TestProcessOutput::outputCap_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("cut");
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
    raw.truncate(size);
    raw += "plot 1 2\n";
    if (!cut) raw.truncate(size);
    const RunResult r = processOutput(raw, ended(QStringLiteral("c"), 0));
    QVERIFY(r.plots.isEmpty());
    if (cut) {
        QVERIFY(r.output.endsWith(QStringLiteral("\n... (Ausgabe abgeschnitten)")));
        QCOMPARE(r.output.size(), kOutputLimit + 28);  // the kept bytes and the marker line
    } else {
        QVERIFY(!r.output.contains(QStringLiteral("abgeschnitten")));
        QCOMPARE(r.output, QString::fromLatin1(raw).trimmed());
    }
}

void TestProcessOutput::numbersInTheLocale() {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const RunResult r = processOutput("plot 1,5 2\nplot 2.5 1e3\nplot 1.500 3\nplot 1.234,5 4\n",
                                      ended(QStringLiteral("c"), 0));
    QLocale::setDefault(before);
    // Decimal commas and points both read; group separators never do.
    QCOMPARE(describe(r.plots), QStringLiteral(":1.5,2;2.5,1000;1.5,3"));
    QCOMPARE(r.output, QStringLiteral("plot 1.234,5 4"));
}

QTEST_GUILESS_MAIN(TestProcessOutput)
#include "tst_processoutput.moc"
