// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A text field in the look of the app.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

TextField {
    id: field
    property bool monospace: false
    property color frame: Theme.border

    implicitHeight: Theme.touch
    color: Theme.text
    placeholderTextColor: Theme.faint
    selectionColor: Qt.rgba(0.35, 0.66, 1.0, 0.35)
    selectedTextColor: Theme.text
    font.pixelSize: Theme.body
    font.family: monospace ? Theme.mono : font.family
    leftPadding: 12
    rightPadding: 12
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    background: Rectangle {
        radius: 10
        color: Theme.codeBackground
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.accent : field.frame
    }
}
