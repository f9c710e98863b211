// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A horizontal bar for a share between 0 and 1.
import QtQuick
import QtQuick.Layouts

Rectangle {
    property real value: 0
    property color barColor: Theme.accent

    Layout.fillWidth: true
    implicitHeight: 8
    radius: height / 2
    color: Theme.raised

    Rectangle {
        width: parent.width * Math.max(0, Math.min(1, parent.value))
        height: parent.height
        radius: parent.radius
        color: parent.barColor
        Behavior on width { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }
}
