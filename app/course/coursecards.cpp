// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Flash-card review: due cards first, then unseen ones, one at a time. A
// missed card comes once more at the end of the review; that second answer
// is practice and leaves the schedule as the first answer set it.
#include "course/course.h"

#include "course/answercheck.h"
#include "course/carddeck.h"
#include "course/cardreview.h"
#include "course/coursedocument.h"
#include "course/learninghistory.h"
#include "course/learnersettings.h"
#include "shell/variants.h"

namespace {
// Name of the daily counter of new cards answered; the setting read below under the same text caps
// that counter.
const QString kNewCardsToday = QStringLiteral("neueKarten");
}

// Builds the queue from the document's cards known to the progress, puts them into review order
// for the current time, then trims the new ones to today's allowance: a setting of 10 with 7 new
// cards already answered today leaves room for 3.
QStringList Course::reviewableCards() const
{
    const QVariantMap& root = progress_.root();
    const qint64 time = now();
    const int newAllowed = asInt(learnerSettings(root).value(QStringLiteral("neueKarten"))) -
                           activityOn(root, kNewCardsToday, time);
    return limitNewCards(reviewQueue(root, availableCards(root, document_->cardIds()), time), root, newAllowed);
}

QVariantMap Course::cardStats() const
{
    // The statistics cover every available card.
    QVariantMap stats = cardStatistics(progress_.root(), availableCards(progress_.root(), document_->cardIds()), now());
    // What a review started now would ask: the daily limit holds back new cards.
    stats.insert(QStringLiteral("faellig"), int(reviewableCards().size()));
    return stats;
}

QVariantMap Course::card() const
{
    // No current card means no review has started yet or its queue ran out; the count of finished
    // cards is still reported.
    if (currentCardId_.isEmpty())
        return QVariantMap{{QStringLiteral("leer"), true}, {QStringLiteral("erledigt"), cardsDoneCount_}};
    const CardExercise found = cardExercise(*document_, currentCardId_);
    // A card id the document no longer resolves shows as empty, without a count.
    if (found.exercise.isEmpty())
        return QVariantMap{{QStringLiteral("leer"), true}};

    const QVariantMap& e = found.exercise;
    const QVariantMap record = cardRecord(progress_.root(), currentCardId_);
    const QString lessonId = asString(found.lesson.value(QStringLiteral("id")));
    auto text = [&](const char* key) { return document_->localizedText(e.value(QLatin1String(key))); };

    QVariantMap m;
    m.insert(QStringLiteral("leer"), false);
    m.insert(QStringLiteral("art"), e.value(QStringLiteral("kind")));
    m.insert(QStringLiteral("frage"), text("q"));
    m.insert(QStringLiteral("code"), e.value(QStringLiteral("code")));
    m.insert(QStringLiteral("bild"), e.value(QStringLiteral("bild")));
    m.insert(QStringLiteral("optionen"), document_->localizedList(e.value(QStringLiteral("options"))));
    // Choice cards keep their index under "answer", number cards their value under "antwort"; the
    // two answer methods read these keys.
    m.insert(QStringLiteral("antwort"), e.contains(QStringLiteral("answer")) ? e.value(QStringLiteral("answer"))
                                                                           : e.value(QStringLiteral("antwort")));
    m.insert(QStringLiteral("einheit"), text("einheit"));
    m.insert(QStringLiteral("warum"), e.contains(QStringLiteral("warum")) ? text("warum") : text("why"));
    for (const char* key : {"mathematisch", "physikalisch", "annahmen", "ziel", "herleitung"})
        m.insert(QLatin1String(key), text(key));
    m.insert(QStringLiteral("skizze"), e.value(QStringLiteral("skizze")));
    m.insert(QStringLiteral("kapitel"),
             document_->localizedText(document_->chapterOfLesson(lessonId).value(QStringLiteral("titel"))));
    m.insert(QStringLiteral("geprueft"), cardAnswered_);
    m.insert(QStringLiteral("richtig"), cardCorrect_);
    m.insert(QStringLiteral("offen"), int(cardQueue_.size()));
    m.insert(QStringLiteral("erledigt"), cardsDoneCount_);
    m.insert(QStringLiteral("neu"), record.isEmpty());
    m.insert(QStringLiteral("tage"), record.contains(QStringLiteral("tage")) ? record.value(QStringLiteral("tage"))
                                                                           : QVariant(0));
    m.insert(QStringLiteral("faelligAm"), record.value(QStringLiteral("faellig")));
    m.insert(QStringLiteral("uebung"), cardPractice_);
    // Only a first, non-practice miss offers another try, since only that answer put the card back
    // at the end of the queue.
    m.insert(QStringLiteral("nochmal"), cardAnswered_ && !cardCorrect_ && !cardPractice_);
    return m;
}

