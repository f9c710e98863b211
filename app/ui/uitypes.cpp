#include "ui/uitypes.h"

#include <QtQml>

#include "ui/codehighlighter.h"

void registerUiTypes()
{
    qmlRegisterType<CodeHighlighter>("Quellbrett", 1, 0, "CodeHighlighter");
}
