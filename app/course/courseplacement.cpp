// The placement test.
#include "course/course.h"

QVariantMap Course::placementQuestion() const { return {}; }
bool Course::placementDone() const { return false; }
QVariantMap Course::placementResult() const { return {}; }
QVariantList Course::placementReview() { return {}; }
void Course::startPlacement() {}
void Course::answerPlacement(int) {}
