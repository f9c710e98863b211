// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start screen: where the learner stands and what comes next.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

AppPage {
    id: page
    objectName: "startPage"

    property var nav
    title: "Quellbrett"

    // Method results carry no change signal: refresh them on every change.
    property var next: course.nextLesson()
    readonly property var stats: course.stats
    // Which cards a review offers also changes with the lessons opened.
    property var cards: course.cardStats
    function refresh() {
        next = course.nextLesson()
        cards = course.cardStats
    }
    Connections {
        target: course
        function onChanged() { page.refresh() }
        function onLessonChanged() { page.refresh() }
        function onCardChanged() { page.refresh() }
    }
    StackView.onActivating: refresh()

    headerExtra: Row {
        spacing: 2
        IconButton {
            id: searchButton
            objectName: "searchButton"
            Accessible.name: "Suchen"
            contentItem: Item {
                MagnifierIcon {
                    anchors.centerIn: parent
                    color: searchButton.tint
                }
            }
            onClicked: page.nav.openSearch()
        }
        IconButton {
            objectName: "settingsButton"
            text: "⚙"
            Accessible.name: "Einstellungen"
            onClicked: page.nav.openSettings()
        }
    }

    Heading {
        objectName: "courseTitle"
        text: course.courseTitle
        size: Theme.huge
    }
    BodyText {
        text: course.courseSubtitle
        visible: text.length > 0
        color: Theme.dim
        font.pixelSize: Theme.large
    }

    // Level and progress.
    Panel {
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    text: "Deine Stufe"
                    color: Theme.dim
                    font.pixelSize: Theme.small
                }
                Text {
                    objectName: "levelText"
                    Layout.fillWidth: true
                    text: course.level > 0 ? "Stufe " + course.level
                                             + (page.stats.hoechstesKapitel > 0 ? " von " + page.stats.hoechstesKapitel : "")
                                           : "Noch nicht eingestuft"
                    color: Theme.text
                    font.pixelSize: Theme.large
                    font.bold: true
                    wrapMode: Text.Wrap
                }
            }
            ColumnLayout {
                spacing: 2
                Text {
                    Layout.alignment: Qt.AlignRight
                    text: "Lektionen"
                    color: Theme.dim
                    font.pixelSize: Theme.small
                }
                Text {
                    objectName: "progressText"
                    Layout.alignment: Qt.AlignRight
                    text: (page.stats.fertig || 0) + " von " + (page.stats.gesamt || 0) + " fertig"
                    color: Theme.text
                    font.pixelSize: Theme.large
                    font.bold: true
                }
            }
        }
        Meter {
            objectName: "progressBar"
            value: page.stats.gesamt > 0 ? page.stats.fertig / page.stats.gesamt : 0
            barColor: Theme.good
        }
    }

    // Placement invitation.
    Panel {
        visible: course.needsPlacement
        accentColor: Theme.orange
        color: Theme.orangeSoft
        Text {
            Layout.fillWidth: true
            text: "Wo fängst du an?"
            color: Theme.orange
            font.pixelSize: Theme.large
            font.bold: true
            wrapMode: Text.Wrap
        }
        BodyText {
            text: "Ein kurzer Einstufungstest zeigt, was du schon kannst. Danach schlagen wir dir die passende Lektion vor."
        }
        AppButton {
            objectName: "startPlacementButton"
            Layout.fillWidth: true
            text: "Einstufungstest machen"
            tint: Theme.orange
            onClicked: page.nav.openPlacement()
        }
    }

    // Next lesson.
    Panel {
        Text {
            text: page.next.leer ? "Alles geschafft" : "Als Nächstes"
            color: Theme.dim
            font.pixelSize: Theme.small
        }
        BodyText {
            visible: !page.next.leer
            text: page.next.titel || ""
            font.pixelSize: Theme.large
            font.bold: true
        }
        BodyText {
            visible: !page.next.leer
            text: (page.next.kapitel || "") + (page.next.stufe ? " · Stufe " + page.next.stufe : "")
            color: Theme.dim
            font.pixelSize: Theme.small
        }
        BodyText {
            visible: !!page.next.leer
            text: "Du hast alle Lektionen abgeschlossen. Wiederhole sie in der Übersicht oder mit den Karten."
            color: Theme.dim
        }
        AppButton {
            objectName: "continueButton"
            Layout.fillWidth: true
            visible: !page.next.leer
            text: "Weiter mit „" + (page.next.titel || "") + "“"
            onClicked: page.nav.openLesson(page.next.id)
        }
        AppButton {
            objectName: "overviewButton"
            Layout.fillWidth: true
            kind: "secondary"
            text: "Kursübersicht"
            onClicked: page.nav.openOverview()
        }
    }

    // Flash cards.
    Panel {
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    text: "Karteikarten"
                    color: Theme.dim
                    font.pixelSize: Theme.small
                }
                Text {
                    objectName: "dueCardsText"
                    Layout.fillWidth: true
                    text: {
                        var n = page.cards.faellig || 0
                        return n === 0 ? "Heute keine Karten" : n === 1 ? "1 Karte für heute" : n + " Karten für heute"
                    }
                    color: Theme.text
                    font.pixelSize: Theme.large
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "dueLessonsText"
                    Layout.fillWidth: true
                    visible: (page.stats.faellig || 0) > 0
                    text: page.stats.faellig === 1 ? "1 Lektion ist reif zum Auffrischen"
                                                   : page.stats.faellig + " Lektionen sind reif zum Auffrischen"
                    color: Theme.orange
                    font.pixelSize: Theme.small
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "cardsSummary"
                    Layout.fillWidth: true
                    text: (page.cards.gesamt || 0) === 0
                          ? "Mit jeder Lektion, die du öffnest, kommen Karten dazu."
                          : (page.cards.gesehen || 0) + " von " + (page.cards.gesamt || 0) + " Karten schon geübt · "
                            + (page.cards.sitzt || 0) + " dreimal in Folge richtig"
                    color: Theme.dim
                    font.pixelSize: Theme.small
                    wrapMode: Text.Wrap
                }
            }
        }
        AppButton {
            objectName: "cardsButton"
            Layout.fillWidth: true
            kind: (page.cards.faellig || 0) > 0 ? "primary" : "secondary"
            tint: Theme.violet
            enabled: (page.cards.faellig || 0) > 0
            text: "Karten wiederholen"
            onClicked: page.nav.openCards()
        }
    }

    // Weak topics.
    Panel {
        visible: course.weakTopics.length > 0
        Text {
            text: "Daran lohnt sich Üben"
            color: Theme.dim
            font.pixelSize: Theme.small
        }
        Flow {
            objectName: "weakTopics"
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: course.weakTopicLessons
                Chip {
                    required property var modelData
                    required property int index
                    objectName: "weakTopic_" + index
                    text: modelData.name
                    tint: Theme.orange
                    clickable: String(modelData.lektion || "").length > 0
                    onClicked: page.nav.openLesson(modelData.lektion)
                }
            }
        }
    }

    // More.
    Panel {
        AppButton {
            objectName: "placementButton"
            Layout.fillWidth: true
            visible: !course.needsPlacement
            kind: "secondary"
            text: "Einstufungstest"
            onClicked: page.nav.openPlacement()
        }
        AppButton {
            objectName: "historyButton"
            Layout.fillWidth: true
            kind: "secondary"
            readonly property int streak: course.history.serie || 0
            text: "Lernverlauf" + (streak > 0 ? " · " + streak + (streak === 1 ? " Tag" : " Tage") + " in Folge" : "")
            onClicked: page.nav.openHistory()
        }
        AppButton {
            objectName: "playgroundButton"
            Layout.fillWidth: true
            visible: course.canRun
            kind: "secondary"
            text: "Freies Programmieren"
            onClicked: page.nav.openPlayground()
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: course.languages.length > 1
            spacing: 6
            Text {
                text: "Sprache der Texte"
                color: Theme.dim
                font.pixelSize: Theme.small
            }
            Flow {
                objectName: "languageSwitch"
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: course.languages
                    AppButton {
                        required property string modelData
                        objectName: "language_" + modelData
                        kind: course.language === modelData ? "primary" : "secondary"
                        text: Theme.textLanguageName(modelData)
                        onClicked: course.language = modelData
                    }
                }
            }
        }
    }
}
