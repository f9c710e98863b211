// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uitypes.h"

#include <QtQml>

#include "ui/codehighlighter.h"
#include "ui/deviceinfo.h"
#include "ui/markdowntext.h"

void registerUiTypes(const QString& courseDir)
{
    // All three types go into the module Quellbrett 1.0.
    qmlRegisterType<CodeHighlighter>("Quellbrett", 1, 0, "CodeHighlighter");
    // The factory captures courseDir by value, so every MarkdownText the engine creates takes its
    // images from the folder given here.
    qmlRegisterSingletonType<MarkdownText>("Quellbrett", 1, 0, "Markdown",
                                           [courseDir](QQmlEngine*, QJSEngine*) -> QObject* {
                                               return new MarkdownText(courseDir);
                                           });
    // Device needs no arguments.
    qmlRegisterSingletonType<DeviceInfo>("Quellbrett", 1, 0, "Device",
                                         [](QQmlEngine*, QJSEngine*) -> QObject* { return new DeviceInfo; });
}
