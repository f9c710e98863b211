// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A magnifying glass drawn from shapes, so that it needs no font glyph: a
// ring with a handle to the lower right.
import QtQuick

Item {
    id: icon
    property color color: Theme.dim
    property real size: 18

    implicitWidth: size
    implicitHeight: size

    readonly property real stroke: Math.max(2, Math.round(size / 9))
    readonly property real ring: size * 0.68

    Rectangle {
        width: icon.ring
        height: icon.ring
        radius: width / 2
        color: "transparent"
        border.width: icon.stroke
        border.color: icon.color
        antialiasing: true
    }
    // The handle starts on the ring at 45° and leads to the corner.
    Rectangle {
        readonly property real length: icon.size * 0.42
        x: icon.ring / 2 * (1 + Math.SQRT1_2) - icon.stroke / 2
        y: icon.ring / 2 * (1 + Math.SQRT1_2) - icon.stroke / 2
        width: length
        height: icon.stroke * 1.25
        radius: height / 2
        color: icon.color
        antialiasing: true
        transformOrigin: Item.TopLeft
        rotation: 45
    }
}
