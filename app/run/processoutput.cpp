// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/processoutput.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <csignal>

#include "run/compilerdiagnostics.h"
#include "run/messagetemplate.h"
#include "run/pythonerrors.h"
#include "run/runending.h"
#include "run/sourcename.h"

namespace {

// Its leading newline puts it on a line of its own below the kept text.
const QString kCutMarker = QStringLiteral("\n... (Ausgabe abgeschnitten)");

// Reads "plot " lines into series.
class PlotReader {
public:
    // Refusing group separators keeps a number like 1.500 from being read as 1500 in a locale that
    // groups with a point, such as German; number() then reads it with a decimal point as 1.5.
    PlotReader() { locale_.setNumberOptions(locale_.numberOptions() | QLocale::RejectGroupSeparator); }

    // Adds the point of a plot line; false when the piece is ordinary output.
    bool take(const QString& piece, PlotList& plots) const {
        // Leading and trailing white space is ignored, but the line must begin with lowercase
        // "plot" and a space, so a bare "plot" stays output.
        const QStringView line = QStringView(piece).trimmed();
        if (!line.startsWith(QLatin1String("plot "))) return false;
        QStringView fields[3];
        const int count = split(line.mid(5), fields);
        if (count < 2) return false;
        // Three fields mean name, x, y; two mean x, y of the unnamed series. For example "plot
        // temp 1 2.5" adds (1, 2.5) to the series temp, and "plot 1 2" adds (1, 2) to the series
        // without a name.
        const bool named = count >= 3;
        bool okX = false;
        bool okY = false;
        const double x = number(fields[named ? 1 : 0], &okX);
        const double y = number(fields[named ? 2 : 1], &okY);
        // One field that is not a number, as in "plot a b", leaves the whole line in the output.
        if (!okX || !okY) return false;

        const QStringView name = named ? fields[0] : QStringView();
        // Series are searched by name in the order they first appeared; points keep the order of
        // their lines.
        for (PlotSeries& series : plots) {
            if (series.name == name) {
                series.points.append({x, y});
                return true;
            }
        }
        plots.append({name.toString(), {{x, y}}});
        return true;
    }

private:
    // The first three fields between runs of white space; returns how many
    // fields there are (3 for three or more).
    static int split(QStringView text, QStringView* fields) {
        int count = 0;
        qsizetype i = 0;
        const qsizetype n = text.size();
        // The loop stops after the third field, so later fields are neither stored nor counted;
        // `fields` needs room for three.
        while (i < n && count < 3) {
            while (i < n && text[i].isSpace()) ++i;
            if (i == n) break;
            const qsizetype start = i;
            while (i < n && !text[i].isSpace()) ++i;
            fields[count++] = text.mid(start, i - start);
        }
        return count;
    }

    // A number in the current locale (group separators refused), else with a
    // decimal point.
    double number(QStringView text, bool* ok) const {
        // Current locale first, e.g. "2,5" under a German locale; on failure the
        // locale-independent reading with a decimal point.
        const double value = locale_.toDouble(text, ok);
        return *ok ? value : text.toDouble(ok);
    }

