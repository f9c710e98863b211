// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/pythonerrors.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include "run/messagetemplate.h"
#include "run/sourcename.h"

namespace {

// One row of the table: the exception's name, a pattern its message must match, and the German
// sentence.
struct Translation {
    QString name;                 // exception
    QRegularExpression message;   // its message
    QString german;               // %1, %2 stand for the groups
};

Translation tr(const char* name, const char* message, const char* german) {
    // Names are ASCII; patterns and sentences are read as UTF-8 because the sentences hold umlauts
    // and German quotation marks.
    return {QString::fromLatin1(name), QRegularExpression(QString::fromUtf8(message)), QString::fromUtf8(german)};
}

// Most specific first; the last entry of each exception takes any message.
const QList<Translation>& translations() {
    // translate() takes the first row whose name and pattern fit, so each catch-all ".*" row must
    // follow the specific rows of its exception. Exceptions without such a row, e.g.
    // AttributeError, give no German for other messages. KeyError's row takes any message: 'a'
    // gives "Den Schlüssel 'a' gibt es im Wörterbuch nicht."
    static const QList<Translation> table{
        tr("SyntaxError", "^'(.)' was never closed$", "Die Klammer „%1“ wird nie geschlossen."),
        tr("SyntaxError", "^expected ':'$", "Hier fehlt ein Doppelpunkt „:“."),
        tr("SyntaxError", "^unterminated string literal.*$", "Ein Text in Anführungszeichen wird nicht geschlossen."),
        tr("SyntaxError", "^invalid syntax\\. Perhaps you forgot a comma\\?$", "Ungültige Schreibweise – fehlt ein Komma?"),
        tr("SyntaxError", "^invalid syntax\\. Maybe you meant '==' .*$", "Ungültige Schreibweise – gemeint ist wohl der Vergleich „==“."),
        tr("SyntaxError", "^unmatched '(.)'$", "Zur Klammer „%1“ gibt es keine öffnende."),
        tr("SyntaxError", ".*", "Ungültige Schreibweise – Python versteht diese Zeile nicht."),
        tr("IndentationError", "^expected an indented block.*$", "Hier muss eingerückt werden (nach einer Zeile mit „:“)."),
        tr("IndentationError", "^unexpected indent$", "Diese Zeile ist eingerückt, ohne dass ein Block beginnt."),
        tr("IndentationError", "^unindent does not match any outer indentation level$",
           "Die Einrückung passt zu keiner Ebene darüber."),
        tr("IndentationError", ".*", "Die Einrückung stimmt nicht."),
        tr("TabError", ".*", "Tabulatoren und Leerzeichen sind beim Einrücken gemischt."),
        tr("NameError", "^name '(\\w+)' is not defined.*$",
           "Den Namen „%1“ kennt Python hier nicht – vertippt oder noch nicht zugewiesen?"),
        tr("NameError", ".*", "Ein Name ist nicht bekannt."),
        tr("TypeError", "^can only concatenate str \\(not \"(\\w+)\"\\) to str$",
           "Text und „%1“ lassen sich nicht mit + verbinden – wandle den Wert mit str() um."),
        tr("TypeError", "^unsupported operand type\\(s\\) for (.+): '(\\w+)' and '(\\w+)'$",
           "Der Operator „%1“ passt nicht zu „%2“ und „%3“."),
        tr("TypeError", "^'(\\w+)' object is not subscriptable$", "Ein Wert vom Typ „%1“ hat keine Elemente, auf die man mit [] zugreift."),
        tr("TypeError", "^'(\\w+)' object is not callable$", "Ein Wert vom Typ „%1“ ist keine Funktion."),
        tr("TypeError", "^(\\w+)\\(\\) missing (\\d+) required positional arguments?.*$",
           "Beim Aufruf von „%1“ fehlen Argumente (%2)."),
        tr("TypeError", "^(\\w+)\\(\\) takes (\\d+) positional arguments? but (\\d+) (?:was|were) given$",
           "„%1“ nimmt %2 Argumente, bekommen hat sie %3."),
        tr("TypeError", ".*", "Ein Wert hat nicht den Typ, den diese Stelle braucht."),
        tr("ZeroDivisionError", ".*", "Division durch null."),
        tr("IndexError", "^(\\w+) index out of range$", "Der Index liegt außerhalb der Liste (Zählung beginnt bei 0)."),
        tr("IndexError", ".*", "Der Index liegt außerhalb des Bereichs."),
        tr("KeyError", "^(.*)$", "Den Schlüssel %1 gibt es im Wörterbuch nicht."),
        tr("ValueError", "^invalid literal for int\\(\\) with base 10: (.*)$", "%1 ist keine ganze Zahl."),
        tr("ValueError", "^could not convert string to float: (.*)$", "%1 ist keine Zahl."),
        tr("ValueError", ".*", "Der Wert passt hier nicht."),
        tr("AttributeError", "^'(\\w+)' object has no attribute '(\\w+)'$", "Ein Wert vom Typ „%1“ hat kein „%2“."),
        tr("ModuleNotFoundError", "^No module named '([^']+)'$", "Das Modul „%1“ gibt es auf diesem Gerät nicht."),
        tr("RecursionError", ".*", "Zu tiefe Rekursion – meist ruft sich eine Funktion ohne Ende selbst auf."),
        tr("EOFError", ".*", "input() bekam keine Eingabe mehr – trag sie im Feld „Eingabe“ ein."),
        tr("MemoryError", ".*", "Das Programm hat zu viel Speicher verlangt."),
    };
    // Built once, on the first call.
    return table;
}

QString translate(const QString& name, const QString& message) {
    for (const Translation& t : translations()) {
        if (t.name != name) continue;
        const auto m = t.message.match(message);
        if (m.hasMatch()) return filledIn(t.german, m);
    }
    // Empty when no row fits; pythonError() then keeps the original line.
    return QString();
}

}  // namespace

