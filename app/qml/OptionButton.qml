// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// One answer option; after checking it shows whether it was right.
// mark: "" (plain), "right", "wrong" or "solution" (the right option, shown).
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quellbrett

AbstractButton {
    id: control

    property string mark: ""
    property int number: 0

    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.touch + 4, content.implicitHeight + 24)
    hoverEnabled: true
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    readonly property color tint: mark === "right" || mark === "solution" ? Theme.good
                                : mark === "wrong" ? Theme.bad : Theme.accent

    background: Rectangle {
        radius: Theme.radius
        color: control.mark === "right" ? Theme.goodSoft
             : control.mark === "wrong" ? Theme.badSoft
             : control.down ? Theme.raised : control.hovered && control.enabled ? Theme.hover : Theme.surface
        border.width: control.mark === "" && !control.visualFocus ? 1 : 2
        border.color: control.mark !== "" ? control.tint : control.visualFocus ? Theme.text : Theme.border
    }

    contentItem: RowLayout {
        id: content
        spacing: Theme.gap
        Rectangle {
            Layout.leftMargin: 4
            implicitWidth: 28
            implicitHeight: 28
            radius: 14
            color: control.mark === "" ? Theme.raised : control.tint
            Text {
                anchors.centerIn: parent
                text: control.mark === "right" || control.mark === "solution" ? "✓"
                    : control.mark === "wrong" ? "✗" : String.fromCharCode(65 + control.number)
                color: control.mark === "" ? Theme.dim : Theme.background
                font.pixelSize: Theme.small + 1
                font.bold: true
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.rightMargin: 8
            // Options are plain text with `code` spans.
            text: Markdown.codeSpans(control.text)
            textFormat: Text.RichText
            color: Theme.text
            font.pixelSize: Theme.body
            wrapMode: Text.Wrap
        }
    }
}
