// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Placement test: an invitation, the questions one by one, then the result
// with the topic profile and the review of every answer.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quellbrett

AppPage {
    id: page
    objectName: "placementPage"

    property var nav
    title: "Einstufungstest"

    readonly property var question: course.placementQuestion
    readonly property bool asking: !question.leer
    readonly property bool finished: course.placementDone && !asking
    readonly property var result: course.placementResult
    // The course has no placement questions: starting asks nothing.
    property bool noQuestions: false

    // The stored review (localized); refreshed when a test ends.
    property var review: course.placementReview()
    Connections {
        target: course
        function onPlacementChanged() {
            page.review = course.placementReview()
            page.scrollToTop()
        }
    }

    // Share of right answers per topic, from the review (names, not ids).
    readonly property var profile: {
        var order = []
        var byName = {}
        for (var i = 0; i < review.length; ++i) {
            var name = String(review[i].thema || "")
            if (name.length === 0)
                name = "Allgemein"
            if (!(name in byName)) {
                byName[name] = { name: name, right: 0, total: 0 }
                order.push(name)
            }
            byName[name].total += 1
            if (review[i].korrekt)
                byName[name].right += 1
        }
        return order.map(function(n) { return byName[n] })
    }

    OptionKeys {
        count: (page.question.optionen || []).length
        active: page.StackView.status === StackView.Active && page.asking
        onPicked: (index) => course.answerPlacement(index)
    }

    // ---- Invitation -------------------------------------------------------
    ColumnLayout {
        Layout.fillWidth: true
        visible: !page.asking && !page.finished
        spacing: Theme.gap

        Heading {
            text: "Was kannst du schon?"
        }
        BodyText {
            text: "Ein paar Fragen mit Antworten zur Auswahl. Die Fragen passen sich an: Triffst du, wird es schwerer, sonst leichter. Am Ende siehst du deine Stufe, deine Stärken und wo du am besten weitermachst."
            color: Theme.dim
        }
        BodyText {
            visible: !course.needsPlacement
            text: "Deine jetzige Stufe: " + course.level + ". Sie bleibt, bis du einen neuen Test beendest."
            color: Theme.dim
        }
        AppButton {
            objectName: "beginPlacementButton"
            Layout.fillWidth: true
            visible: !page.noQuestions
            text: course.needsPlacement ? "Test starten" : "Test neu starten"
            onClicked: {
                course.startPlacement()
                page.noQuestions = course.placementQuestion.leer === true
            }
        }
        BodyText {
            objectName: "noPlacementText"
            visible: page.noQuestions
            text: "Für diesen Kurs gibt es noch keine Einstufungsfragen. Fang einfach mit der ersten Lektion an."
            color: Theme.orange
        }
        AppButton {
            objectName: "showReviewButton"
            Layout.fillWidth: true
            visible: page.review.length > 0
            kind: "secondary"
            text: "Antworten des letzten Tests ansehen"
            onClicked: reviewBlock.forceShow = !reviewBlock.forceShow
        }
    }

    // ---- Question ---------------------------------------------------------
    ColumnLayout {
        Layout.fillWidth: true
        visible: page.asking
        spacing: Theme.gap

        Text {
            objectName: "placementNumber"
            text: "Frage " + (page.question.nummer || 1)
                  + (page.question.hoechstens ? " von höchstens " + page.question.hoechstens : "")
            color: Theme.dim
            font.pixelSize: Theme.small
            font.bold: true
        }
        BodyText {
            objectName: "placementQuestionText"
            markdown: page.question.frage || ""
            textFormat: Text.RichText
            font.pixelSize: Theme.large
        }
        CodeEditor {
            visible: Theme.isText(page.question.code)
            readOnly: true
            source: Theme.isText(page.question.code) ? String(page.question.code) : ""
            language: Theme.guessLanguage(page.question.code)
        }
        Repeater {
            model: page.question.optionen || []
            OptionButton {
                required property var modelData
                required property int index
                objectName: "placementOption_" + index
                number: index
                text: modelData
                onClicked: course.answerPlacement(index)
            }
        }
        AppButton {
            objectName: "dontKnowButton"
            Layout.fillWidth: true
            kind: "secondary"
            tint: Theme.dim
            text: "Weiß ich nicht"
            onClicked: course.answerPlacement(-1)
        }
        AppButton {
            objectName: "cancelPlacementButton"
            Layout.alignment: Qt.AlignHCenter
            kind: "quiet"
            tint: Theme.dim
            text: "Abbrechen"
            onClicked: page.backRequested()
        }
    }

    // ---- Result -----------------------------------------------------------
    ColumnLayout {
        Layout.fillWidth: true
        visible: page.finished
        spacing: Theme.gap

        Panel {
            accentColor: Qt.rgba(0.35, 0.66, 1.0, 0.5)
            Text {
                text: "Dein Ergebnis"
                color: Theme.dim
                font.pixelSize: Theme.small
            }
            Text {
                objectName: "placementLevel"
                Layout.fillWidth: true
                text: "Stufe " + (page.result.level || 1)
                color: Theme.accent
                font.pixelSize: Theme.huge + 8
                font.bold: true
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                text: (page.result.richtig || 0) + " von " + (page.result.gesamt || 0) + " Fragen richtig"
                color: Theme.text
                font.pixelSize: Theme.body
                wrapMode: Text.Wrap
            }
        }

        Panel {
            visible: page.profile.length > 0
            Text {
                text: "Dein Profil"
                color: Theme.dim
                font.pixelSize: Theme.small
            }
            Repeater {
                objectName: "profileBars"
                model: page.profile
                ColumnLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 4
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            Layout.fillWidth: true
                            text: modelData.name
                            textFormat: Text.PlainText
                            color: Theme.text
                            font.pixelSize: Theme.body
                            elide: Text.ElideRight
                        }
                        Text {
                            text: modelData.right + "/" + modelData.total
                            color: Theme.dim
                            font.pixelSize: Theme.small
                        }
                    }
                    Meter {
                        value: modelData.total > 0 ? modelData.right / modelData.total : 0
                        barColor: value >= 0.75 ? Theme.good : value >= 0.5 ? Theme.orange : Theme.bad
                    }
                }
            }
        }

        Panel {
            visible: (page.result.schwachThemen || []).length > 0
            Text {
                text: "Daran lohnt sich Üben"
                color: Theme.dim
                font.pixelSize: Theme.small
            }
            Flow {
                objectName: "placementWeakTopics"
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: page.result.schwachThemen || []
                    Chip {
                        required property var modelData
                        required property int index
                        objectName: "placementWeak_" + index
                        text: String(modelData.name)
                        tint: Theme.orange
                        clickable: String(modelData.lektion || "").length > 0
                        onClicked: page.nav.openLesson(modelData.lektion)
                    }
                }
            }
            BodyText {
                objectName: "keptOpenNote"
                visible: (page.result.offenGelassen || []).length > 0
                text: "Die Lektionen zu " + (page.result.offenGelassen || []).join(", ")
                      + " bleiben offen, obwohl sie unter deiner Stufe liegen: Bei diesen Fragen warst du noch unsicher."
                color: Theme.dim
                font.pixelSize: Theme.small + 1
            }
        }

        Panel {
            Text {
                text: Theme.isText(page.result.weiterId) ? "Empfohlen als Nächstes" : "Alles erledigt"
                color: Theme.dim
                font.pixelSize: Theme.small
            }
            BodyText {
                visible: Theme.isText(page.result.weiterId)
                text: page.result.weiterLektion !== undefined ? localized(page.result.weiterLektion) : ""
                font.bold: true
                font.pixelSize: Theme.large
                function localized(v) {
                    if (v === null || v === undefined) return ""
                    if (typeof v === "object") return String(v[course.language] || v[Object.keys(v)[0]] || "")
                    return String(v)
                }
            }
            BodyText {
                visible: Theme.isText(page.result.weiterId)
                text: {
                    var v = page.result.weiterKapitel
                    if (v === null || v === undefined) return ""
                    if (typeof v === "object") return String(v[course.language] || v[Object.keys(v)[0]] || "")
                    return String(v)
                }
                color: Theme.dim
                font.pixelSize: Theme.small
            }
            BodyText {
                objectName: "ueberStoffNote"
                visible: page.result.ueberStoff === true
                text: "Du bist schon weiter als der vorgeschlagene Stoff. Die leichteren Lektionen sind als „bekannt“ markiert; die hier ist noch offen."
                color: Theme.orange
                font.pixelSize: Theme.small + 1
            }
            AppButton {
                objectName: "recommendedLessonButton"
                Layout.fillWidth: true
                visible: Theme.isText(page.result.weiterId)
                text: "Lektion öffnen"
                onClicked: page.nav.openLesson(page.result.weiterId)
            }
            AppButton {
                objectName: "restartPlacementButton"
                Layout.fillWidth: true
                kind: "secondary"
                text: "Test wiederholen"
                onClicked: course.startPlacement()
            }
        }
    }

    // ---- Review -----------------------------------------------------------
    ColumnLayout {
        id: reviewBlock
        property bool forceShow: false
        Layout.fillWidth: true
        visible: page.finished || (forceShow && !page.asking)
        spacing: Theme.gap

        Heading {
            Layout.topMargin: Theme.gap
            text: "Deine Antworten"
            size: Theme.large
        }
        Repeater {
            objectName: "reviewList"
            model: page.review
            Panel {
                id: entry
                required property var modelData
                required property int index
                accentColor: modelData.korrekt ? Qt.rgba(0.49, 0.91, 0.53, 0.4) : Qt.rgba(1, 0.42, 0.42, 0.4)
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: (index + 1) + ". " + (entry.modelData.thema || "")
                              + (entry.modelData.stufe !== undefined ? " · Stufe " + entry.modelData.stufe : "")
                        color: Theme.dim
                        font.pixelSize: Theme.small
                        // Wraps: cut short, large text would lose the level.
                        wrapMode: Text.Wrap
                    }
                    Chip {
                        text: entry.modelData.korrekt ? "richtig" : "falsch"
                        tint: entry.modelData.korrekt ? Theme.good : Theme.bad
                    }
                }
                BodyText {
                    markdown: entry.modelData.frage || ""
                    textFormat: Text.RichText
                }
                CodeEditor {
                    visible: Theme.isText(entry.modelData.code)
                    readOnly: true
                    language: Theme.guessLanguage(entry.modelData.code)
                    source: Theme.isText(entry.modelData.code) ? String(entry.modelData.code) : ""
                }
                Repeater {
                    model: entry.modelData.optionen || []
                    RowLayout {
                        required property var modelData
                        required property int index
                        readonly property bool isRight: Number(entry.modelData.richtig) === index
                        readonly property bool isChosen: Number(entry.modelData.gewaehlt) === index
                        Layout.fillWidth: true
                        spacing: 8
                        Text {
                            Layout.alignment: Qt.AlignTop
                            text: isRight ? "✓" : isChosen ? "✗" : "·"
                            color: isRight ? Theme.good : isChosen ? Theme.bad : Theme.faint
                            font.pixelSize: Theme.body
                            font.bold: true
                            Layout.preferredWidth: 18
                        }
                        Text {
                            Layout.fillWidth: true
                            text: Markdown.codeSpans(String(modelData)) + (isChosen ? "&nbsp;&nbsp;(deine Wahl)" : "")
                            textFormat: Text.RichText
                            color: isRight ? Theme.good : isChosen ? Theme.bad : Theme.dim
                            font.pixelSize: Theme.body
                            font.bold: isRight || isChosen
                            wrapMode: Text.Wrap
                        }
                    }
                }
                BodyText {
                    visible: text.length > 0
                    markdown: entry.modelData.warum || ""
                    textFormat: Text.RichText
                    color: Theme.dim
                    font.pixelSize: Theme.small + 1
                }
            }
        }
    }
}
