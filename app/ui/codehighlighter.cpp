// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/codehighlighter.h"

#include <QQuickTextDocument>

#include "ui/syntaxrules.h"

CodeHighlighter::CodeHighlighter(QObject* parent)
    : QObject(parent)
{
}

void CodeHighlighter::setDocument(QQuickTextDocument* document)
{
    // Setting the same document again keeps the existing rules.
    if (document == document_)
        return;
    // rules_ is a QPointer: if the old text document already destroyed its SyntaxRules, it is null
    // and delete does nothing.
    delete rules_;
    document_ = document;
    // With a null document, rules_ stays null until a usable document arrives, and setLanguage
    // only stores the name.
    if (document_ && document_->textDocument()) {
        // The highlighter belongs to the text document and dies with it.
        rules_ = new SyntaxRules(document_->textDocument());
        rules_->setLanguage(language_);
    }
    emit documentChanged();
}

void CodeHighlighter::setLanguage(const QString& language)
{
    if (language == language_)
        return;
    language_ = language;
    if (rules_)
        rules_->setLanguage(language_);
    emit languageChanged();
}

int CodeHighlighter::lineStart(const QString& text, int line)
{
    if (line < 1)
        return -1;
    int pos = 0;
    for (int n = 1; n < line; ++n) {
        const int nl = int(text.indexOf(QLatin1Char('\n'), pos));
        if (nl < 0)
            return -1;
        pos = nl + 1;
    }
    return pos;
}
