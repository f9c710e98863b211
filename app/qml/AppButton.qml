// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A touch-sized button: "primary" (filled), "secondary" (outlined) or "quiet".
import QtQuick
import QtQuick.Controls.Basic

Button {
    id: control

    property string kind: "primary"
    property color tint: Theme.accent

    implicitHeight: Theme.touch
    implicitWidth: Math.max(Theme.touch * 2, label.implicitWidth + 36)
    font.pixelSize: Theme.body
    font.bold: kind === "primary"
    hoverEnabled: true
    // Return works like Space on a button reached with Tab.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Text {
        id: label
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: !control.enabled ? Theme.faint
             : control.kind === "primary" ? Theme.background : control.tint
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: Theme.radius
        color: {
            if (control.kind === "primary")
                return !control.enabled ? Theme.raised
                     : control.down ? Qt.darker(control.tint, 1.25)
                     : control.hovered ? Qt.lighter(control.tint, 1.08) : control.tint
            return control.down ? Theme.raised : control.hovered ? Theme.surface : "transparent"
        }
        // A ring shows the button that keys would press.
        border.width: control.visualFocus ? 2 : control.kind === "secondary" ? 1 : 0
        border.color: control.visualFocus ? Theme.text
                    : control.enabled ? Qt.rgba(control.tint.r, control.tint.g, control.tint.b, 0.6) : Theme.border
    }
}
