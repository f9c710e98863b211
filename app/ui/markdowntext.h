// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the Markdown of course texts into the rich text that Text items show,
// with inline code in the app's monospace font at the size of the text around it
// and code blocks at the size of program text,
// and images only from the course's own folder.
#pragma once

#include <QObject>
#include <QString>

class QTextDocument;

class MarkdownText : public QObject {
    Q_OBJECT

public:
    /// `courseDir`: the folder images of course texts are taken from ("" for none).
    explicit MarkdownText(const QString& courseDir = QString(), QObject* parent = nullptr);

    /// Rich text (HTML) for the Markdown, set in the given pixel size, code blocks in `codePixelSize` (0: the same); "" for "".
    Q_INVOKABLE QString toHtml(const QString& markdown, int pixelSize, int codePixelSize = 0) const;
    /// Rich text for a short text: everything literal, line breaks kept, except `code` spans,
    /// set in the monospace font and in `color` ("" for the colour of the text around them).
    Q_INVOKABLE QString codeSpans(const QString& text, const QString& color = QStringLiteral("#e6d38a")) const;

private:
    void limitImages(QTextDocument& doc) const;

    QString courseDir_;
};
