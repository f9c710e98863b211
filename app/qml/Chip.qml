// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A small rounded label.
import QtQuick

Rectangle {
    property alias text: label.text
    property color tint: Theme.accent

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 8
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.15)
    border.width: 1
    border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.45)

    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: parent.tint
        font.pixelSize: Theme.small
        font.bold: true
    }
}
