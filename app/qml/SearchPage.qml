// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Search over lesson titles, lesson texts and the terms they teach.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

AppPage {
    id: page
    objectName: "searchPage"

    property var nav
    title: "Suchen"

    property var hits: []
    function runSearch() { hits = course.search(field.text) }
    // Once the page is on screen: earlier, the field is not in the window yet.
    StackView.onActivated: field.forceActiveFocus()

    AnswerField {
        id: field
        objectName: "searchField"
        Layout.fillWidth: true
        placeholderText: "Lektion oder Begriff, z. B. Schleife"
        inputMethodHints: Qt.ImhNoPredictiveText
        onTextChanged: searchDelay.restart()
        onAccepted: {
            page.runSearch()
            if (page.hits.length > 0)
                page.nav.openLesson(page.hits[0].id)
        }
        Keys.onDownPressed: if (list.count > 0) list.itemAtIndex(0).forceActiveFocus()
    }
    Timer {
        id: searchDelay
        interval: 150
        onTriggered: page.runSearch()
    }

    BodyText {
        objectName: "searchEmpty"
        visible: field.text.trim().length > 0 && page.hits.length === 0 && !searchDelay.running
        text: "Nichts gefunden. Versuch ein anderes Wort."
        color: Theme.dim
    }

    Panel {
        visible: page.hits.length > 0
        padding: 0
        spacing: 0
        ListView {
            id: list
            objectName: "searchResults"
            interactive: false
            implicitHeight: contentHeight
            model: page.hits
            delegate: ItemDelegate {
                id: row
                required property var modelData
                required property int index
                objectName: "hit_" + index
                width: list.width
                implicitHeight: Math.max(Theme.touch + 8, content.implicitHeight + 16)
                onClicked: page.nav.openLesson(modelData.id)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Keys.onDownPressed: if (index + 1 < list.count) list.itemAtIndex(index + 1).forceActiveFocus()
                Keys.onUpPressed: index > 0 ? list.itemAtIndex(index - 1).forceActiveFocus() : field.forceActiveFocus()
                background: Rectangle {
                    color: row.pressed || row.activeFocus ? Theme.raised : row.hovered ? Theme.hover : "transparent"
                    Rectangle {
                        visible: row.index > 0
                        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin }
                        height: 1
                        color: Theme.border
                    }
                }
                contentItem: ColumnLayout {
                    id: content
                    spacing: 2
                    RowLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        Chip {
                            text: row.modelData.art === "begriff" ? "Begriff" : "Lektion"
                            tint: row.modelData.art === "begriff" ? Theme.violet : Theme.accent
                        }
                        Text {
                            Layout.fillWidth: true
                            text: row.modelData.titel
                            textFormat: Text.PlainText
                            color: Theme.text
                            font.pixelSize: Theme.body
                            font.bold: true
                            elide: Text.ElideRight
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        text: row.modelData.kapitel
                        textFormat: Text.PlainText
                        color: Theme.accent
                        font.pixelSize: Theme.small
                        elide: Text.ElideRight
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: row.modelData.auszug || ""
                        textFormat: Text.PlainText
                        color: Theme.dim
                        font.pixelSize: Theme.small
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
