#include "ui/uitypes.h"

#include <QtQml>

#include "ui/codehighlighter.h"
#include "ui/markdowntext.h"

void registerUiTypes(const QString& courseDir)
{
    qmlRegisterType<CodeHighlighter>("Quellbrett", 1, 0, "CodeHighlighter");
    qmlRegisterSingletonType<MarkdownText>("Quellbrett", 1, 0, "Markdown",
                                           [courseDir](QQmlEngine*, QJSEngine*) -> QObject* {
                                               return new MarkdownText(courseDir);
                                           });
}
