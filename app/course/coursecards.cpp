// Flash-card review.
#include "course/course.h"

QVariantMap Course::cardStats() const { return {}; }
QVariantMap Course::card() const { return {}; }
bool Course::cardsDone() const { return false; }
void Course::startCards() {}
bool Course::answerCard(int) { return false; }
bool Course::answerCardNumber(double) { return false; }
void Course::nextCard() {}
