// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What was learned day by day, newest first, with the current streak.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

AppPage {
    id: page
    objectName: "historyPage"

    property var nav
    title: "Lernverlauf"

    readonly property var history: course.history
    readonly property var days: history.tage || []
    readonly property int streak: history.serie || 0

    // "Mo, 14.12.2026" from "2026-12-14".
    function dayText(key) {
        var d = new Date(key + "T12:00:00")
        var names = ["So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"]
        function two(n) { return n < 10 ? "0" + n : String(n) }
        return names[d.getDay()] + ", " + two(d.getDate()) + "." + two(d.getMonth() + 1) + "." + d.getFullYear()
    }
    function plural(n, one, many) { return n + " " + (n === 1 ? one : many) }

    Panel {
        Text {
            text: "Serie"
            color: Theme.dim
            font.pixelSize: Theme.small
        }
        Text {
            objectName: "streakText"
            Layout.fillWidth: true
            text: page.streak === 0 ? "Heute noch nichts gelernt"
                                    : page.plural(page.streak, "Tag", "Tage") + " in Folge gelernt"
            color: page.streak > 0 ? Theme.good : Theme.text
            font.pixelSize: Theme.title
            font.bold: true
            wrapMode: Text.Wrap
        }
        BodyText {
            text: "Ein Tag zählt, wenn du eine Lektion abschließt oder Karten wiederholst."
            color: Theme.dim
            font.pixelSize: Theme.small + 1
        }
    }

    BodyText {
        visible: page.days.length === 0
        text: "Hier erscheinen deine Lerntage, sobald du eine Lektion abgeschlossen oder Karten wiederholt hast."
        color: Theme.dim
    }

    Panel {
        visible: page.days.length > 0
        padding: 0
        spacing: 0
        ListView {
            id: list
            objectName: "historyList"
            interactive: false
            implicitHeight: contentHeight
            model: page.days
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                width: list.width
                implicitHeight: Math.max(Theme.touch, content.implicitHeight + 16)
                height: implicitHeight
                Rectangle {
                    visible: row.index > 0
                    anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin }
                    height: 1
                    color: Theme.border
                }
                RowLayout {
                    id: content
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    anchors.leftMargin: Theme.margin
                    anchors.rightMargin: Theme.margin
                    spacing: Theme.gap
                    Text {
                        Layout.fillWidth: true
                        text: page.dayText(row.modelData.tag)
                        color: Theme.text
                        font.pixelSize: Theme.body
                        elide: Text.ElideRight
                    }
                    // Only what was done that day, one line each.
                    ColumnLayout {
                        spacing: 2
                        Text {
                            objectName: "dayLessons"
                            Layout.alignment: Qt.AlignRight
                            visible: row.modelData.lektionen > 0
                            text: page.plural(row.modelData.lektionen, "Lektion", "Lektionen") + " abgeschlossen"
                            color: Theme.good
                            font.pixelSize: Theme.small
                        }
                        Text {
                            objectName: "dayCards"
                            Layout.alignment: Qt.AlignRight
                            visible: row.modelData.karten > 0
                            text: page.plural(row.modelData.karten, "Karte", "Karten") + " wiederholt"
                            color: Theme.violet
                            font.pixelSize: Theme.small
                        }
                    }
                }
            }
        }
    }
}
