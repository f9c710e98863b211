// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// QML type that attaches syntax colouring to a TextEdit's document.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <QQuickTextDocument>
class SyntaxRules;

class CodeHighlighter : public QObject {
    Q_OBJECT
    /// The text document to colour (TextEdit.textDocument).
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)
    /// Programming language: "c", "cpp", "rust" or "python".
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

public:
    explicit CodeHighlighter(QObject* parent = nullptr);

    QQuickTextDocument* document() const { return document_; }
    void setDocument(QQuickTextDocument* document);
    QString language() const { return language_; }
    void setLanguage(const QString& language);

    /// Start offset of the 1-based line in text, or -1 when there is no such line.
    Q_INVOKABLE static int lineStart(const QString& text, int line);

signals:
    void documentChanged();
    void languageChanged();

private:
    QPointer<QQuickTextDocument> document_;
    QPointer<SyntaxRules> rules_;
    QString language_;
};
