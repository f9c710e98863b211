#include "shell/json.h"

QVariant parseJson(const QString&, QString*) { return QVariant(); }
QString toJsonText(const QVariant&) { return QString(); }
QVariant readJsonFile(const QString&, QString*) { return QVariant(); }
bool writeJsonFile(const QString&, const QVariant&) { return false; }
