// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the interface needs to know about the device it runs on.
#pragma once

#include <QObject>

class DeviceInfo : public QObject {
    Q_OBJECT
    /// True when the device has a touch screen (a phone or tablet).
    Q_PROPERTY(bool touchScreen READ touchScreen CONSTANT)

public:
    using QObject::QObject;
    bool touchScreen() const;
};
