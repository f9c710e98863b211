#include "course/coursedocument.h"

bool CourseDocument::load(const QString&, QString*) { return false; }
QString CourseDocument::localizedText(const QVariant&) const { return QString(); }
QVariantList CourseDocument::localizedList(const QVariant&) const { return {}; }
QVariantList CourseDocument::allLessons() const { return {}; }
QVariantMap CourseDocument::lessonById(const QString&) const { return {}; }
QVariantMap CourseDocument::chapterOfLesson(const QString&) const { return {}; }
int CourseDocument::highestChapterLevel() const { return 0; }
