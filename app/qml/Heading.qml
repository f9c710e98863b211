// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A section heading; "over" is the small line above it.
import QtQuick
import QtQuick.Layouts

Column {
    property alias text: main.text
    property alias over: overLine.text
    property int size: Theme.title

    Layout.fillWidth: true
    spacing: 2

    Text {
        id: overLine
        width: parent.width
        visible: text.length > 0
        color: Theme.accent
        font.pixelSize: Theme.small
        font.bold: true
        font.letterSpacing: 0.6
        font.capitalization: Font.AllUppercase
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    Text {
        id: main
        width: parent.width
        color: Theme.text
        font.pixelSize: parent.size
        font.bold: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
