// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/syntaxrules.h"

#include <QColor>
#include <QFont>

namespace {

// Colours of the dark interface; they match the plot palette.
const QColor kKeyword(QStringLiteral("#5aa9ff"));
const QColor kType(QStringLiteral("#c792ea"));
const QColor kString(QStringLiteral("#7ee787"));
const QColor kNumber(QStringLiteral("#ffb14e"));
const QColor kComment(QStringLiteral("#8a8a95"));
const QColor kMacro(QStringLiteral("#ff8f6b"));
const QColor kFunction(QStringLiteral("#e6d38a"));

// Stored per line with setCurrentBlockState, so the next line knows it starts inside an unclosed
// block comment or triple-quoted string; the values must stay distinct because
// previousBlockState() is switched on them.
enum BlockState { Plain = 0, InBlockComment = 1, InTripleDouble = 2, InTripleSingle = 3 };

// Bold is only set when asked, so other formats leave the weight unset; italic is always set
// explicitly, true or false.
QTextCharFormat coloured(const QColor& colour, bool bold = false, bool italic = false)
{
    QTextCharFormat f;
    f.setForeground(colour);
    if (bold)
        f.setFontWeight(QFont::Bold);
    f.setFontItalic(italic);
    return f;
}

}  // namespace

// The formats are built once here and shared by all rules; until setLanguage installs rules,
// highlightBlock colours nothing.
SyntaxRules::SyntaxRules(QTextDocument* document)
    : QSyntaxHighlighter(document)
    , keyword_(coloured(kKeyword, true))
    , type_(coloured(kType))
    , string_(coloured(kString))
    , number_(coloured(kNumber))
    , comment_(coloured(kComment, false, true))
    , macro_(coloured(kMacro))
    , function_(coloured(kFunction))
{
}

// Joins the words into one alternation between word boundaries, e.g. {"if", "else"} gives
// \b(?:if|else)\b; the entries are not escaped, which is what lets the C type list carry the
// fragment u?int(?:8|16|32|64)_t.
void SyntaxRules::addWords(const QStringList& words, const QTextCharFormat& format)
{
    const QString pattern = QStringLiteral("\\b(?:%1)\\b").arg(words.join(QLatin1Char('|')));
    rules_.append({QRegularExpression(pattern), format});
}

