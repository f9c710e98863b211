// Running the learner's code and the runner table.
#include "course/course.h"

bool Course::running() const { return false; }
QString Course::output() const { return QString(); }
QString Course::error() const { return QString(); }
int Course::errorLine() const { return 0; }
int Course::plotRevision() const { return 0; }
bool Course::hasPlot() const { return false; }
double Course::seconds() const { return 0.0; }
void Course::runCode(QString, int, QString) {}
bool Course::canRunLanguage(QString) { return false; }
void Course::stopRun() {}
void Course::onRunFinished() {}
void Course::registerRunners() {}