bool Course::cardsDone() const { return cardsStarted_ && cardQueue_.isEmpty(); }

void Course::startCards()
{
    // An empty queue leaves the current id empty, so cardsDone is true at once.
    cardQueue_ = reviewableCards();
    retriedCards_.clear();
    cardPractice_ = false;
    cardsStarted_ = true;
    cardAnswered_ = false;
    cardCorrect_ = false;
    cardsDoneCount_ = 0;
    currentCardId_ = cardQueue_.value(0);
    emit cardChanged();
}

bool Course::answerCard(int chosen)
{
    // Rejects a missing or already answered card so a second tap cannot book the answer twice.
    if (currentCardId_.isEmpty() || cardAnswered_)
        return false;
    const QVariantMap e = cardExercise(*document_, currentCardId_).exercise;
    return settleCard(asInt(e.value(QStringLiteral("answer"))) == chosen);
}

bool Course::answerCardNumber(double value)
{
    if (currentCardId_.isEmpty() || cardAnswered_)
        return false;
    const QVariantMap e = cardExercise(*document_, currentCardId_).exercise;
    const auto tolerance = e.constFind(QStringLiteral("toleranz"));
    const bool right = numberMatches(value, asDouble(e.value(QStringLiteral("antwort"))),
                                     tolerance != e.constEnd() ? asDouble(tolerance.value()) : 0.1);
    return settleCard(right);
}

bool Course::settleCard(bool right)
{
    cardAnswered_ = true;
    cardCorrect_ = right;
    // A practice answer only updates the screen; schedule, counters and the file stay as the first
    // answer left them.
    if (!cardPractice_) {
        QVariantMap& root = progress_.root();
        const qint64 time = now();
        // Checked before scheduleCard, while the record still shows the state before this answer,
        // so a card counts toward today's new cards only on its first answer.
        if (cardRecord(root, currentCardId_).isEmpty())
            countActivity(root, kNewCardsToday, time);
        scheduleCard(root, currentCardId_, right, time);
        countActivity(root, QStringLiteral("karten"), time);
        progress_.save();
        // retriedCards_ lets a missed card come back once per review; nextCard marks it as
        // practice when it reaches the front.
        if (!right && !retriedCards_.contains(currentCardId_)) {
            retriedCards_ << currentCardId_;
            cardQueue_.append(currentCardId_);
        }
    }
    emit cardChanged();
    return right;
}

void Course::nextCard()
{
    // The card on screen is the head of the queue, so dropping it makes the next one current.
    if (!cardQueue_.isEmpty())
        cardQueue_.removeFirst();
    // A card skipped without an answer is not counted as done.
    if (cardAnswered_)
        ++cardsDoneCount_;
    cardAnswered_ = false;
    cardCorrect_ = false;
    currentCardId_ = cardQueue_.value(0);
    cardPractice_ = retriedCards_.contains(currentCardId_);
    emit cardChanged();
    // changed is emitted as well because answered cards alter the statistics and history read
    // through that signal.
    emit changed();
}