// Returns early for the language already set, so repeated calls cost nothing; otherwise the rules
// are rebuilt and the whole document is coloured again.
void SyntaxRules::setLanguage(const QString& language)
{
    if (language == language_)
        return;
    language_ = language;
    // Cleared before the branches, so a language none of them names leaves the list empty.
    rules_.clear();

    const QStringList cWords = {
        QStringLiteral("if"), QStringLiteral("else"), QStringLiteral("for"), QStringLiteral("while"),
        QStringLiteral("do"), QStringLiteral("return"), QStringLiteral("break"), QStringLiteral("continue"),
        QStringLiteral("switch"), QStringLiteral("case"), QStringLiteral("default"), QStringLiteral("goto"),
        QStringLiteral("sizeof"), QStringLiteral("typedef"), QStringLiteral("struct"), QStringLiteral("union"),
        QStringLiteral("enum"), QStringLiteral("static"), QStringLiteral("const"), QStringLiteral("extern"),
        QStringLiteral("volatile"), QStringLiteral("register"), QStringLiteral("inline"), QStringLiteral("restrict")};
    const QStringList cTypes = {
        QStringLiteral("int"), QStringLiteral("char"), QStringLiteral("float"), QStringLiteral("double"),
        QStringLiteral("long"), QStringLiteral("short"), QStringLiteral("unsigned"), QStringLiteral("signed"),
        QStringLiteral("void"), QStringLiteral("bool"), QStringLiteral("size_t"), QStringLiteral("FILE"),
        QStringLiteral("u?int(?:8|16|32|64)_t")};

    // C and C++ share the base keyword and type lists; C++ adds its own keywords and a few
    // standard-library names, and C adds NULL, true and false.
    if (language == QLatin1String("c") || language == QLatin1String("cpp")) {
        QStringList words = cWords;
        QStringList types = cTypes;
        if (language == QLatin1String("cpp")) {
            words << QStringLiteral("class") << QStringLiteral("public") << QStringLiteral("private")
                  << QStringLiteral("protected") << QStringLiteral("namespace") << QStringLiteral("using")
                  << QStringLiteral("template") << QStringLiteral("typename") << QStringLiteral("new")
                  << QStringLiteral("delete") << QStringLiteral("this") << QStringLiteral("virtual")
                  << QStringLiteral("override") << QStringLiteral("true") << QStringLiteral("false")
                  << QStringLiteral("nullptr") << QStringLiteral("auto") << QStringLiteral("constexpr")
                  << QStringLiteral("try") << QStringLiteral("catch") << QStringLiteral("throw")
                  << QStringLiteral("operator") << QStringLiteral("friend") << QStringLiteral("explicit");
            types << QStringLiteral("std") << QStringLiteral("string") << QStringLiteral("vector")
                  << QStringLiteral("map") << QStringLiteral("cout") << QStringLiteral("cin")
                  << QStringLiteral("endl");
        } else {
            words << QStringLiteral("NULL") << QStringLiteral("true") << QStringLiteral("false");
        }
        addWords(words, keyword_);
        addWords(types, type_);
        // Any identifier followed by optional spaces and "(" is coloured as a function, e.g.
        // printf in printf (x); the lookahead leaves the parenthesis itself uncoloured, and, being
        // added after the word lists, this rule wins where both match.
        rules_.append({QRegularExpression(QStringLiteral("\\b[A-Za-z_]\\w*(?=\\s*\\()")), function_});
        // A # at the start of the line, after optional spaces and with optional spaces after it,
        // plus the directive word, e.g. "  # include".
        rules_.append({QRegularExpression(QStringLiteral("^\\s*#\\s*\\w+")), macro_});
    } else if (language == QLatin1String("rust")) {
        addWords({QStringLiteral("fn"), QStringLiteral("let"), QStringLiteral("mut"), QStringLiteral("if"),
                  QStringLiteral("else"), QStringLiteral("while"), QStringLiteral("loop"), QStringLiteral("for"),
                  QStringLiteral("in"), QStringLiteral("return"), QStringLiteral("break"),
                  QStringLiteral("continue"), QStringLiteral("struct"), QStringLiteral("enum"),
                  QStringLiteral("impl"), QStringLiteral("match"), QStringLiteral("pub"), QStringLiteral("use"),
                  QStringLiteral("mod"), QStringLiteral("const"), QStringLiteral("static"),
                  QStringLiteral("as"), QStringLiteral("ref"), QStringLiteral("self"), QStringLiteral("Self"),
                  QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("trait"),
                  QStringLiteral("where"), QStringLiteral("move")},
                 keyword_);
        addWords({QStringLiteral("i8"), QStringLiteral("i16"), QStringLiteral("i32"), QStringLiteral("i64"),
                  QStringLiteral("u8"), QStringLiteral("u16"), QStringLiteral("u32"), QStringLiteral("u64"),
                  QStringLiteral("usize"), QStringLiteral("isize"), QStringLiteral("f32"),
                  QStringLiteral("f64"), QStringLiteral("bool"), QStringLiteral("char"),
                  QStringLiteral("str"), QStringLiteral("String"), QStringLiteral("Vec"),
                  QStringLiteral("Option"), QStringLiteral("Some"), QStringLiteral("None"),
                  QStringLiteral("Box")},
                 type_);
        // Only identifiers starting with a lower-case letter or underscore count as Rust
        // functions, so Some( keeps its type colour.
        rules_.append({QRegularExpression(QStringLiteral("\\b[a-z_]\\w*(?=\\s*\\()")), function_});
        // Rust macros: an identifier directly followed by "!", e.g. println!, with the "!"
        // coloured too.
        rules_.append({QRegularExpression(QStringLiteral("\\b[A-Za-z_]\\w*!")), macro_});
    } else if (language == QLatin1String("python")) {
        addWords({QStringLiteral("def"), QStringLiteral("return"), QStringLiteral("if"), QStringLiteral("elif"),
                  QStringLiteral("else"), QStringLiteral("for"), QStringLiteral("while"), QStringLiteral("in"),
                  QStringLiteral("not"), QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("is"),
                  QStringLiteral("import"), QStringLiteral("from"), QStringLiteral("as"),
                  QStringLiteral("class"), QStringLiteral("pass"), QStringLiteral("break"),
                  QStringLiteral("continue"), QStringLiteral("lambda"), QStringLiteral("with"),
                  QStringLiteral("try"), QStringLiteral("except"), QStringLiteral("finally"),
                  QStringLiteral("raise"), QStringLiteral("yield"), QStringLiteral("global"),
                  QStringLiteral("None"), QStringLiteral("True"), QStringLiteral("False")},
                 keyword_);
        addWords({QStringLiteral("int"), QStringLiteral("float"), QStringLiteral("str"), QStringLiteral("list"),
                  QStringLiteral("dict"), QStringLiteral("range"), QStringLiteral("len"),
                  QStringLiteral("print"), QStringLiteral("self")},
                 type_);
        // Python decorators: an @ word at the start of the line.
        rules_.append({QRegularExpression(QStringLiteral("^\\s*@\\w+")), macro_});
    }
    // Added last, so numbers overwrite earlier colours, and only for a known language: hex, or
    // decimal with optional underscores, fraction and exponent, then an optional suffix, e.g.
    // 1_000u32 or 2.5e-3f coloured whole; x1 is not matched because no word boundary precedes the
    // 1.
    if (!rules_.isEmpty()) {
        rules_.append({QRegularExpression(
                           QStringLiteral("\\b(?:0[xX][0-9a-fA-F_]+|\\d[\\d_]*(?:\\.\\d+)?(?:[eE][+-]?\\d+)?)"
                                          "(?:[a-zA-Z_]\\w*)?\\b")),
                       number_});
    }
    // Recolours every existing block so text already shown takes the new rules at once.
    rehighlight();
}

