// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/placementstate.h"

#include "shell/variants.h"

#include <QMap>
#include <QPair>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kMaxAnswers = 20;     // the adaptive phase never asks more
constexpr int kMaxReversals = 3;    // more changes of direction stop it
constexpr int kBreadthQuestions = 3;
constexpr int kAdaptiveReach = 2;   // adaptive questions lie this close to the estimate
// Starting value for the search; any real distance is smaller, so the first unasked question
// always becomes the candidate.
constexpr int kNoDistance = 99;     // larger than any real distance between levels
constexpr double kMinLevel = 1.0;
constexpr double kMaxLevel = 11.0;

// Review keys copied from the question as they stand.
const char* const kReviewKeys[] = {"frage", "code", "optionen", "warum", "stufe"};

// The level of the question an answer record answers.
int levelOf(const QVariantMap& answer) { return asInt(asMap(answer.value("frage")).value("stufe")); }

}  // namespace

const QStringList& PlacementState::breadthTopics()
{
    static const QStringList topics = {"grundlagen", "fluss",  "funktionen", "zeiger",
                                       "speicher",   "numerik", "cpp",       "stroemung"};
    return topics;
}

void PlacementState::reset(const QVariantList& questionList, const QVariantMap& topicNames)
{
    *this = PlacementState();
    questions = questionList;
    topics = topicNames;
    // An empty bank keeps the default bounds 1 and 11.
    if (questions.isEmpty())
        return;
    // The bounds start inverted so the first question sets both. Example: levels 3, 5 and 9 give
    // lowest 3 and highest 9.
    lowestLevel = int(kMaxLevel);
    highestLevel = int(kMinLevel);
    for (const QVariant& entry : questions) {
        const int level = std::clamp(asInt(asMap(entry).value("stufe")), int(kMinLevel), int(kMaxLevel));
        lowestLevel = std::min(lowestLevel, level);
        highestLevel = std::max(highestLevel, level);
    }
}

bool PlacementState::isFinished() const
{
    // The fourth change of direction ends the test, not the third.
    if (answers.size() >= kMaxAnswers || reversals > kMaxReversals)
        return true;
    if (answers.isEmpty())
        return false;
    const QVariantMap last = asMap(answers.last());
    // A right answer at or above the hardest level, or a wrong one at or below the easiest, leaves
    // nothing further to learn.
    return asBool(last.value("korrekt")) ? levelOf(last) >= highestLevel : levelOf(last) <= lowestLevel;
}

int PlacementState::targetLevel() const
{
    // Example: 4.5 becomes 5, 3.49 becomes 3.
    return static_cast<int>(std::floor(estimate + 0.5));
}

int PlacementState::maxQuestions() const
{
    // The question on screen counts as asked.
    const int asked = int(answers.size()) + (current.isEmpty() ? 0 : 1);
    if (breadthPhase)
        return asked + std::max(breadthLeft, 0);
    // Outside the breadth phase this is a bound: at most 23, fewer when the bank is smaller.
    // Example: a bank of 15 gives 15.
    return std::min(kMaxAnswers + kBreadthQuestions, int(questions.size()));
}

QVariantMap PlacementState::nearestQuestion(int level, int maxDistance) const
{
    QVariantMap best;
    int bestDistance = kNoDistance;
    for (const QVariant& entry : questions) {
        const QVariantMap q = asMap(entry);
        if (askedIds.contains(asString(q.value("id"))))
            continue;
        const int distance = std::abs(asInt(q.value("stufe")) - level);
        // The strict comparison keeps the earliest question in bank order among equally near ones.
        if (distance < bestDistance) {
            best = q;
            bestDistance = distance;
        }
    }
    if (best.isEmpty() || bestDistance > maxDistance)
        return QVariantMap();
    return best;
}

QVariantMap PlacementState::nearestQuestionInTopic(const QString& topic, int level) const
{
    QVariantMap best;
    int bestDistance = kNoDistance;
    for (const QVariant& entry : questions) {
        const QVariantMap q = asMap(entry);
        // Questions already asked in either phase are excluded through askedIds.
        if (asString(q.value("thema")) != topic || askedIds.contains(asString(q.value("id"))))
            continue;
        const int distance = std::abs(asInt(q.value("stufe")) - level);
        if (distance < bestDistance) {
            best = q;
            bestDistance = distance;
        }
    }
    return best;
}

QStringList PlacementState::askedTopics() const
{
    QStringList result;
    for (const QVariant& a : answers)
        result << asString(asMap(a).value("thema"));
    return result;
}

