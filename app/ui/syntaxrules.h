// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Colours program text by language: keywords, types, strings, numbers, comments.
#pragma once

#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

class SyntaxRules : public QSyntaxHighlighter {
    Q_OBJECT

public:
    explicit SyntaxRules(QTextDocument* document);

    // One of "c", "cpp", "rust", "python"; anything else colours nothing.
    void setLanguage(const QString& language);
    QString language() const { return language_; }

protected:
    void highlightBlock(const QString& text) override;

private:
    struct Rule {
        QRegularExpression pattern;
        QTextCharFormat format;
    };

    void addWords(const QStringList& words, const QTextCharFormat& format);

    QString language_;
    QVector<Rule> rules_;
    QTextCharFormat keyword_, type_, string_, number_, comment_, macro_, function_;
};
