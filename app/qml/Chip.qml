// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A small rounded label; with `clickable` it is a button (tap, or Tab and
// Return/Space) and shows an arrow.
import QtQuick

Rectangle {
    id: chip
    property alias text: label.text
    property color tint: Theme.accent
    property bool clickable: false
    signal clicked()

    implicitWidth: label.implicitWidth + (clickable ? 34 : 20)
    implicitHeight: Math.max(label.implicitHeight + 8, clickable ? 36 : 0)
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, tap.pressed ? 0.3 : 0.15)
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? tint : Qt.rgba(tint.r, tint.g, tint.b, 0.45)
    activeFocusOnTab: clickable
    Accessible.role: clickable ? Accessible.Button : Accessible.StaticText
    Accessible.name: label.text
    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()
    Keys.onSpacePressed: chip.clicked()

    Text {
        id: label
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        color: parent.tint
        font.pixelSize: Theme.small
        font.bold: true
    }
    Text {
        visible: chip.clickable
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        text: "›"
        color: chip.tint
        font.pixelSize: Theme.body
        font.bold: true
    }
    TapHandler {
        id: tap
        enabled: chip.clickable
        onTapped: chip.clicked()
    }
}
