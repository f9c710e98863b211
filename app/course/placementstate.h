// The state of one running placement test.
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
    int streak = 0;
    int lastCorrect = -1;    // -1 none yet, 0 wrong, 1 right
    int breadthLeft = 0;
    bool breadthPhase = false;
};
