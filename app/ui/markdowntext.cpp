// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/markdowntext.h"

#include "ui/courseimage.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

MarkdownText::MarkdownText(const QString& courseDir, QObject* parent)
    : QObject(parent)
    , courseDir_(courseDir)
{
}

void MarkdownText::limitImages(QTextDocument& doc) const
{
    struct Image { int position; int length; QTextImageFormat format; };
    QList<Image> images;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images.append({it.fragment().position(), it.fragment().length(), it.fragment().charFormat().toImageFormat()});

    // From the end, so that replacing one keeps the positions of the others.
    QTextCursor cursor(&doc);
    for (auto it = images.crbegin(); it != images.crend(); ++it) {
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
        const QString url = courseImageUrl(it->format.name(), courseDir_);
        if (url.isEmpty()) {
            // An image the course may not show becomes its description.
            const QString alt = it->format.property(QTextFormat::ImageAltText).toString();
            cursor.insertText(alt.isEmpty() ? QString() : QStringLiteral("[%1]").arg(alt), QTextCharFormat());
        } else {
            QTextImageFormat format = it->format;
            format.setName(url);
            cursor.setCharFormat(format);
        }
    }
}

namespace {

// A line of a fenced or indented code block.
bool isCodeLine(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    return block.isValid() && (format.nonBreakableLines() || format.hasProperty(QTextFormat::BlockCodeFence));
}

}  // namespace

QString MarkdownText::toHtml(const QString& markdown, int pixelSize, int codePixelSize) const
{
    if (markdown.trimmed().isEmpty())
        return QString();

    QTextDocument doc;
    QFont base(QStringLiteral("DejaVu Sans"));
    base.setPixelSize(pixelSize > 0 ? pixelSize : 16);
    doc.setDefaultFont(base);
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);

    limitImages(doc);

    // The importer gives code the system's fixed font with a point size of its
    // own, which comes out much smaller than the text; use ours: inline code at
    // the text size, code blocks at the code size.
    QTextCursor cursor(&doc);
    const int px = base.pixelSize();
    const int codePx = codePixelSize > 0 ? codePixelSize : px;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Room between paragraphs, less between the items of a list, none
        // between the lines of a code block.
        QTextBlockFormat blockFormat = block.blockFormat();
        const bool listItem = block.textList() != nullptr;
        const bool lastOfList = listItem && !(block.next().isValid() && block.next().textList() == block.textList());
        const bool codeLine = isCodeLine(block);
        const bool codeGoesOn = codeLine && isCodeLine(block.next());
        blockFormat.setTopMargin(0);
        blockFormat.setBottomMargin(!block.next().isValid() || codeGoesOn ? 0
                                    : listItem && !lastOfList ? px * 0.25 : px * 0.6);
        // A code line wider than a narrow screen wraps rather than runs off it.
        blockFormat.setNonBreakableLines(false);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(blockFormat);

        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat())
                continue;
            if (!format.fontFixedPitch() && format.fontFamilies().toStringList().join(QLatin1Char(',')).indexOf(QLatin1String("mono"), 0, Qt::CaseInsensitive) < 0)
                continue;
            format.clearProperty(QTextFormat::FontPointSize);
            format.clearProperty(QTextFormat::FontPixelSize);
            format.setFontFamilies(QStringList{QStringLiteral("DejaVu Sans Mono")});
            format.setFontFixedPitch(true);
            if (codeLine)
                format.setProperty(QTextFormat::FontPixelSize, codePx);
            format.setForeground(QColor(QStringLiteral("#e6d38a")));
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return doc.toHtml();
}

QString MarkdownText::codeSpans(const QString& text, const QString& color) const
{
    const auto literal = [](const QString& part) {
        return part.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
    };
    const QString style = QStringLiteral("font-family:'DejaVu Sans Mono'")
                          + (color.isEmpty() ? QString() : QStringLiteral("; color:") + color.toHtmlEscaped());
    QString html;
    int from = 0;
    while (from < text.size()) {
        const int open = int(text.indexOf(QLatin1Char('`'), from));
        const int close = open < 0 ? -1 : int(text.indexOf(QLatin1Char('`'), open + 1));
        if (close < 0) {
            html += literal(text.mid(from));
            break;
        }
        html += literal(text.mid(from, open - from));
        html += QStringLiteral("<span style=\"") + style + QStringLiteral("\">")
                + literal(text.mid(open + 1, close - open - 1)) + QStringLiteral("</span>");
        from = close + 1;
    }
    return html;
}
