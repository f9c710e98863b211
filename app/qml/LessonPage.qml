// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson: its text, formulas and example, then the exercises one at a
// time, then a summary.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

AppPage {
    id: page
    objectName: "lessonPage"

    property var nav
    readonly property var lesson: course.lesson
    readonly property var ex: course.exercise
    readonly property bool reading: !lesson.leer && lesson.index < 0
    readonly property bool exercising: !lesson.leer && lesson.index >= 0 && !ex.leer
    readonly property bool done: !lesson.leer && lesson.index >= 0 && ex.leer
    title: lesson.leer ? "Lektion" : (lesson.kapitel || lesson.titel || "")

    onLeaving: {
        pane.flush()
        if (course.running)
            course.stopRun()
    }

    // Scroll to the top whenever the screen changes from text to exercise.
    property string position: lesson.leer ? "" : String(lesson.id) + "/" + lesson.index
    onPositionChanged: scrollToTop()

    // ---- Reading ----------------------------------------------------------
    Stack {
        visible: page.reading

        Heading {
            objectName: "lessonTitle"
            text: page.lesson.titel || ""
        }
        RowLayout {
            spacing: 8
            Chip {
                visible: page.lesson.stufe !== undefined && page.lesson.stufe !== ""
                text: "Stufe " + page.lesson.stufe
            }
            Chip {
                text: Theme.languageName(page.lesson.sprache)
                tint: Theme.violet
            }
            Item { Layout.fillWidth: true }  // the chips stay beside each other
        }
        BodyText {
            objectName: "lessonText"
            visible: text.length > 0
            markdown: page.lesson.text || ""
            textFormat: Text.RichText
        }

        Repeater {
            model: page.lesson.formeln || []
            Panel {
                required property var modelData
                objectName: "formula"
                accentColor: Qt.rgba(0.35, 0.66, 1.0, 0.4)
                Text {
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: modelData.untertitel || ""
                    color: Theme.accent
                    font.pixelSize: Theme.small
                    font.bold: true
                    font.capitalization: Font.AllUppercase
                    wrapMode: Text.Wrap
                }
                // The formula itself; courses that keep it under "zeichen" alone show that large.
                Text {
                    readonly property string big: Theme.isText(modelData.formel) ? String(modelData.formel) : (modelData.zeichen || "")
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    visible: big.length > 0
                    text: big
                    color: Theme.text
                    font.pixelSize: 24
                    font.family: "DejaVu Serif"
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                BodyText {
                    visible: Theme.isText(modelData.formel) && text.length > 0
                    text: modelData.zeichen || ""
                    color: Theme.dim
                    font.pixelSize: Theme.small + 1
                }
                BodyText {
                    visible: text.length > 0
                    markdown: modelData.erklaerung || ""
                    textFormat: Text.RichText
                }
            }
        }

        Stack {
            visible: Theme.isText(page.lesson.beispiel)
            spacing: 8
            Text {
                text: "Beispielprogramm"
                color: Theme.dim
                font.pixelSize: Theme.small
                font.bold: true
                font.capitalization: Font.AllUppercase
            }
            CodeEditor {
                objectName: "exampleCode"
                readOnly: true
                language: page.lesson.sprache || "c"
                source: Theme.isText(page.lesson.beispiel) ? String(page.lesson.beispiel) : ""
            }
            // An example that reads input comes with some, for the learner to change.
            InputField {
                id: exampleInput
                visible: !!page.lesson.laeuft && Theme.isText(page.lesson.eingabe)
                text: page.lesson.eingabe || ""
            }
            RowLayout {
                Layout.fillWidth: true
                visible: !!page.lesson.laeuft
                spacing: 8
                Shortcut {
                    sequences: Theme.runKeys
                    enabled: page.reading && page.visible && !!page.lesson.laeuft && !course.running
                    onActivated: runExample.clicked()
                }
                AppButton {
                    id: runExample
                    objectName: "runExampleButton"
                    Layout.fillWidth: true
                    text: "▶  Ausführen"
                    enabled: !course.running
                    onClicked: {
                        exampleRun.armed = true
                        course.runCode(String(page.lesson.beispiel), 10, page.lesson.sprache || "",
                                       exampleInput.visible ? exampleInput.text : "")
                    }
                }
                AppButton {
                    objectName: "stopExampleButton"
                    visible: course.running && exampleRun.armed
                    kind: "secondary"
                    tint: Theme.bad
                    text: "■  Stopp"
                    onClicked: course.stopRun()
                }
            }
            RunPanel {
                id: exampleRun
                objectName: "exampleRun"
            }
            AppButton {
                objectName: "exampleToPlaygroundButton"
                Layout.fillWidth: true
                visible: course.canRunLanguage(page.lesson.sprache || "c")
                kind: "secondary"
                text: "✎  Im Editor ausprobieren"
                onClicked: {
                    if (course.running)
                        course.stopRun()
                    page.nav.openPlayground({ language: page.lesson.sprache || "c", code: String(page.lesson.beispiel),
                                              input: exampleInput.visible ? exampleInput.text : "" })
                }
            }
            // Without a runner the learner still sees what the program prints.
            Stack {
                visible: !page.lesson.laeuft && Theme.isText(page.lesson.ausgabe)
                spacing: 6
                Text {
                    text: "Ausgabe"
                    color: Theme.dim
                    font.pixelSize: Theme.small
                    font.bold: true
                    font.capitalization: Font.AllUppercase
                }
                CodeEditor {
                    readOnly: true
                    language: ""
                    lineNumbers: false
                    source: Theme.isText(page.lesson.ausgabe) ? String(page.lesson.ausgabe) : ""
                }
                Text {
                    Layout.fillWidth: true
                    text: "Auf diesem Gerät lässt sich das Programm nicht ausführen."
                    color: Theme.faint
                    font.pixelSize: Theme.small
                    wrapMode: Text.Wrap
                }
            }
        }

        AppButton {
            objectName: "toExercisesButton"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            text: page.lesson.aufgaben > 0 ? "Zu den Aufgaben" : "Lektion abschließen"
            onClicked: {
                if (course.running)
                    course.stopRun()
                if (page.lesson.aufgaben > 0)
                    course.toExercises()
                else
                    course.nextExercise()
            }
        }
    }

    // ---- Exercises --------------------------------------------------------
    ExercisePane {
        id: pane
        visible: page.exercising
        active: page.exercising
        host: page
    }

    // ---- Summary ----------------------------------------------------------
    Stack {
        visible: page.done

        id: summary
        // Read again whenever the lesson ends (the progress has changed by then).
        readonly property var next: page.done ? course.nextLesson() : ({ leer: true })
        readonly property int skipped: page.ex.uebersprungen || 0
        readonly property int total: page.ex.gesamt || 0

        Item { implicitHeight: 24 }
        Text {
            horizontalAlignment: Text.AlignHCenter
            text: summary.skipped > 0 ? "◐" : "★"
            color: Theme.orange
            font.pixelSize: 64
        }
        Text {
            objectName: "summaryTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: summary.skipped > 0 ? "Noch nicht ganz fertig" : "Lektion geschafft!"
            color: Theme.text
            font.pixelSize: Theme.title
            font.bold: true
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "summaryText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: summary.total === 0 ? "„" + (page.lesson.titel || "") + "“ ist jetzt abgeschlossen."
                  : (page.ex.ersterVersuch || 0) + " von " + summary.total + " beim ersten Versuch"
            color: Theme.dim
            font.pixelSize: Theme.large
            wrapMode: Text.Wrap
        }
        Meter {
            Layout.topMargin: 4
            visible: summary.total > 0
            value: summary.total > 0 ? (page.ex.ersterVersuch || 0) / summary.total : 0
            barColor: Theme.good
        }
        Text {
            objectName: "skippedText"
            Layout.fillWidth: true
            visible: summary.skipped > 0
            horizontalAlignment: Text.AlignHCenter
            text: (summary.skipped === 1 ? "Eine Aufgabe hast du übersprungen."
                                         : summary.skipped + " Aufgaben hast du übersprungen.")
                  + " Die Lektion ist fertig, sobald du sie bearbeitet hast."
            color: Theme.orange
            font.pixelSize: Theme.body
            wrapMode: Text.Wrap
        }
        Item { implicitHeight: Theme.gap - 4 }
        AppButton {
            objectName: "toSkippedButton"
            Layout.fillWidth: true
            visible: summary.skipped > 0
            text: summary.skipped === 1 ? "Zur übersprungenen Aufgabe" : "Zu den übersprungenen Aufgaben"
            onClicked: course.toSkipped()
        }
        AppButton {
            objectName: "nextLessonButton"
            Layout.fillWidth: true
            kind: summary.skipped > 0 ? "secondary" : "primary"
            visible: !summary.next.leer && String(summary.next.id) !== String(page.lesson.id)
            text: "Weiter mit „" + (summary.next.titel || "") + "“"
            onClicked: page.nav.openLesson(summary.next.id)
        }
        AppButton {
            objectName: "repeatLessonButton"
            Layout.fillWidth: true
            kind: "secondary"
            text: "Lektion wiederholen"
            onClicked: page.nav.restartLesson(page.lesson.id)
        }
        AppButton {
            objectName: "backToOverviewButton"
            Layout.fillWidth: true
            kind: "secondary"
            text: "Zurück"
            onClicked: page.nav.goBack()
        }
    }

    // ---- No lesson --------------------------------------------------------
    BodyText {
        visible: page.lesson.leer === true
        text: "Diese Lektion gibt es nicht."
        color: Theme.dim
    }
}
