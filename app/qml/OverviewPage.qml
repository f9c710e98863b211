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
        Layout.fillWidth: true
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

    Repeater {
        objectName: "chapterList"
        model: page.showPlan ? [] : page.chapters

        Panel {
            id: chapter
            required property var modelData
            required property int index
            objectName: "chapter_" + index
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
                            visible: chapter.modelData.stufe !== undefined && chapter.modelData.stufe !== ""
                            text: "Stufe " + chapter.modelData.stufe
                        }
                        Chip {
                            text: Theme.languageName(chapter.modelData.sprache)
                            tint: Theme.violet
                        }
                        Item { Layout.fillWidth: true }
                        Text {
                            text: {
                                var l = chapter.modelData.lektionen || []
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
                        text: chapter.modelData.titel
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.pixelSize: Theme.large
                        font.bold: true
                        wrapMode: Text.Wrap
                    }
                    BodyText {
                        visible: text.length > 0
                        markdown: chapter.modelData.text || ""
                        textFormat: Text.RichText
                        color: Theme.dim
                        font.pixelSize: Theme.small + 1
                    }
                }
            }

            Repeater {
                model: chapter.modelData.lektionen || []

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

    // Course plan.
    BodyText {
        visible: page.showPlan
        text: "So ist der Kurs aufgebaut, Schritt für Schritt."
        color: Theme.dim
    }
    Repeater {
        objectName: "planList"
        model: page.showPlan ? page.plan : []
        Panel {
            required property var modelData
            required property int index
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