    QLocale locale_;
};

QString lastNonEmpty(const QStringList& pieces) {
    for (auto it = pieces.crbegin(); it != pieces.crend(); ++it) {
        const QString t = it->trimmed();
        if (!t.isEmpty()) return t;
    }
    return QString();
}

// Paths name the app's cache; the learner knows the file by its name only.
QString withoutPaths(QString text) {
    static const QRegularExpression path(QStringLiteral("(?:/[^/\\s\"':]+)+/([^/\\s\"':]+)"));
    return text.replace(path, QStringLiteral("\\1"));
}

// A failed assert() of C or C++: "prog: file.c:5: main: Assertion `x' failed."
bool assertion(QStringList& lines, RunResult& r) {
    // Only an assertion in the learner's own .c or .cpp file counts. Lines are searched from the
    // last up, so the latest wins; its number becomes the error line, the condition fills the
    // sentence, and the line leaves the output.
    static const QRegularExpression re(
        QStringLiteral("^.*%1\\.(?:c|cpp):(\\d+): .*Assertion `(.*)' failed\\.$").arg(kSourceBaseName));
    for (int i = lines.size() - 1; i >= 0; --i) {
        const auto m = re.match(lines[i]);
        if (!m.hasMatch()) continue;
        r.errorLine = m.captured(1).toInt();
        r.error = QStringLiteral("Die Bedingung „%1“ im assert ist nicht erfüllt.").arg(m.captured(2));
        r.errorDetail = QStringLiteral("Assertion `%1' failed.").arg(m.captured(2));
        lines.removeAt(i);
        return true;
    }
    return false;
}

// The standard library's own what() texts that beginners meet, in German;
// any other text (the learner's own exception) as it stands.
QString germanWhat(const QString& type, const QString& what) {
    struct Known {
        const char* type;
        QRegularExpression pattern;
        const char* german;
    };
    // Only rows whose type equals the thrown type are tried, in order; the two sto* rows share a
    // pattern and differ by type. E.g. std::out_of_range with "vector::_M_range_check: __n (which
    // is 5) >= this->size() (which is 3)" gives "at(5) liegt außerhalb – es gibt nur 3 Elemente
    // …".
    static const QList<Known> known{
        {"std::out_of_range",
         QRegularExpression(QStringLiteral("^(?:vector::_M_range_check|array::at|basic_string::at): __n \\(which is "
                                           "(\\d+)\\) >= (?:this->size\\(\\)|_Nm) \\(which is (\\d+)\\)$")),
         "at(%1) liegt außerhalb – es gibt nur %2 Elemente, und der Index zählt ab 0."},
        {"std::invalid_argument", QRegularExpression(QStringLiteral("^sto(?:i|l|ll|ul|ull|f|d|ld)$")),
         "Der Text beginnt nicht mit einer Zahl."},
        {"std::out_of_range", QRegularExpression(QStringLiteral("^sto(?:i|l|ll|ul|ull|f|d|ld)$")),
         "Die Zahl im Text ist zu groß für den Typ."},
    };
    for (const Known& k : known) {
        if (type != QLatin1String(k.type)) continue;
        const auto m = k.pattern.match(what);
        if (m.hasMatch()) return filledIn(QString::fromUtf8(k.german), m);
    }
    // Texts no row fits, including those of every other exception type, come back unchanged.
    return what;
}

// An exception that left main in C++: "terminate called after throwing ...".
bool uncaughtException(QStringList& lines, RunResult& r) {
    static const QRegularExpression re(
        QStringLiteral("^terminate called after throwing an instance of '([^']+)'$"));
    for (int i = lines.size() - 1; i >= 0; --i) {
        const auto m = re.match(lines[i]);
        if (!m.hasMatch()) continue;
        QString detail = lines[i];
        QString what;
        // The what() line, when it follows directly, is taken out first with takeAt(i + 1) so that
        // removeAt(i) afterwards still hits the terminate line; both lines go into the detail.
        if (i + 1 < lines.size() && lines[i + 1].trimmed().startsWith(QLatin1String("what():"))) {
            what = lines[i + 1].trimmed().mid(7).trimmed();
            detail += QLatin1Char('\n') + lines.takeAt(i + 1);
        }
        lines.removeAt(i);
        // E.g. std::invalid_argument with what() "stoi" reads "Eine Ausnahme
        // (std::invalid_argument) wurde nicht abgefangen: Der Text beginnt nicht mit einer Zahl.";
        // without a what() line the sentence ends with a full stop.
        r.error = QStringLiteral("Eine Ausnahme (%1) wurde nicht abgefangen").arg(m.captured(1)) +
                  (what.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + germanWhat(m.captured(1), what));
        r.errorDetail = detail.trimmed();
        return true;
    }
    return false;
}

// The Python traceback leaves the output for the error box.
bool pythonFailure(QStringList& lines, RunResult& r) {
    PythonError e;
    // Without a readable traceback the lines stay untouched.
    if (!pythonError(lines.join(QLatin1Char('\n')), &e)) return false;
    int from = tracebackStart(lines);
    QString before;  // what the program printed on the traceback's line
    if (from >= 0) {
        // A prompt printed without a line end shares the header's line, e.g. "Zahl: Traceback
        // (most recent call last):"; "Zahl: " is cut off here and returns to the output below.
        before = lines[from];
        before.chop(kTracebackHeader.size());
        lines[from].remove(0, before.size());
    } else {
        // A syntax error has no header, so the traceback starts at the last File entry.
        static const QRegularExpression entry(QStringLiteral("^\\s*File \""));
        for (int i = lines.size() - 1; i >= 0; --i)
            if (entry.match(lines[i]).hasMatch()) {
                from = i;
                break;
            }
    }
    r.errorLine = e.line;
    r.error = e.text;
    r.errorDetail = withoutPaths(lines.mid(from).join(QLatin1Char('\n')).trimmed());
    // The output keeps only what came before the traceback, plus a prompt that was not blank; the
    // detail above holds the rest with paths reduced to file names.
    lines = lines.mid(0, from);
    if (!before.trimmed().isEmpty()) lines.append(before);
    return true;
}

// The last line of oxlet (and of a runner in its form): "NAME:LINE:COL MESSAGE".
bool diagnosticLine(QStringList& lines, RunResult& r) {
    static const QRegularExpression diagnostic(QStringLiteral("^[^:\\s]*:(\\d+):(\\d+)\\s+(.*)$"));
    for (int i = lines.size() - 1; i >= 0; --i) {
        const QString t = lines[i].trimmed();
        if (t.isEmpty()) continue;
        const auto m = diagnostic.match(t);
        if (!m.hasMatch()) return false;
        r.errorLine = m.captured(1).toInt();
        r.error = m.captured(3);
        lines.removeAt(i);
        return true;
    }
    return false;
}

bool outOfMemory(const QStringList& lines, const RunEnd& end) {
    // runguard's flag that a process reached half its memory limit decides alone; otherwise a line
    // starting with Python's MemoryError or mentioning std::bad_alloc.
    if (end.nearMemoryLimit) return true;
    for (const QString& line : lines)
        if (line.startsWith(QLatin1String("MemoryError")) || line.contains(QLatin1String("std::bad_alloc")))
            return true;
    return false;
}

// The compiler's verdict: warnings as hints, the first error as the error.
void compileMessages(const RunEnd& end, RunResult& r) {
    // Warnings become hints, prefixed "Zeile N: " when their line is known, even when the program
    // compiled; only when compiling did not finish does the first error fill the error, and later
    // errors are dropped.
    const QList<Diagnostic> all = compilerDiagnostics(end.diagnostics, end.source);
    QStringList hints;
    for (const Diagnostic& d : all) {
        if (d.warning) {
            hints << (d.line > 0 ? QStringLiteral("Zeile %1: %2").arg(d.line).arg(d.text) : d.text);
        } else if (r.error.isEmpty() && !end.compiled) {
            r.error = d.text;
            r.errorDetail = d.original;
            r.errorLine = d.line;
        }
    }
    r.hints = hints.join(QLatin1Char('\n'));
}

}  // namespace

