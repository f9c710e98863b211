// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Keys that on-screen keyboards hide on their second or third page: each
// inserts its text into the editor without taking the focus from it.
import QtQuick
import QtQuick.Controls.Basic

Flickable {
    id: row

    // The TextEdit that receives the symbols.
    property Item target
    // Called for the Tab key; inserts four spaces when not set.
    property var onTab
    readonly property var symbols: ["Tab", "{", "}", "(", ")", "[", "]", ";", "\"", "'", "=", "<", ">", "&", "*", ":", "!", "|", "#"]

    implicitHeight: Theme.touch
    contentWidth: keys.width
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    function press(symbol) {
        if (!target)
            return
        if (symbol === "Tab" && onTab)
            onTab()
        else
            target.insert(target.cursorPosition, symbol === "Tab" ? "    " : symbol)
    }

    Row {
        id: keys
        spacing: 4
        height: row.height
        Repeater {
            model: row.symbols
            AbstractButton {
                id: key
                required property string modelData
                objectName: "symbol_" + modelData
                focusPolicy: Qt.NoFocus
                width: Math.max(Theme.touch - 4, label.implicitWidth + 16)
                height: row.height - 4
                y: 2
                onClicked: row.press(modelData)
                Accessible.name: modelData === "Tab" ? "Einrücken" : modelData
                contentItem: Text {
                    id: label
                    text: key.modelData
                    color: Theme.codeText
                    font.family: Theme.mono
                    font.pixelSize: Theme.body
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 8
                    color: key.down ? "#33333f" : "#1d1d25"
                }
            }
        }
    }
}
