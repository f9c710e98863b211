#include "course/progress.h"

void Progress::load() {}
void Progress::save() {}
int Progress::level() const { return 0; }
QString Progress::lessonState(const QString&) const { return QStringLiteral("neu"); }
QString Progress::configDir() { return QString(); }
QString Progress::progressPath() { return QString(); }
