// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The standard input of the learner's program: what scanf, cin or input()
// read. At its end the program reads end-of-file instead of waiting.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

ColumnLayout {
    id: box
    property alias text: area.text
    spacing: 4
    Layout.fillWidth: true

    Text {
        text: "Eingabe für das Programm"
        color: Theme.dim
        font.pixelSize: Theme.small
        font.bold: true
        font.capitalization: Font.AllUppercase
    }
    TextArea {
        id: area
        objectName: "programInput"
        Layout.fillWidth: true
        Layout.minimumHeight: Theme.touch
        wrapMode: TextArea.WrapAnywhere
        color: Theme.text
        placeholderText: "Für scanf, cin, input() – leer: keine Eingabe"
        placeholderTextColor: Theme.faint
        font.family: Theme.mono
        font.pixelSize: Theme.code
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        background: Rectangle {
            radius: 10
            color: Theme.codeBackground
            border.width: area.activeFocus ? 2 : 1
            border.color: area.activeFocus ? Theme.accent : Theme.border
        }
    }
}
