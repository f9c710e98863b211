// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Result of a run: a running indicator, the output, how the run ended, the
// error in German (the original on a tap), the compiler's hints, the run time
// and the plot. Shown once its owner has started a run (armed). With a
// `language` it shows only runs of that language; `kept` then holds the last
// result of that language while another language has run since.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quellbrett

Stack {
    id: panel

    property bool armed: false
    property string language: ""
    property var kept: null

    // The course's result belongs to this panel.
    readonly property bool live: language === "" || course.runLanguage === language
    readonly property bool running: live && course.running
    readonly property var shown: live ? {
        "output": course.output, "error": course.error, "errorLine": course.errorLine,
        "errorDetail": course.errorDetail, "hints": course.hints, "note": course.runNote,
        "seconds": course.seconds, "compileSeconds": course.compileSeconds, "hasPlot": course.hasPlot
    } : kept
    readonly property bool hasResult: !running && shown !== null && shown !== undefined
    // The line to mark in the editor, 0 when none.
    readonly property int errorLine: armed && hasResult ? shown.errorLine : 0

    // A copy of the current result, for `kept`.
    function snapshot() {
        return {
            "output": course.output, "error": course.error, "errorLine": course.errorLine,
            "errorDetail": course.errorDetail, "hints": course.hints, "note": course.runNote,
            "seconds": course.seconds, "compileSeconds": course.compileSeconds, "hasPlot": false
        }
    }

    spacing: 8
    visible: armed && (running || hasResult)

    RowLayout {
        Layout.fillWidth: true
        visible: panel.running
        spacing: 10
        BusyIndicator {
            objectName: "runningIndicator"
            running: panel.running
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
        visible: panel.hasResult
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
                readonly property real compile: panel.hasResult ? panel.shown.compileSeconds : 0
                text: panel.hasResult
                      ? "Laufzeit: " + Theme.number(panel.shown.seconds, 2) + " s"
                        + (compile >= 0.05 ? " · Übersetzen: " + Theme.number(compile, 1) + " s" : "")
                      : ""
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
            visible: panel.hasResult && (panel.shown.output.length > 0 || panel.shown.error.length === 0)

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
                    readonly property string value: panel.hasResult ? panel.shown.output : ""
                    text: value.length > 0 ? value : "(keine Ausgabe)"
                    color: value.length > 0 ? Theme.codeText : Theme.codeFaint
                    font.family: Theme.mono
                    font.pixelSize: Theme.code
                }
            }
        }

        Text {
            objectName: "runNote"
            Layout.fillWidth: true
            visible: text.length > 0
            text: panel.hasResult ? panel.shown.note : ""
            color: Theme.dim
            font.pixelSize: Theme.small
            wrapMode: Text.Wrap
        }

        Rectangle {
            id: errorBox
            objectName: "runErrorBox"
            Layout.fillWidth: true
            visible: panel.hasResult && panel.shown.error.length > 0
            implicitHeight: errorColumn.implicitHeight + 20
            radius: 10
            color: Theme.badSoft
            border.width: 1
            border.color: Qt.rgba(1, 0.42, 0.42, 0.5)

            property bool showOriginal: false
            readonly property string detail: panel.hasResult ? panel.shown.errorDetail : ""

            ColumnLayout {
                id: errorColumn
                x: 10; y: 10
                width: parent.width - 20
                spacing: 4
                Text {
                    Layout.fillWidth: true
                    text: "Fehler"
                    color: Theme.bad
                    font.pixelSize: Theme.body
                    font.bold: true
                }
                TextEdit {
                    objectName: "runError"
                    Layout.fillWidth: true
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    // Messages quote code in backticks, as oxlet's do: set it as code.
                    textFormat: TextEdit.RichText
                    text: !panel.hasResult ? ""
                          : Markdown.codeSpans((panel.shown.errorLine > 0 ? "Zeile " + panel.shown.errorLine + ": " : "")
                                               + panel.shown.error, "")
                    color: Theme.text
                    font.pixelSize: Theme.body
                }
                Text {
                    objectName: "runErrorOriginalToggle"
                    visible: errorBox.detail.length > 0
                    text: errorBox.showOriginal ? "▾ Originalmeldung" : "▸ Originalmeldung"
                    color: Theme.accent
                    font.pixelSize: Theme.small
                    TapHandler { onTapped: errorBox.showOriginal = !errorBox.showOriginal }
                }
                TextEdit {
                    objectName: "runErrorOriginal"
                    Layout.fillWidth: true
                    visible: errorBox.showOriginal && errorBox.detail.length > 0
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    textFormat: TextEdit.PlainText
                    text: errorBox.detail
                    color: Theme.dim
                    font.family: Theme.mono
                    font.pixelSize: Theme.codeSmall + 1
                }
            }
        }

        Rectangle {
            objectName: "runHints"
            Layout.fillWidth: true
            visible: panel.hasResult && panel.shown.hints.length > 0
            implicitHeight: hintColumn.implicitHeight + 20
            radius: 10
            color: Theme.orangeSoft
            border.width: 1
            border.color: Qt.rgba(1, 0.69, 0.31, 0.5)

            ColumnLayout {
                id: hintColumn
                x: 10; y: 10
                width: parent.width - 20
                spacing: 4
                Text {
                    Layout.fillWidth: true
                    text: "Hinweise des Compilers"
                    color: Theme.orange
                    font.pixelSize: Theme.small
                    font.bold: true
                }
                Text {
                    Layout.fillWidth: true
                    text: panel.hasResult ? panel.shown.hints : ""
                    color: Theme.text
                    font.pixelSize: Theme.small
                    wrapMode: Text.Wrap
                }
            }
        }

        Image {
            id: plot
            objectName: "plotImage"
            height: Math.round(Math.min(width, 720) * 0.62)
            visible: panel.live && course.hasPlot
            source: visible ? "image://plot/" + course.plotRevision : ""
            sourceSize.width: Math.max(320, Math.round(Math.min(width, 720)))
            sourceSize.height: Math.max(200, height)
            cache: false
            asynchronous: false
            fillMode: Image.PreserveAspectFit
        }
    }
}
