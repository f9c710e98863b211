// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/compilerdiagnostics.h"
#include "run/messagetemplate.h"

#include <QRegularExpression>
#include <QStringList>

#include "run/sourcename.h"

namespace {

// One row of the translation table. translateCompilerMessage tries the rows in table order and
// uses the first one whose pattern matches.
struct Translation {
    QRegularExpression pattern;
    QString german;  // %1, %2, ... stand for the pattern's groups
};

Translation tr(const char* pattern, const char* german) {
    return {QRegularExpression(QString::fromUtf8(pattern)), QString::fromUtf8(german)};
}

// gcc's wordings of a missing ';': "expected ';' before …", "expected ',' or
// ';' before …", after a C declaration "expected '=', ',', ';', 'asm' or
// '__attribute__' before …", and g++'s "expected initializer before …".
const char* const kMissingSemicolon =
    "^expected (?:(?:'[^']+'(?:, | or ))*';'(?:(?:, | or )'[^']+')*|initializer) before .*$";

// This is compiled once from the same text as the table's first row, so relocating a missing ';'
// and translating it always agree on which messages qualify.
const QRegularExpression& missingSemicolon() {
    static const QRegularExpression re(QString::fromUtf8(kMissingSemicolon));
    return re;
}

// The messages beginners meet most, as gcc 12 words them (LC_ALL=C).
const QList<Translation>& translations() {
    // Row order decides the result. For example, "expected ';' before 'return'" also fits the
    // general "expected 'X' before 'Y'" row, but the missing-';' row comes first and so wins. A
    // new specific wording must be placed above any broader row that also fits it.
    static const QList<Translation> table{
        tr(kMissingSemicolon, "Am Ende dieser Zeile fehlt ein „;“."),
        tr("^expected '([^']+)' before '([^']+)'(?: token)?$", "Vor „%2“ fehlt „%1“."),
        tr("^'(\\w+)' undeclared \\(first use in this function\\); did you mean '(\\w+)'\\?$",
           "„%1“ ist nicht deklariert – meintest du „%2“?"),
        tr("^'(\\w+)' undeclared(?: here)?(?: \\(.*\\))?$",
           "„%1“ ist nicht deklariert – vertippt, oder fehlt die Deklaration?"),
        tr("^'(\\w+)' was not declared in this scope; did you mean '([^']+)'\\?$",
           "„%1“ ist hier nicht deklariert – meintest du „%2“?"),
        tr("^'(\\w+)' was not declared in this scope$",
           "„%1“ ist hier nicht deklariert – vertippt, oder fehlt ein #include oder „std::“?"),
        tr("^'(\\w+)' is not a member of 'std'.*$", "„std::%1“ gibt es nicht – vertippt, oder fehlt ein #include?"),
        tr("^implicit declaration of function '(\\w+)'.*$",
           "Die Funktion „%1“ ist nicht deklariert – fehlt ein #include oder ein Prototyp?"),
        tr("^incompatible implicit declaration of built-in function '(\\w+)'.*$",
           "„%1“ wird ohne das passende #include benutzt."),
        tr("^incompatible types when (?:assigning to|initializing) type '([^']+)' (?:from|using) type '([^']+)'$",
           "Ein Wert vom Typ „%2“ passt nicht zum Typ „%1“."),
        tr("^cannot convert '([^']+)'.* to '([^']+)'.*$", "„%1“ lässt sich nicht in „%2“ umwandeln."),
        tr("^expected declaration or statement at end of input$",
           "Am Ende fehlt etwas – meist eine schließende Klammer „}“."),
        tr("^expected '}' at end of input$", "Am Ende fehlt eine schließende Klammer „}“."),
        tr("^too few arguments to function '([^']+)'$", "Beim Aufruf von „%1“ fehlen Argumente."),
        tr("^too many arguments to function '([^']+)'$", "Beim Aufruf von „%1“ stehen zu viele Argumente."),
        tr("^format '([^']+)' expects argument of type '([^']+)', but argument (\\d+) has type '([^']+)'.*$",
           "Der Platzhalter „%1“ erwartet „%2“, aber Argument %3 hat den Typ „%4“."),
        tr("^format '([^']+)' expects a matching '([^']+)' argument.*$",
           "Zum Platzhalter „%1“ fehlt ein Argument vom Typ „%2“."),
        tr("^too many arguments for format.*$", "Es stehen mehr Argumente da, als das Format Platzhalter hat."),
        tr("^suggest parentheses around assignment used as truth value.*$",
           "Hier steht eine Zuweisung „=“ als Bedingung – gemeint ist wohl der Vergleich „==“."),
        tr("^unused variable '(\\w+)'.*$", "Die Variable „%1“ wird nie benutzt."),
        tr("^'(\\w+)' is used uninitialized.*$", "„%1“ wird benutzt, bevor sie einen Wert bekommen hat."),
        tr("^control reaches end of non-void function.*$",
           "Die Funktion kann enden, ohne mit „return“ einen Wert zu liefern."),
        tr("^'return' with no value, in function returning non-void.*$",
           "„return“ ohne Wert in einer Funktion, die einen Wert liefern muss."),
        tr("^expected expression before '([^']+)'(?: token)?$", "Vor „%1“ fehlt ein Ausdruck (ein Wert)."),
        tr("^expected primary-expression before '([^']+)'(?: token)?$", "Vor „%1“ fehlt ein Ausdruck (ein Wert)."),
        tr("^expected identifier or '\\(' before (.*)$", "Hier erwartet der Compiler einen Namen."),
        tr("^conflicting types for '(\\w+)'.*$", "„%1“ ist zweimal mit verschiedenen Typen deklariert."),
        tr("^redefinition of '([^']+)'.*$", "„%1“ ist doppelt definiert."),
        tr("^(\\S+): No such file or directory$", "Die Datei „%1“ gibt es nicht – stimmt der Name im #include?"),
        tr("^undefined reference to `(\\w+)'$",
           "„%1“ ist nirgends definiert – vertippt, oder fehlt die Funktion (bei „main“: das Hauptprogramm)?"),
        tr("^lvalue required as left operand of assignment$", "Links vom „=“ muss eine Variable stehen."),
        tr("^stray '(.+)' in program$", "Dieses Zeichen gehört nicht in den Code (oft ein Sonderzeichen oder ein typografisches Anführungszeichen)."),
        tr("^missing terminating (.) character$", "Ein Text in Anführungszeichen wird nicht geschlossen."),
        tr("^invalid operands to binary (\\S+) \\(have '([^']+)' and '([^']+)'\\)$",
           "Der Operator „%1“ passt nicht zu den Typen „%2“ und „%3“."),
        tr("^no match for 'operator(\\S+)' \\(operand types are '([^']+)'.* and '([^']+)'.*\\)$",
           "Der Operator „%1“ passt nicht zu den Typen „%2“ und „%3“."),
        tr("^passing argument (\\d+) of '([^']+)' makes pointer from integer without a cast.*$",
           "Argument %1 von „%2“ muss ein Zeiger sein, hier steht eine Zahl."),
        tr("^passing argument (\\d+) of '([^']+)' makes integer from pointer without a cast.*$",
           "Argument %1 von „%2“ muss eine Zahl sein, hier steht ein Zeiger."),
        tr("^(?:initialization of|assignment to) '([^']+)' from '([^']+)' makes integer from pointer without a cast.*$",
           "Ein Zeiger („%2“) landet in einer Zahl („%1“) – fehlt ein „*“ oder ein „&“?"),
        tr("^(?:initialization of|assignment to) '([^']+)' from '([^']+)' makes pointer from integer without a cast.*$",
           "Eine Zahl („%2“) landet in einem Zeiger („%1“) – fehlt ein „*“ oder ein „&“?"),
        tr("^called object '([^']+)' is not a function or function pointer$",
           "„%1“ ist keine Funktion und lässt sich nicht aufrufen."),
        tr("^unknown type name '(\\w+)'$", "Den Typ „%1“ kennt der Compiler nicht – fehlt ein #include?"),
        tr("^void value not ignored as it ought to be$", "Eine Funktion ohne Rückgabewert (void) wird als Wert benutzt."),
        tr("^excess elements in array initializer.*$", "In der Initialisierung stehen mehr Werte, als das Feld Plätze hat."),
        tr("^invalid suffix \"(\\w+)\" on integer constant$", "Ein Name darf nicht mit einer Ziffer beginnen."),
    };
    return table;
}

// The groups are path, line, column, kind and message. Because the path is matched lazily,
// "/home/a/main.c:7:12: error: x" splits at the first ":7:12: ". note lines and lines without a
// column do not match.
const QRegularExpression& locatedLine() {
    // FILE:LINE:COL: KIND: MESSAGE
    static const QRegularExpression re(
        QStringLiteral("^(.*?):(\\d+):(\\d+): (error|fatal error|warning): (.*)$"));
    return re;
}

// The line of the last token before (line, column): where a missing ';' belongs.
int lineOfPreviousToken(const QString& source, int line, int column) {
    const QStringList lines = source.split(QLatin1Char('\n'));
    // A line number outside the source is returned unchanged.
    if (line < 1 || line > lines.size()) return line;
    // The column is 1-based, so left(column - 1) is the text before the reported token. If that
    // text holds anything other than blanks, the previous token is on the same line and the line
    // stays.
    if (!lines[line - 1].left(qMax(0, column - 1)).trimmed().isEmpty()) return line;
    for (int i = line - 2; i >= 0; --i) {
        QString text = lines[i];
        const int comment = text.indexOf(QLatin1String("//"));
        // A "//" is treated as a comment only when an even number of double quotes comes before
        // it. In puts("a//b"), one quote precedes it, so that text is kept.
        if (comment >= 0 && text.left(comment).count(QLatin1Char('"')) % 2 == 0) text.truncate(comment);
        // The result is the 1-based number of the nearest earlier line that still has code. If
        // every earlier line is blank, the original line is kept.
        if (!text.trimmed().isEmpty()) return i + 1;
    }
    return line;
}

}  // namespace

