// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Course overview: the chapters with their lessons, then the course plan.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

AppPage {
    id: page
    objectName: "overviewPage"

    property var nav
    title: "Kursübersicht"

    property var chapters: course.chapters()
    property var plan: course.plan()
    function refresh() {
        chapters = course.chapters()
        plan = course.plan()
    }
    Connections {
        target: course
        function onChanged() { page.refresh() }
    }
    StackView.onActivating: refresh()

    function stateColor(stand) {
        return stand === "fertig" ? Theme.good : stand === "bekannt" ? Theme.orange
             : stand === "begonnen" ? Theme.accent : Theme.faint
    }
    function stateIcon(stand) {
        return stand === "fertig" ? "✓" : stand === "bekannt" ? "◐" : stand === "begonnen" ? "▸" : "○"
    }
    // A lesson under way shows as "begonnen" until it is finished.
    function shownState(lesson) {
        return lesson.stand !== "fertig" && lesson.begonnen === true ? "begonnen" : String(lesson.stand)
    }

    property bool showPlan: false
    fills: true

    // One list for chapters and plan: only the delegates in view are built,
    // so a course of a thousand chapters opens at once.
    fill: ListView {
        id: list
        objectName: page.showPlan ? "planList" : "chapterList"
        anchors.fill: parent
        clip: true
        spacing: Theme.gap
        reuseItems: false
        boundsBehavior: Flickable.StopAtBounds
        model: page.showPlan ? page.plan : page.chapters
        delegate: page.showPlan ? planDelegate : chapterDelegate
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        readonly property real columnWidth: Math.min(width - 2 * Theme.margin, Theme.maxWidth)
        readonly property real columnX: (width - columnWidth) / 2

        header: Item {
            width: list.width
            height: headColumn.height + Theme.margin + Theme.gap
            Column {
                id: headColumn
                x: list.columnX
                y: Theme.margin
                width: list.columnWidth
                spacing: Theme.gap

                // Chapters or plan.
                Row {
                    spacing: 8
                    visible: page.plan.length > 0
                    AppButton {
                        objectName: "tabChapters"
                        kind: page.showPlan ? "secondary" : "primary"
                        text: "Kapitel"
                        onClicked: page.showPlan = false
                    }
                    AppButton {
                        objectName: "tabPlan"
                        kind: page.showPlan ? "primary" : "secondary"
                        text: "Kursplan"
                        onClicked: page.showPlan = true
                    }
                }

                // Legend.
                Flow {
                    visible: !page.showPlan
                    width: parent.width
                    spacing: 14
                    Repeater {
                        model: [["neu", "neu"], ["begonnen", "begonnen"], ["bekannt", "bekannt"], ["fertig", "fertig"]]
                        Row {
                            required property var modelData
                            spacing: 6
                            Text {
                                text: page.stateIcon(modelData[0])
                                color: page.stateColor(modelData[0])
                                font.pixelSize: Theme.body
                                font.bold: true
                            }
                            Text {
                                text: modelData[1]
                                color: Theme.dim
                                font.pixelSize: Theme.small
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
                BodyText {
                    visible: page.showPlan
                    width: parent.width
                    text: "So ist der Kurs aufgebaut, Schritt für Schritt."
                    color: Theme.dim
                }
            }
        }
        footer: Item { width: list.width; height: Theme.margin + 24 }
    }

    Component {
        id: chapterDelegate
        Item {
            id: slot
            required property var modelData
            required property int index
            width: list.width
            height: chapterPanel.height
            Panel {
                id: chapterPanel
                readonly property var modelData: slot.modelData
                readonly property int index: slot.index
                x: list.columnX
                width: list.columnWidth
                objectName: "chapter_" + slot.index
                padding: 0
                spacing: 0

                Item {
                    implicitHeight: head.implicitHeight + Theme.margin + 8
                    ColumnLayout {
                        id: head
                        x: Theme.margin
                        y: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        spacing: 6

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            Chip {
                                visible: chapterPanel.modelData.stufe !== undefined && chapterPanel.modelData.stufe !== ""
                                text: "Stufe " + chapterPanel.modelData.stufe
                            }
                            Chip {
                                text: Theme.languageName(chapterPanel.modelData.sprache)
                                tint: Theme.violet
                            }
                            Item { Layout.fillWidth: true }
                            Text {
                                text: {
                                    var l = chapterPanel.modelData.lektionen || []
                                    var done = 0
                                    for (var i = 0; i < l.length; ++i)
                                        if (l[i].stand === "fertig")
                                            ++done
                                    return done + "/" + l.length
                                }
                                color: Theme.dim
                                font.pixelSize: Theme.small
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            text: chapterPanel.modelData.titel
                            textFormat: Text.PlainText
                            color: Theme.text
                            font.pixelSize: Theme.large
                            font.bold: true
                            wrapMode: Text.Wrap
                        }
                        BodyText {
                            visible: text.length > 0
                            markdown: chapterPanel.modelData.text || ""
                            textFormat: Text.RichText
                            color: Theme.dim
                            font.pixelSize: Theme.small + 1
                        }
                    }
                }

                Repeater {
                    model: chapterPanel.modelData.lektionen || []

                    ItemDelegate {
                        id: row
                        required property var modelData
                        readonly property string shown: page.shownState(modelData)
                        objectName: "lesson_" + modelData.id
                        Layout.fillWidth: true
                        implicitHeight: Math.max(Theme.touch + 8, rowContent.implicitHeight + 16)
                        onClicked: page.nav.openLesson(modelData.id)
                        background: Rectangle {
                            color: row.pressed ? Theme.raised : row.hovered ? Qt.rgba(1, 1, 1, 0.03) : "transparent"
                            Rectangle {
                                anchors { left: parent.left; right: parent.right; top: parent.top }
                                anchors.leftMargin: Theme.margin
                                height: 1
                                color: Theme.border
                            }
                        }
                        contentItem: RowLayout {
                            id: rowContent
                            spacing: Theme.gap
                            Rectangle {
                                objectName: "state_" + row.modelData.id
                                property string stand: row.modelData.stand
                                property string shown: row.shown
                                Layout.leftMargin: 4
                                implicitWidth: 30
                                implicitHeight: 30
                                radius: 15
                                color: row.shown === "fertig" ? Theme.goodSoft
                                     : row.shown === "bekannt" ? Theme.orangeSoft
                                     : row.shown === "begonnen" ? Theme.accentSoft : "transparent"
                                border.width: 1.5
                                border.color: page.stateColor(row.shown)
                                Text {
                                    anchors.centerIn: parent
                                    text: page.stateIcon(row.shown)
                                    color: page.stateColor(row.shown)
                                    font.pixelSize: 15
                                    font.bold: true
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 1
                                Text {
                                    Layout.fillWidth: true
                                    text: row.modelData.titel
                                    textFormat: Text.PlainText
                                    color: Theme.text
                                    font.pixelSize: Theme.body
                                    wrapMode: Text.Wrap
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: row.shown
                                          + (row.modelData.aufgaben > 0
                                             ? " · " + row.modelData.aufgaben + (row.modelData.aufgaben === 1 ? " Aufgabe" : " Aufgaben")
                                             : "")
                                    color: page.stateColor(row.shown)
                                    font.pixelSize: Theme.small
                                }
                            }
                            Text {
                                text: "›"
                                color: Theme.faint
                                font.pixelSize: 22
                                Layout.rightMargin: 4
                            }
                        }
                    }
                }
                Item { implicitHeight: 6 }
            }
        }
    }

    Component {
        id: planDelegate
        Item {
            id: planSlot
            required property var modelData
            required property int index
            width: list.width
            height: planPanel.height
            Panel {
                id: planPanel
                readonly property var modelData: planSlot.modelData
                readonly property int index: planSlot.index
                x: list.columnX
                width: list.columnWidth
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap
                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: 30
                        implicitHeight: 30
                        radius: 15
                        color: Theme.accentSoft
                        Text {
                            anchors.centerIn: parent
                            text: index + 1
                            color: Theme.accent
                            font.pixelSize: Theme.small
                            font.bold: true
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        BodyText {
                            text: modelData.titel || ""
                            font.bold: true
                        }
                        BodyText {
                            readonly property var detail: modelData.text || modelData.beschreibung || modelData.ziel || ""
                            visible: typeof detail === "string" && detail.length > 0
                            text: typeof detail === "string" ? detail : ""
                            color: Theme.dim
                            font.pixelSize: Theme.small + 1
                        }
                        Row {
                            spacing: 8
                            Chip {
                                visible: modelData.stufe !== undefined
                                text: "Stufe " + modelData.stufe
                            }
                            Chip {
                                visible: typeof modelData.sprache === "string" && modelData.sprache.length > 0
                                text: Theme.languageName(modelData.sprache)
                                tint: Theme.violet
                            }
                        }
                    }
                }
            }
        }
    }
}
