// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict after checking: right or wrong, and why.
import QtQuick
import QtQuick.Layouts

Panel {
    id: box
    property bool correct: false
    property string why
    // Further explanations as [title, text] pairs; empty texts are left out.
    property var more: []

    accentColor: correct ? Theme.good : Theme.bad
    color: correct ? Theme.goodSoft : Theme.badSoft

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Rectangle {
            implicitWidth: 32
            implicitHeight: 32
            radius: 16
            color: box.correct ? Theme.good : Theme.bad
            Text {
                anchors.centerIn: parent
                text: box.correct ? "✓" : "✗"
                color: Theme.background
                font.pixelSize: 18
                font.bold: true
            }
        }
        Text {
            objectName: "verdict"
            Layout.fillWidth: true
            text: box.correct ? "Richtig!" : "Leider falsch."
            color: box.correct ? Theme.good : Theme.bad
            font.pixelSize: Theme.large
            font.bold: true
            wrapMode: Text.Wrap
        }
    }
    BodyText {
        objectName: "why"
        visible: text.length > 0
        markdown: box.why
        textFormat: Text.RichText
    }
    Repeater {
        model: box.more
        ColumnLayout {
            required property var modelData
            Layout.fillWidth: true
            visible: String(modelData[1]).length > 0
            spacing: 2
            Text {
                text: modelData[0]
                color: Theme.dim
                font.pixelSize: Theme.small
                font.bold: true
            }
            BodyText {
                markdown: String(modelData[1])
                textFormat: Text.RichText
                font.pixelSize: Theme.small + 1
            }
        }
    }
}
