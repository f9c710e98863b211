// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The state of one running placement test.
//
// The test has an adaptive phase (a staircase around a moving level estimate)
// and a breadth phase (up to three questions from fixed topics that no answer
// has covered yet). The struct holds the state; its operations are pure: they
// read and change only the members and never touch the progress document.
#pragma once

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

struct PlacementState {
    QVariantList questions;  // the course's placement questions
    QVariantMap topics;      // topic id -> localized name
    QStringList askedIds;    // ids of every question put so far
    QVariantList answers;    // one record per answered question
    QVariantMap current;     // the question on screen; empty when none
    double estimate = 4.0;   // level estimate
    double step = 2.0;       // staircase step
    int reversals = 0;
    int lastCorrect = -1;    // -1 none yet, 0 wrong, 1 right
    int lowestLevel = 1;     // the easiest and the hardest question's level,
    int highestLevel = 11;   // within 1..11
    int breadthLeft = 0;
    bool breadthPhase = false;

    // Starts afresh with the given question bank and topic names.
    void reset(const QVariantList& questionList, const QVariantMap& topicNames);
    // True when the adaptive phase has to stop: after 20 answers, after more
    // than three changes of direction, or once nothing is left to find out
    // (a hardest question solved, an easiest one missed).
    bool isFinished() const;
    // Puts the next question into `current`, or clears it when the test is over.
    void chooseNext();
    // The first unasked question whose level is nearest to `level`, when it
    // lies within `maxDistance`; else an empty map.
    QVariantMap nearestQuestion(int level, int maxDistance) const;
    // As nearestQuestion, restricted to one topic and without a distance limit.
    QVariantMap nearestQuestionInTopic(const QString& topic, int level) const;
    // The topic of every answer, in answer order.
    QStringList askedTopics() const;
    // Records the answer to `current` and moves the staircase; false when
    // there is no question or the answer is wrong.
    bool applyAnswer(int chosen);
    // Level, counts, per-topic scores and the review of the answers so far.
    // The level comes from the staircase's answers (from all answers when the
    // test had none): a level is passed when at least half of its answers are
    // right, and the learner is placed on the highest passed level below the
    // lowest failed one; with none passed, at level 1. The breadth questions
    // only fill in the per-topic scores, so a lucky guess there moves nobody up.
    QVariantMap evaluate() const;

    // The most questions this test can still come to, the one on screen and
    // those answered included.
    int maxQuestions() const;

    // The estimate rounded to a whole level, halves up.
    int targetLevel() const;
    // Fixed topics of the breadth phase, in the order they are tried.
    static const QStringList& breadthTopics();
};
