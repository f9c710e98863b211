// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Program output shown line by line, each line break drawn as ↵ so that a
// two-line output never reads as one line. markedLine (0-based) is tinted;
// a marked line at the end stands for a line that is missing.
import QtQuick
import QtQuick.Layouts

Rectangle {
    id: box

    property var lines: []
    property int markedLine: -1
    property color markColor: Theme.bad
    property string emptyText: "(keine Ausgabe)"

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 16
    radius: 10
    color: Theme.codeBackground
    border.width: 1
    border.color: Theme.border
    clip: true

    Column {
        id: column
        x: 8
        y: 8
        width: parent.width - 16
        Repeater {
            // One row more than there are lines when the marked line is past the end.
            model: Math.max(box.lines.length, box.markedLine + 1, 1)
            Rectangle {
                id: row
                required property int index
                readonly property bool present: index < box.lines.length
                readonly property bool marked: index === box.markedLine
                objectName: marked ? "markedLine" : "outputLine"
                width: column.width
                height: lineText.implicitHeight + 4
                radius: 4
                color: marked ? Qt.rgba(box.markColor.r, box.markColor.g, box.markColor.b, 0.18) : "transparent"
                border.width: marked ? 1 : 0
                border.color: Qt.rgba(box.markColor.r, box.markColor.g, box.markColor.b, 0.6)
                Text {
                    id: lineText
                    x: 4
                    y: 2
                    width: parent.width - 8
                    wrapMode: Text.WrapAnywhere
                    textFormat: Text.StyledText
                    readonly property string escaped: row.present
                        ? String(box.lines[row.index]).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/ /g, "&nbsp;") : ""
                    text: row.present ? escaped + "<font color=\"" + Theme.faint + "\">↵</font>"
                        : box.lines.length === 0 && !row.marked ? box.emptyText : "(keine Zeile)"
                    color: row.present ? Theme.text : Theme.faint
                    font.family: Theme.mono
                    font.pixelSize: Theme.code
                    font.italic: !row.present
                }
            }
        }
    }
}
