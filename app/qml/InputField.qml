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
        Layout.minimumHeight: Math.max(Theme.touch, hint.implicitHeight + topPadding + bottomPadding)
        wrapMode: TextArea.WrapAnywhere
        color: Theme.text
        font.family: Theme.mono
        font.pixelSize: Theme.code
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        // What belongs here, shown while it is empty: in the text font and
        // wrapped, as the code font would cut it short on a phone.
        Text {
            id: hint
            objectName: "programInputHint"
            x: area.leftPadding
            y: area.topPadding
            width: area.width - area.leftPadding - area.rightPadding
            visible: area.length === 0 && area.preeditText.length === 0
            text: "Für scanf, cin, input() – leer: keine Eingabe"
            color: Theme.faint
            font.pixelSize: Theme.body
            wrapMode: Text.Wrap
        }
        background: Rectangle {
            radius: 10
            color: Theme.codeBackground
            border.width: area.activeFocus ? 2 : 1
            border.color: area.activeFocus ? Theme.accent : Theme.border
        }
    }
}
