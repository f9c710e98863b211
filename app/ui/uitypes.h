// Registers the QML helper types of our own with the QML type system.
#pragma once

void registerUiTypes();