// Two passes: every regex rule over the whole line first, then a left-to-right scan whose string
// and comment colours overwrite the rule colours inside them.
void SyntaxRules::highlightBlock(const QString& text)
{
    setCurrentBlockState(Plain);
    // With no rules, strings and comments stay uncoloured too, and the state stays Plain.
    if (rules_.isEmpty())
        return;

    for (const Rule& rule : qAsConst(rules_)) {
        auto it = rule.pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            setFormat(m.capturedStart(), m.capturedLength(), rule.format);
        }
    }

    // Strings and comments, scanned left to right so that a quote inside a
    // comment and a comment marker inside a string are both handled.
    const bool python = language_ == QLatin1String("python");
    const bool rust = language_ == QLatin1String("rust");
    const int length = int(text.length());

    // Colours from `from` up to and including the closer; false when the
    // construct runs on into the next line.
    auto closeSpan = [&](int from, int searchFrom, const QString& closer, int state,
                         const QTextCharFormat& format, int* next) {
        const int end = int(text.indexOf(closer, searchFrom));
        if (end < 0) {
            // Still open at the end of the line: colour the rest and record the state, so the next
            // line starts inside the construct.
            setFormat(from, length - from, format);
            setCurrentBlockState(state);
            return false;
        }
        *next = end + int(closer.length());
        setFormat(from, *next - from, format);
        return true;
    };
    const QString tripleDouble = QStringLiteral("\"\"\"");
    const QString tripleSingle = QString(3, QLatin1Char('\''));
    const QString commentEnd = QStringLiteral("*/");

    int i = 0;
    // For the first block previousBlockState() is -1, which falls to default and scanning starts
    // plainly at column 0.
    switch (previousBlockState()) {
    case InBlockComment:
        // A continued construct is coloured from column 0 up to its closer; if the closer is
        // missing again, the whole line belongs to it and the state carries on.
        if (!closeSpan(0, 0, commentEnd, InBlockComment, comment_, &i))
            return;
        break;
    case InTripleDouble:
        if (!closeSpan(0, 0, tripleDouble, InTripleDouble, string_, &i))
            return;
        break;
    case InTripleSingle:
        if (!closeSpan(0, 0, tripleSingle, InTripleSingle, string_, &i))
            return;
        break;
    default:
        break;
    }

    // Skipping whole strings and comments as they are found is what keeps a // inside a string
    // from being taken as a comment.
    while (i < length) {
        const QChar ch = text.at(i);
        const QString three = text.mid(i, 3);
        // Triple quotes are checked before single ones; otherwise """ would read as an empty
        // string followed by a lone quote.
        if (python && (three == tripleDouble || three == tripleSingle)) {
            const int state = ch == QLatin1Char('"') ? InTripleDouble : InTripleSingle;
            if (!closeSpan(i, i + 3, three, state, string_, &i))
                return;
            continue;
        }
        // Block comments exist only outside Python.
        if (!python && text.mid(i, 2) == QLatin1String("/*")) {
            if (!closeSpan(i, i + 2, commentEnd, InBlockComment, comment_, &i))
                return;
            continue;
        }
        // A line comment colours the rest of the line and ends the scan, leaving the state Plain.
        if ((!python && text.mid(i, 2) == QLatin1String("//")) || (python && ch == QLatin1Char('#'))) {
            setFormat(i, length - i, comment_);
            return;
        }
        // In Rust a single quote starts a char literal ('a', '\n') or a lifetime ('a).
        const bool lifetime = rust && ch == QLatin1Char('\'')
                              && !(i + 2 < length && text.at(i + 2) == QLatin1Char('\''))
                              && !(i + 1 < length && text.at(i + 1) == QLatin1Char('\\'));
        // In Rust a quote starts a literal only when a quote follows two places on ('a') or a
        // backslash follows directly ('\n'); otherwise, as in &'a str, it is a lifetime and is
        // stepped over.
        if ((ch == QLatin1Char('"') || ch == QLatin1Char('\'')) && !lifetime) {
            int j = i + 1;
            // Runs to the matching quote, skipping the character after each backslash, so "a\"b"
            // ends at its last quote.
            while (j < length && text.at(j) != ch) {
                if (text.at(j) == QLatin1Char('\\'))
                    ++j;
                ++j;
            }
            // An unclosed string colours to the end of the line; j can reach length + 1 after a
            // trailing backslash, hence the clamp.
            const int end = qMin(j + 1, length);
            setFormat(i, end - i, string_);
            i = end;
            continue;
        }
        // Any other character just moves the scan on by one.
        ++i;
    }
}
