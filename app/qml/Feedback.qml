// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict after checking: right or wrong, and why.
import QtQuick
import QtQuick.Layouts

Panel {
    id: box
    property bool correct: false
    // The solution had been looked at: right, but not solved by the learner.
    property bool withSolution: false
    readonly property color tint: !correct ? Theme.bad : withSolution ? Theme.orange : Theme.good
    property string why
    // Further explanations as [title, text] pairs; empty texts are left out.
    property var more: []

    accentColor: tint
    color: !correct ? Theme.badSoft : withSolution ? Theme.orangeSoft : Theme.goodSoft

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Rectangle {
            implicitWidth: 32
            implicitHeight: 32
            radius: 16
            color: box.tint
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
            text: !box.correct ? "Leider falsch." : box.withSolution ? "Stimmt – mit Blick auf die Lösung." : "Richtig!"
            color: box.tint
            font.pixelSize: Theme.large
            font.bold: true
            wrapMode: Text.Wrap
        }
    }
    BodyText {
        objectName: "notCounted"
        visible: box.correct && box.withSolution
        text: "Weil du die Lösung angesehen hast, zählt die Aufgabe nicht als gelöst."
        color: Theme.dim
        font.pixelSize: Theme.small + 1
    }
    Explanation {
        why: box.why
        more: box.more
    }
}
