// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Search over the course: lesson titles and texts, and the terms they teach.
#include "course/course.h"

#include <QRegularExpression>
#include <QSet>

#include "course/coursedocument.h"
#include "shell/variants.h"

namespace {

constexpr int kMaxResults = 50;
constexpr int kExcerptReach = 60;  // characters shown either side of a hit

bool containsAll(const QString& haystack, const QStringList& words)
{
    for (const QString& w : words)
        if (!haystack.contains(w, Qt::CaseInsensitive))
            return false;
    return true;
}

// Emphasis marks outside code: "**", "__", and a "*" or "_" that opens or
// closes a word. A "*" between or beside spaces (a product) stays.
QString withoutEmphasis(QString text)
{
    static const QRegularExpression marks(QStringLiteral("\\*\\*|__|(?<!\\w)[*_](?=\\w)|(?<=\\w)[*_](?!\\w)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return text.remove(marks);
}

// Course Markdown as a reader sees it, on one line: code fences, emphasis
// marks and heading, quote and list markers gone; code exactly as written.
QString plainText(const QString& markdown)
{
    static const QRegularExpression fence(QStringLiteral("^\\s*(```|~~~)"));
    static const QRegularExpression marker(QStringLiteral("^\\s*(#{1,6}\\s+|>\\s?|[-*+]\\s+)"));
    QStringList lines;
    bool inFence = false;
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        if (fence.match(line).hasMatch()) {
            inFence = !inFence;
            continue;
        }
        if (inFence) {
            lines << line;
            continue;
        }
        // Between backticks is code: kept as it stands.
        const QStringList parts = QString(line).remove(marker).split(QLatin1Char('`'));
        QString plain;
        for (int i = 0; i < parts.size(); ++i)
            plain += i % 2 ? parts.at(i) : withoutEmphasis(parts.at(i));
        lines << plain;
    }
    return lines.join(QLatin1Char(' ')).simplified();
}

// A short piece of plain text around the first hit of the first word.
QString excerpt(const QString& text, const QString& word)
{
    const QString plain = plainText(text);
    const int at = plain.indexOf(word, 0, Qt::CaseInsensitive);
    if (at < 0)
        return plain.left(2 * kExcerptReach) + (plain.size() > 2 * kExcerptReach ? QStringLiteral("…") : QString());
    const int from = qMax(0, at - kExcerptReach);
    const int to = qMin(int(plain.size()), at + int(word.size()) + kExcerptReach);
    return (from > 0 ? QStringLiteral("…") : QString()) + plain.mid(from, to - from) +
           (to < plain.size() ? QStringLiteral("…") : QString());
}

}  // namespace

QVariantList Course::search(QString query)
{
    const QStringList words = query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QVariantList lessons;
    QVariantList terms;
    if (words.isEmpty())
        return lessons;
    QSet<QString> termsSeen;
    const QVector<QVariantMap>& summaries = document_->lessonSummaries();
    const QVector<CourseDocument::LessonRef>& refs = document_->lessons();
    for (int i = 0; i < refs.size() && lessons.size() + terms.size() < kMaxResults; ++i) {
        const QVariantMap& lesson = refs.at(i).lesson;
        const QString title = asString(summaries.at(i).value(QStringLiteral("titel")));
        const QString text = document_->localizedText(lesson.value(QStringLiteral("text")));
        const QString chapter =
            document_->localizedText(document_->chapterAt(refs.at(i).chapter).value(QStringLiteral("titel")));
        QStringList lessonTerms;
        for (const QVariant& term : asList(lesson.value(QStringLiteral("begriffe"))))
            lessonTerms << asString(term);
        const QString termText = lessonTerms.join(QLatin1Char(' '));

        if (containsAll(title + QLatin1Char(' ') + text + QLatin1Char(' ') + termText, words)) {
            const bool inTitle = containsAll(title, words);
            lessons << QVariantMap{{QStringLiteral("art"), QStringLiteral("lektion")},
                                   {QStringLiteral("id"), refs.at(i).id},
                                   {QStringLiteral("titel"), title},
                                   {QStringLiteral("kapitel"), chapter},
                                   {QStringLiteral("auszug"), inTitle ? excerpt(text, QString()) : excerpt(text, words.first())}};
        }
        for (const QString& term : lessonTerms) {
            if (termsSeen.contains(term) || !containsAll(term, words))
                continue;
            termsSeen.insert(term);
            terms << QVariantMap{{QStringLiteral("art"), QStringLiteral("begriff")},
                                 {QStringLiteral("id"), refs.at(i).id},
                                 {QStringLiteral("titel"), term},
                                 {QStringLiteral("kapitel"), chapter},
                                 {QStringLiteral("auszug"), QStringLiteral("Begriff aus „%1“").arg(title)}};
        }
    }
    return terms + lessons;  // a term is the most precise hit
}
