// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Why the answer is what it is, and further explanations under their titles.
// Hidden while it has nothing to say, so that it takes no room in a panel.
import QtQuick

Column {
    id: explanation
    property string why
    // Further explanations as [title, text] pairs; empty texts are left out.
    property var more: []
    readonly property var shownMore: (more || []).filter(function(entry) { return String(entry[1]).length > 0 })

    visible: why.length > 0 || shownMore.length > 0
    spacing: Theme.gap - 4

    BodyText {
        objectName: "why"
        width: explanation.width
        visible: text.length > 0
        markdown: explanation.why
        textFormat: Text.RichText
    }
    Repeater {
        model: explanation.shownMore
        Column {
            required property var modelData
            width: explanation.width
            spacing: 2
            Text {
                text: modelData[0]
                color: Theme.dim
                font.pixelSize: Theme.small
                font.bold: true
            }
            BodyText {
                width: parent.width
                markdown: String(modelData[1])
                textFormat: Text.RichText
                font.pixelSize: Theme.small + 1
            }
        }
    }
}