QString translateCompilerMessage(const QString& message) {
    // Trimming first lets the patterns' ^ and $ anchors match a line that carries surrounding
    // spaces or a trailing carriage return.
    const QString plain = message.trimmed();
    for (const Translation& t : translations()) {
        const auto m = t.pattern.match(plain);
        // filledIn replaces %1, %2, … with the matched groups. The first matching row returns;
        // when no row matches, the result is empty and callers fall back to the English text.
        if (m.hasMatch()) return filledIn(t.german, m);
    }
    return QString();
}

QList<Diagnostic> compilerDiagnostics(const QByteArray& compilerOutput, const QString& source) {
    // This search is unanchored because linker lines begin with an object path and a section
    // rather than FILE:LINE:COL. The phrase is found anywhere in the line.
    static const QRegularExpression undefinedReference(QStringLiteral("(undefined reference to `[^']*')"));
    static const QRegularExpression learnerFile(QStringLiteral("(^|/)%1\\.(c|cpp)$").arg(kSourceBaseName));
    QList<Diagnostic> found;
    const QStringList lines = QString::fromUtf8(compilerOutput).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        // Each kept output line yields one Diagnostic. A line that fits neither pattern, such as a
        // note, an "In function" header or a caret excerpt, is skipped at the continue below.
        Diagnostic d;
        QString message;
        const auto m = locatedLine().match(raw);
        if (m.hasMatch()) {
            const bool ours = learnerFile.match(m.captured(1)).hasMatch();
            // Only "warning" sets the flag, so "fatal error" is treated like "error".
            d.warning = m.captured(4) == QLatin1String("warning");
            message = m.captured(5);
            if (ours) {
                d.line = m.captured(2).toInt();
                // The stored original keeps the line, column, kind and message but drops the path.
                d.original = QStringLiteral("%1:%2: %3: %4").arg(m.captured(2), m.captured(3), m.captured(4), message);
                if (missingSemicolon().match(message).hasMatch())
                    d.line = lineOfPreviousToken(source, d.line, m.captured(3).toInt());
            } else {
                // For other files the line stays 0 and the stored original also drops the line and
                // column.
                d.original = m.captured(4) + QStringLiteral(": ") + message;
            }
        } else {
            const auto u = undefinedReference.match(raw);
            if (!u.hasMatch()) continue;
            message = u.captured(1);
            d.original = message;
        }
        // A warning that the same message repeats as an error adds nothing.
        if (d.warning && message.startsWith(QLatin1String("missing terminating"))) continue;
        const QString german = translateCompilerMessage(message);
        // A message without a translation is shown in the compiler's English wording.
        d.text = german.isEmpty() ? message : german;
        found.append(d);
    }
    return found;
}