int tracebackStart(const QStringList& lines) {
    // A prompt without a line end (input()) may stand before it on its line.
    for (int i = lines.size() - 1; i >= 0; --i)
        if (lines[i].endsWith(kTracebackHeader)) return i;
    return -1;
}

bool pythonError(const QString& output, PythonError* error) {
    // Only entries of the learner's own .py file match; entries in library files never set the
    // line.
    static const QRegularExpression entry(
        QStringLiteral("^\\s*File \"[^\"]*%1\\.py\", line (\\d+)").arg(kSourceBaseName));
    // A dotted exception name with an optional ": message", e.g. "json.decoder.JSONDecodeError: …"
    // or a bare "KeyboardInterrupt".
    static const QRegularExpression last(QStringLiteral("^(\\w+(?:\\.\\w+)*)(?:: (.*))?$"));
    // Trimmed so that trailing blank lines do not take the place of the exception line.
    const QStringList lines = output.trimmed().split(QLatin1Char('\n'));
    int from = tracebackStart(lines);
    if (from < 0) {
        // A syntax error has no "Traceback" line, only the file entry.
        for (int i = lines.size() - 1; i >= 0 && from < 0; --i)
            if (entry.match(lines[i]).hasMatch()) from = i;
    }
    if (from < 0) return false;

    PythonError e;
    // Each matching entry from the start on overwrites the line, so the last one, the innermost
    // frame in the learner's file, wins; without any the line stays 0.
    for (int i = from; i < lines.size(); ++i) {
        const auto m = entry.match(lines[i]);
        if (m.hasMatch()) e.line = m.captured(1).toInt();
    }
    e.original = lines.last().trimmed();
    const auto m = last.match(e.original);
    // A last line not in exception form means there is no readable traceback.
    if (!m.hasMatch()) return false;
    e.name = m.captured(1);
    // E.g. "ValueError: invalid literal for int() with base 10: 'x'" gives "'x' ist keine ganze
    // Zahl."; a missing message is an empty one, which only rows like ".*" fit.
    const QString german = translate(e.name, m.captured(2));
    e.text = german.isEmpty() ? e.original : german;
    *error = e;
    return true;
}
