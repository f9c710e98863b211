// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A small round button that shows one glyph.
import QtQuick
import QtQuick.Controls.Basic

AbstractButton {
    id: control
    property color tint: Theme.dim

    implicitWidth: 40
    implicitHeight: 44
    hoverEnabled: true

    contentItem: Text {
        text: control.text
        color: control.enabled ? control.tint : Theme.border
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 8
        color: control.down ? Theme.border : control.hovered && control.enabled ? Theme.raised : "transparent"
    }
}
