// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Settings: text size, light or dark theme, new cards a day, and starting
// the course afresh (the old progress file is kept as a copy).
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

AppPage {
    id: page
    objectName: "settingsPage"

    property var nav
    title: "Einstellungen"

    readonly property var settings: course.settings
    property bool confirming: false
    property var resetResult: null

    // A row of choices, the current one filled.
    component Choices: Flow {
        id: choices
        property var options: []      // [[label, value], ...]
        property var current
        property string name
        signal chosen(var value)
        spacing: 8
        Repeater {
            model: choices.options
            AppButton {
                required property var modelData
                required property int index
                objectName: choices.name + "_" + index
                kind: choices.current === modelData[1] ? "primary" : "secondary"
                text: modelData[0]
                onClicked: choices.chosen(modelData[1])
            }
        }
    }

    Panel {
        Heading { text: "Schriftgröße"; size: Theme.large }
        Choices {
            name: "fontSize"
            options: [["Normal", 1.0], ["Groß", 1.2], ["Sehr groß", 1.4]]
            current: Number(page.settings.schrift)
            onChosen: (value) => course.setSetting("schrift", value)
        }
        BodyText {
            text: "So sieht Text in dieser Größe aus."
            color: Theme.dim
        }
    }

    Panel {
        Heading { text: "Farben"; size: Theme.large }
        Choices {
            name: "theme"
            options: [["Dunkel", false], ["Hell", true]]
            current: page.settings.hell === true
            onChosen: (value) => course.setSetting("hell", value)
        }
    }

    Panel {
        Heading { text: "Neue Karten pro Tag"; size: Theme.large }
        BodyText {
            text: "Wie viele Karteikarten, die du noch nie gesehen hast, eine Wiederholung höchstens dazunimmt. Fällige Karten kommen immer."
            color: Theme.dim
            font.pixelSize: Theme.small + 1
        }
        RowLayout {
            spacing: Theme.gap
            AppButton {
                objectName: "fewerCards"
                kind: "secondary"
                text: "−"
                Accessible.name: "Weniger neue Karten"
                enabled: (page.settings.neueKarten || 0) > 0
                onClicked: course.setSetting("neueKarten", Math.max(0, (page.settings.neueKarten || 0) - 5))
            }
            Text {
                objectName: "newCardsValue"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: page.settings.neueKarten === 0 ? "keine" : String(page.settings.neueKarten)
                color: Theme.text
                font.pixelSize: Theme.title
                font.bold: true
            }
            AppButton {
                objectName: "moreCards"
                kind: "secondary"
                text: "+"
                Accessible.name: "Mehr neue Karten"
                enabled: (page.settings.neueKarten || 0) < 200
                onClicked: course.setSetting("neueKarten", Math.min(200, (page.settings.neueKarten || 0) + 5))
            }
        }
    }

    Panel {
        accentColor: page.confirming ? Theme.bad : "transparent"
        Heading { text: "Neu anfangen"; size: Theme.large }
        BodyText {
            text: "Setzt Lektionen, Einstufung, Karten und Verlauf zurück. Deine Einstellungen bleiben. Der bisherige Stand wird vorher als Kopie gesichert."
            color: Theme.dim
            font.pixelSize: Theme.small + 1
        }
        AppButton {
            objectName: "resetButton"
            Layout.fillWidth: true
            visible: !page.confirming
            kind: "secondary"
            tint: Theme.bad
            text: "Fortschritt zurücksetzen …"
            onClicked: {
                page.resetResult = null
                page.confirming = true
            }
        }
        BodyText {
            visible: page.confirming
            text: "Wirklich den ganzen Fortschritt zurücksetzen?"
            font.bold: true
        }
        RowLayout {
            visible: page.confirming
            spacing: Theme.gap
            AppButton {
                objectName: "confirmResetButton"
                Layout.fillWidth: true
                tint: Theme.bad
                text: "Ja, zurücksetzen"
                onClicked: {
                    page.resetResult = course.resetProgress()
                    page.confirming = false
                }
            }
            AppButton {
                objectName: "cancelResetButton"
                Layout.fillWidth: true
                kind: "secondary"
                text: "Abbrechen"
                onClicked: page.confirming = false
            }
        }
        BodyText {
            objectName: "resetMessage"
            visible: page.resetResult !== null
            color: page.resetResult && page.resetResult.ok ? Theme.good : Theme.bad
            text: !page.resetResult ? ""
                : !page.resetResult.ok ? "Die Sicherungskopie ließ sich nicht anlegen, darum wurde nichts zurückgesetzt."
                : page.resetResult.sicherung ? "Zurückgesetzt. Der alte Stand liegt in " + page.resetResult.sicherung
                : "Zurückgesetzt."
        }
    }
}