QString visibleText(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    // CRLF pairs become newlines before the loop, so only a lone carriage return turns into a
    // symbol.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar& c : text) {
        const ushort u = c.unicode();
        if (u == '\n' || u == '\t') continue;
        // Control codes are shifted into the block starting at U+2400 by adding their value: NUL
        // becomes ␀, ESC (0x1B) becomes U+241B; DEL gets U+2421.
        if (u < 0x20) c = QChar(0x2400 + u);
        else if (u == 0x7f) c = QChar(0x2421);
    }
    return text;
}

RunResult processOutput(const QByteArray& raw, const RunEnd& end) {
    RunResult result;
    // Only the run limit counts as timing out; the compile limit does not.
    result.timedOut = end.how == RunEnd::RunLimit;
    result.seconds = end.runMs / 1000.0;
    result.compileSeconds = end.compileMs / 1000.0;
    // The collector keeps one byte beyond the limit, so a larger size means the output was cut.
    const bool cut = raw.size() > kOutputLimit;
    QString text = visibleText(raw.left(kOutputLimit));
    if (cut) text += kCutMarker;

    const PlotReader plotReader;
    QStringList lines;
    // Plot lines leave the text here, so neither the shown output nor the error search below sees
    // them.
    for (const QString& piece : text.split(QLatin1Char('\n'))) {
        if (!plotReader.take(piece, result.plots)) lines.append(piece);
    }

    // Compiler messages come first; the failure search below runs only if they set no error.
    if (end.compiles) compileMessages(end, result);
    // Everything but a learner's stop and exit status 0 is a failure, e.g. exit status 1, a
    // signal, a limit or a lost run.
    const bool failed = end.how != RunEnd::Stopped && !(end.how == RunEnd::Exited && end.value == 0);
    // The program ended by itself, by exit or signal, rather than by a limit, a stop or a lost
    // run.
    const bool programFailed = end.how == RunEnd::Exited || end.how == RunEnd::Signalled;
    if (failed && result.error.isEmpty()) {
        if (end.compiles && !end.compiled && end.how == RunEnd::Exited) {
            // The runner's own last line, e.g. when no compiler is there.
            if (!diagnosticLine(lines, result))
                result.error = QStringLiteral("Das Übersetzen ist fehlgeschlagen.");
        } else if (programFailed && outOfMemory(lines, end)) {
            // Tested before the language cases so that a Python MemoryError or std::bad_alloc
            // gives the memory-limit sentence.
            result.error = memoryError();
        } else if (programFailed && end.language == QLatin1String("python")) {
            // When no traceback is found the error stays empty and the ending's sentence below
            // fills it.
            pythonFailure(lines, result);
        } else if (programFailed && end.language == QLatin1String("rust")) {
            diagnosticLine(lines, result);
        } else if (end.how == RunEnd::Signalled && end.value == SIGABRT) {
            // An abort is read as a failed assert first, then as an uncaught C++ exception.
            if (!assertion(lines, result)) uncaughtException(lines, result);
        }
        // Any case that found nothing gets the sentence for how the run ended, e.g. for exit
        // status 3.
        if (result.error.isEmpty()) result.error = endingError(end);
    }

    QStringList notes;
    if (end.how == RunEnd::Stopped) notes << stoppedNote();
    if (cut) notes << cutNote();
    result.note = notes.join(QLatin1Char(' '));
    // What is left after plot and error lines were taken out.
    result.output = lines.join(QLatin1Char('\n')).trimmed();
    return result;
}
