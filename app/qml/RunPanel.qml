// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Result of the last run: a running indicator, the output, the error, the run
// time and the plot. Shown once its owner has started a run (armed).
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

Stack {
    id: panel

    property bool armed: false
    readonly property bool hasResult: !course.running && (course.output.length > 0 || course.error.length > 0 || course.hasPlot)

    spacing: 8
    visible: armed && (course.running || hasResult || finishedEmpty)
    // A run that printed nothing and failed in no way.
    readonly property bool finishedEmpty: !course.running && course.output.length === 0 && course.error.length === 0 && !course.hasPlot

    RowLayout {
        Layout.fillWidth: true
        visible: course.running
        spacing: 10
        BusyIndicator {
            objectName: "runningIndicator"
            running: course.running
            implicitWidth: 32
            implicitHeight: 32
        }
        Text {
            Layout.fillWidth: true
            text: "Das Programm läuft …"
            color: Theme.dim
            font.pixelSize: Theme.body
        }
    }

    Stack {
        visible: !course.running
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: "Ausgabe"
                color: Theme.dim
                font.pixelSize: Theme.small
                font.bold: true
                font.capitalization: Font.AllUppercase
            }
            Text {
                objectName: "runSeconds"
                text: "Laufzeit: " + Theme.number(course.seconds, 2) + " s"
                color: Theme.faint
                font.pixelSize: Theme.small
            }
        }

        // Long output scrolls inside its own box, so the editor and the run
        // button stay a short way up the page.
        Rectangle {
            id: outputBox
            objectName: "outputBox"
            Layout.fillWidth: true
            readonly property real maxHeight: 16 * 18 + 20
            implicitHeight: Math.min(outputText.implicitHeight + 20, maxHeight)
            radius: 10
            color: Theme.codeBackground
            border.width: 1
            border.color: Theme.border
            visible: course.output.length > 0 || course.error.length === 0

            Flickable {
                id: outputFlick
                anchors.fill: parent
                anchors.margins: 10
                clip: true
                contentWidth: width
                contentHeight: outputText.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height
                ScrollBar.vertical: ScrollBar { policy: outputFlick.interactive ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

                TextEdit {
                    id: outputText
                    objectName: "runOutput"
                    width: outputFlick.width - (outputFlick.interactive ? 10 : 0)
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    textFormat: TextEdit.PlainText
                    text: course.output.length > 0 ? course.output : "(keine Ausgabe)"
                    color: course.output.length > 0 ? Theme.codeText : Theme.codeFaint
                    font.family: Theme.mono
                    font.pixelSize: 14
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            visible: course.error.length > 0
            implicitHeight: errorColumn.implicitHeight + 20
            radius: 10
            color: Theme.badSoft
            border.width: 1
            border.color: Qt.rgba(1, 0.42, 0.42, 0.5)

            ColumnLayout {
                id: errorColumn
                x: 10; y: 10
                width: parent.width - 20
                spacing: 4
                Text {
                    Layout.fillWidth: true
                    text: course.errorLine > 0 ? "Fehler in Zeile " + course.errorLine : "Fehler"
                    color: Theme.bad
                    font.pixelSize: Theme.body
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                TextEdit {
                    objectName: "runError"
                    Layout.fillWidth: true
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    text: course.error
                    color: Theme.text
                    font.family: Theme.mono
                    font.pixelSize: 14
                }
            }
        }

        Image {
            id: plot
            objectName: "plotImage"
            height: Math.round(Math.min(width, 720) * 0.62)
            visible: course.hasPlot
            source: course.hasPlot ? "image://plot/" + course.plotRevision : ""
            sourceSize.width: Math.max(320, Math.round(Math.min(width, 720)))
            sourceSize.height: Math.max(200, height)
            cache: false
            asynchronous: false
            fillMode: Image.PreserveAspectFit
        }
    }
}