void PlacementState::chooseNext()
{
    // The target comes from the estimate as it stands; breadth questions are also sought near it.
    const int target = targetLevel();
    if (!breadthPhase) {
        if (!isFinished()) {
            const QVariantMap q = nearestQuestion(target, kAdaptiveReach);
            if (!q.isEmpty()) {
                current = q;
                askedIds << asString(q.value("id"));
                return;
            }
        }
        // The staircase has stopped, or nothing is left near the estimate.
        breadthPhase = true;
        breadthLeft = kBreadthQuestions;
    } else if (breadthLeft < 1) {
        current.clear();
        return;
    }

    const QStringList covered = askedTopics();
    for (const QString& topic : breadthTopics()) {
        // A topic counts as covered if any answer, adaptive or breadth, had it.
        if (covered.contains(topic))
            continue;
        const QVariantMap q = nearestQuestionInTopic(topic, target);
        if (!q.isEmpty()) {
            // breadthLeft drops only when a question is found; if no topic yields one, current is
            // cleared even with questions left.
            --breadthLeft;
            current = q;
            askedIds << asString(q.value("id"));
            return;
        }
    }
    current.clear();
}

bool PlacementState::applyAnswer(int chosen)
{
    if (current.isEmpty())
        return false;
    // Right when the chosen index equals the question's "antwort".
    const bool right = asInt(current.value("antwort")) == chosen;
    answers << QVariantMap{{"frage", current},
                           {"gewaehlt", chosen},
                           {"korrekt", right},
                           {"thema", current.value("thema")},
                           {"phase", breadthPhase ? "breite" : "adaptiv"}};
    // Breadth answers are recorded but do not move the staircase.
    if (!breadthPhase) {
        // Example: a right answer moves 4 to 6 with step 2; a wrong one next is a reversal, the
        // step drops to 1 and the estimate goes to 5.
        if (lastCorrect >= 0 && (lastCorrect != 0) != right) {
            ++reversals;
            step = std::max(step - 1.0, 1.0);
        }
        lastCorrect = right ? 1 : 0;
        estimate = std::clamp(right ? estimate + step : estimate - step, kMinLevel, kMaxLevel);
    }
    return right;
}

QVariantMap PlacementState::evaluate() const
{
    // When any adaptive answer exists, only adaptive answers decide the level.
    bool anyAdaptive = false;
    for (const QVariant& entry : answers)
        anyAdaptive = anyAdaptive || asString(asMap(entry).value("phase")) == QLatin1String("adaptiv");

    QMap<int, QPair<int, int>> perLevel;  // level -> (right, total), in ascending order
    int right = 0;
    for (const QVariant& entry : answers) {
        const QVariantMap a = asMap(entry);
        const bool ok = asBool(a.value("korrekt"));
        // The overall count takes answers from both phases.
        right += ok ? 1 : 0;
        if (anyAdaptive && asString(a.value("phase")) != QLatin1String("adaptiv"))
            continue;
        QPair<int, int>& counts = perLevel[std::clamp(levelOf(a), int(kMinLevel), int(kMaxLevel))];
        counts.first += ok ? 1 : 0;
        counts.second += 1;
    }
    int level = int(kMinLevel);
    for (auto it = perLevel.cbegin(); it != perLevel.cend(); ++it) {
        // A level passes when at least half its answers are right. Example: level 3 with 2/2,
        // level 5 with 1/2 and level 6 with 0/1 give 5; a failed lowest level leaves 1.
        if (2 * it.value().first < it.value().second)
            break;  // failed: nothing above it counts
        level = it.key();
    }

    QMap<QString, QPair<int, int>> perTopic;  // topic -> (right, total)
    QVariantList review;
    for (const QVariant& entry : answers) {
        const QVariantMap a = asMap(entry);
        const QVariantMap q = asMap(a.value("frage"));
        const QString topic = asString(a.value("thema"));
        // Topic scores count every answer of both phases.
        QPair<int, int>& counts = perTopic[topic];
        counts.second += 1;
        if (asBool(a.value("korrekt")))
            counts.first += 1;

        QVariantMap r;
        for (const char* key : kReviewKeys)
            r.insert(key, q.value(key));
        r.insert("richtig", q.value("antwort"));
        r.insert("gewaehlt", a.value("gewaehlt"));
        r.insert("korrekt", a.value("korrekt"));
        // The localized name when the topic map has one, else the raw topic id.
        r.insert("thema", topics.contains(topic) ? topics.value(topic) : a.value("thema"));
        review << r;
    }
    QVariantMap profile;
    for (auto it = perTopic.cbegin(); it != perTopic.cend(); ++it)
        profile.insert(it.key(), double(it.value().first) / double(it.value().second));

    return QVariantMap{{"level", level},
                       {"richtig", right},
                       {"gesamt", int(answers.size())},
                       {"profil", profile},
                       {"rueckblick", review}};
}
