#include "run/runner.h"

Runner::Runner(QObject* parent) : QObject(parent) {}

void Runner::setCacheDir(const QString& dir) { cacheDir_ = dir; }
