// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/deviceinfo.h"

#include <QInputDevice>

// True as soon as any input device Qt reports has the touch-screen type; with no devices at all
// the answer is false.
bool DeviceInfo::touchScreen() const
{
    for (const QInputDevice* device : QInputDevice::devices())
        if (device->type() == QInputDevice::DeviceType::TouchScreen)
            return true;
    return false;
}
