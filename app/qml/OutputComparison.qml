// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A wrong program output beside the expected one ("vergleich" of a checked
// code exercise), the first line where they part marked in both.
import QtQuick
import QtQuick.Layouts

Stack {
    id: comparison
    property var result: ({})
    // Side by side where there is room, else one above the other.
    readonly property bool wide: width >= 560
    spacing: 8

    Text {
        Layout.fillWidth: true
        width: comparison.width
        visible: comparison.result.erwartetZeile !== undefined && comparison.result.erwartetZeile >= 0
        text: "Ab Zeile " + ((comparison.result.erwartetZeile || 0) + 1) + " weicht deine Ausgabe ab."
        color: Theme.bad
        font.pixelSize: Theme.small
        font.bold: true
        wrapMode: Text.Wrap
    }
    GridLayout {
        columns: comparison.wide ? 2 : 1
        columnSpacing: 10
        rowSpacing: 6
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: 4
            Text {
                text: "Erwartet"
                color: Theme.good
                font.pixelSize: Theme.small
                font.bold: true
                font.capitalization: Font.AllUppercase
            }
            OutputLines {
                objectName: "expectedLines"
                lines: comparison.result.erwartet || []
                markedLine: comparison.result.erwartetZeile === undefined ? -1 : comparison.result.erwartetZeile
                markColor: Theme.good
                emptyText: "(nichts)"
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: 4
            Text {
                text: "Deine Ausgabe"
                color: Theme.bad
                font.pixelSize: Theme.small
                font.bold: true
                font.capitalization: Font.AllUppercase
            }
            OutputLines {
                objectName: "givenLines"
                lines: comparison.result.ausgabe || []
                markedLine: comparison.result.ausgabeZeile === undefined ? -1 : comparison.result.ausgabeZeile
            }
        }
    }
}
