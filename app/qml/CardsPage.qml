// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Flash-card review: the due and the new cards one by one.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

AppPage {
    id: page
    objectName: "cardsPage"

    property var nav
    title: "Karteikarten"

    readonly property var card: course.card
    readonly property bool answered: card.geprueft === true
    property int chosen: -1
    Component.onCompleted: course.startCards()

    // A new card starts with nothing typed or chosen.
    // (Not the count of open cards: a missed card put back raises it while the
    // answer is still on screen.)
    property string cardKey: card.leer ? "" : String(card.frage) + "#" + (card.erledigt || 0) + "#" + (card.uebung === true)
    onCardKeyChanged: {
        chosen = -1
        numberField.text = ""
        invalid = false
        scrollToTop()
        // A hidden field keeps its focus and would swallow the option keys.
        if (card.art === "zahl")
            numberField.forceActiveFocus()
        else if (numberField.activeFocus)
            page.forceActiveFocus()
    }

    function choose(index) {
        if (answered || card.art !== "mc" || index >= (card.optionen || []).length)
            return
        chosen = index
        course.answerCard(index)
    }

    // When the card comes again: "morgen", "in 3 Tagen (Fr, 18.12.)".
    function nextTimeText() {
        var due = Number(card.faelligAm)
        if (!isFinite(due) || due <= 0)
            return ""
        var when = new Date(due * 1000)
        var today = new Date()
        today.setHours(0, 0, 0, 0)
        var day = new Date(when.getFullYear(), when.getMonth(), when.getDate())
        var days = Math.round((day - today) / 86400000)
        var names = ["So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"]
        function two(n) { return n < 10 ? "0" + n : String(n) }
        var date = names[when.getDay()] + ", " + two(when.getDate()) + "." + two(when.getMonth() + 1) + "."
        return days <= 0 ? "heute" : days === 1 ? "morgen (" + date + ")" : "in " + days + " Tagen (" + date + ")"
    }

    // 1–4 or A–D pick an option; Return goes on once the card is answered.
    OptionKeys {
        count: (page.card.optionen || []).length
        active: page.StackView.status === StackView.Active && !page.answered && page.card.art === "mc"
        onPicked: (index) => page.choose(index)
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: page.StackView.status === StackView.Active && page.answered
        onActivated: course.nextCard()
    }
    property bool invalid: false

    function answerNumber() {
        var v = Theme.parseNumber(numberField.text)
        if (isNaN(v)) {
            invalid = true
            return
        }
        course.answerCardNumber(v)
    }

    headerExtra: Text {
        visible: !page.card.leer
        text: "noch " + (page.card.offen || 0) + " · " + (page.card.erledigt || 0) + " geschafft"
        color: Theme.dim
        font.pixelSize: Theme.small
        objectName: "cardCounters"
    }

    // ---- Card -------------------------------------------------------------
    ColumnLayout {
        Layout.fillWidth: true
        visible: !page.card.leer
        spacing: Theme.gap

        Meter {
            value: {
                var total = (page.card.offen || 0) + (page.card.erledigt || 0)
                return total > 0 ? (page.card.erledigt || 0) / total : 0
            }
            barColor: Theme.violet
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                Layout.fillWidth: true
                text: page.card.kapitel || ""
                textFormat: Text.PlainText
                color: Theme.violet
                font.pixelSize: Theme.small
                font.bold: true
                font.capitalization: Font.AllUppercase
                elide: Text.ElideRight
            }
            Chip {
                visible: page.card.neu === true
                text: "neue Karte"
                tint: Theme.accent
            }
            Chip {
                objectName: "practiceChip"
                visible: page.card.uebung === true
                text: "noch einmal"
                tint: Theme.orange
            }
        }
        Panel {
            BodyText {
                objectName: "cardQuestion"
                markdown: page.card.frage || ""
                textFormat: Text.RichText
                font.pixelSize: Theme.large
            }
            CodeEditor {
                visible: Theme.isText(page.card.code)
                readOnly: true
                language: Theme.guessLanguage(page.card.code)
                source: Theme.isText(page.card.code) ? String(page.card.code) : ""
            }
        }

        // Multiple choice.
        Repeater {
            model: page.card.art === "mc" ? (page.card.optionen || []) : []
            OptionButton {
                required property var modelData
                required property int index
                objectName: "cardOption_" + index
                number: index
                text: String(modelData)
                enabled: !page.answered
                mark: !page.answered ? ""
                    : index === page.chosen ? (page.card.richtig ? "right" : "wrong")
                    : Number(page.card.antwort) === index ? "solution" : ""
                onClicked: page.choose(index)
            }
        }

        // Number.
        Stack {
            visible: page.card.art === "zahl"
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                AnswerField {
                    id: numberField
                    objectName: "cardNumberField"
                    Layout.fillWidth: true
                    enabled: !page.answered
                    placeholderText: "Zahl eingeben"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    frame: page.answered ? (page.card.richtig ? Theme.good : Theme.bad) : Theme.border
                    onTextChanged: page.invalid = false
                    onAccepted: if (!page.answered) page.answerNumber()
                }
                Text {
                    visible: text.length > 0
                    text: page.card.einheit || ""
                    color: Theme.text
                    font.pixelSize: Theme.large
                }
            }
            Text {
                Layout.fillWidth: true
                visible: page.invalid
                text: "Bitte eine Zahl eingeben, zum Beispiel 3,5."
                color: Theme.orange
                font.pixelSize: Theme.small
                wrapMode: Text.Wrap
            }
            AppButton {
                objectName: "cardCheckButton"
                Layout.fillWidth: true
                visible: !page.answered
                enabled: numberField.text.trim().length > 0
                text: "Prüfen"
                onClicked: page.answerNumber()
            }
        }

        Feedback {
            objectName: "cardFeedback"
            visible: page.answered
            correct: page.card.richtig === true
            why: {
                var w = page.card.warum || ""
                if (page.card.art === "zahl" && !page.card.richtig)
                    w = "Richtig wäre " + Theme.number(page.card.antwort)
                        + (page.card.einheit ? " " + page.card.einheit : "") + ".\n\n" + w
                return w
            }
            more: [["Mathematisch", page.card.mathematisch || ""], ["Physikalisch", page.card.physikalisch || ""],
                   ["Herleitung", page.card.herleitung || ""]]
        }
        Text {
            objectName: "cardDays"
            Layout.fillWidth: true
            visible: page.answered
            text: {
                var when = page.nextTimeText()
                if (page.card.uebung)
                    return "Diese Runde war zum Üben und zählt nicht für den Plan. Die Karte kommt " + when + " wieder."
                if (page.card.nochmal)
                    return "Du bekommst diese Karte am Ende dieser Runde noch einmal. Danach kommt sie " + when + " wieder."
                return "Diese Karte kommt " + when + " wieder."
            }
            color: Theme.dim
            font.pixelSize: Theme.small
            wrapMode: Text.Wrap
        }
        AppButton {
            objectName: "nextCardButton"
            Layout.fillWidth: true
            visible: page.answered
            text: "Weiter"
            onClicked: course.nextCard()
        }
        AppButton {
            objectName: "skipCardButton"
            Layout.alignment: Qt.AlignHCenter
            visible: !page.answered
            kind: "quiet"
            tint: Theme.dim
            text: "Überspringen"
            onClicked: course.nextCard()
        }
    }

    // ---- Finished ---------------------------------------------------------
    ColumnLayout {
        Layout.fillWidth: true
        visible: page.card.leer === true
        spacing: Theme.gap

        Item { implicitHeight: 32 }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "✓"
            color: Theme.good
            font.pixelSize: 64
        }
        Text {
            objectName: "cardsDoneTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: (page.card.erledigt || 0) > 0 ? "Für heute geschafft!" : "Gerade sind keine Karten dran."
            color: Theme.text
            font.pixelSize: Theme.title
            font.bold: true
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "cardsDoneText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: {
                var n = page.card.erledigt || 0
                return n === 0 ? "Neue Karten kommen mit jeder Lektion dazu, die du öffnest."
                     : n === 1 ? "Du hast 1 Karte wiederholt." : "Du hast " + n + " Karten wiederholt."
            }
            color: Theme.dim
            font.pixelSize: Theme.body
            wrapMode: Text.Wrap
        }
        AppButton {
            objectName: "cardsBackButton"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            text: "Zurück zum Start"
            onClicked: page.backRequested()
        }
    }
}
