// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise on screen: "Aufgabe n von N", the question, the answer area of
// its kind, the verdict and the ways on.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quellbrett

ColumnLayout {
    id: pane

    property Item host
    property bool active: false
    readonly property var ex: course.exercise
    readonly property var lesson: course.lesson
    readonly property bool checked: ex.geprueft === true
    // The solution was looked at: a right answer after it does not count as solved.
    readonly property bool solutionShown: ex.mitLoesung === true
    property bool hintShown: false
    // Answered right: what only helps on the way there (hint, solution) is no longer offered.
    readonly property bool solved: checked && ex.richtig === true
    readonly property bool hasHint: Theme.isText(ex.tipp)
    // The explanation gives the answer away: shown once it is due, with the
    // solution when that is on screen, else with the right verdict.
    readonly property bool explained: ex.warumSichtbar === true

    Layout.fillWidth: true
    spacing: Theme.gap

    // Saves what is pending (the learner's code) before the exercise is left.
    function flush() {
        if (kind.item && kind.item.flush)
            kind.item.flush()
        if (kind.item && kind.item.saveDraft)
            kind.item.saveDraft()
    }

    // Unchecked input of the exercise on screen, kept with the progress so
    // that neither leaving the page nor closing the app loses it.
    function draft() { return enteredDraft }
    // Read once when the exercise is entered: later reads of the exercise must
    // not put an older draft over what is being typed.
    property var enteredDraft

    function keepDraft(value) {
        if (key.length > 0)
            course.keepDraft(value)
    }
    // Called by the answer areas on every edit; the draft is kept after a pause.
    function draftEdited() { draftTimer.restart() }
    Timer {
        id: draftTimer
        interval: 800
        onTriggered: if (kind.item && kind.item.saveDraft) kind.item.saveDraft()
    }
    Connections {
        target: Qt.application
        function onAboutToQuit() { pane.flush() }
    }

    function leaveRun() {
        if (course.running)
            course.stopRun()
    }

    // The answer area is built anew for each exercise, and only then, so that
    // typed answers survive checking and retrying.
    readonly property string key: active && !ex.leer ? String(lesson.id) + "/" + ex.nummer : ""
    onKeyChanged: {
        hintShown = false
        draftTimer.stop()
        kind.sourceComponent = undefined
        enteredDraft = ex.entwurf
        if (key.length > 0)
            kind.sourceComponent = componentFor(ex.art)
        // With a hardware keyboard the learner can type at once; on a touch
        // screen the on-screen keyboard would cover the question.
        if (key.length > 0 && !Theme.touchScreen)
            Qt.callLater(focusAnswer)
    }

    // The first field of the answer area that takes text.
    function firstField(item) {
        if (!item || !item.visible || !item.enabled)
            return null
        if ((item instanceof TextInput || item instanceof TextEdit) && !item.readOnly)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = firstField(item.children[i])
            if (found)
                return found
        }
        return null
    }
    function focusAnswer() {
        var field = firstField(kind.item)
        if (field)
            field.forceActiveFocus(Qt.OtherFocusReason)
    }
    // A named, visible and enabled item of the answer area; null when none.
    function findNamed(item, name) {
        if (!item || !item.visible)
            return null
        if (item.objectName === name && item.enabled)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findNamed(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    // Keys: Ctrl+Enter or F5 run code (and check the other kinds); Return on
    // a checked exercise goes on, unless a focused button takes it itself or
    // the code editor needs it for a new line.
    Shortcut {
        sequences: Theme.runKeys
        enabled: pane.active && pane.visible && !pane.ex.leer
        onActivated: {
            if (kind.item && kind.item.run) {
                if (!course.running && kind.item.runnable)
                    kind.item.run(false)
                return
            }
            var check = pane.findNamed(kind.item, "checkButton")
            if (check && !pane.checked)
                check.clicked()
        }
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: pane.active && pane.visible && pane.checked && !(pane.Window.activeFocusItem instanceof AbstractButton)
        onActivated: pane.next()
    }
    function componentFor(art) {
        switch (art) {
        case "mc": return choiceKind
        case "predict": return predictKind
        case "blank": return blankKind
        case "parsons": return parsonsKind
        case "zahl": return numberKind
        case "code": return codeKind
        default: return otherKind
        }
    }

    function more() {
        return [["Mathematisch", pane.ex.mathematisch || ""], ["Physikalisch", pane.ex.physikalisch || ""],
                ["Herleitung", pane.ex.herleitung || ""]]
    }

    // Header.
    RowLayout {
        Layout.fillWidth: true
        Text {
            objectName: "exerciseCounter"
            Layout.fillWidth: true
            text: "Aufgabe " + (pane.ex.nummer || 0) + " von " + (pane.ex.gesamt || 0)
            color: Theme.dim
            font.pixelSize: Theme.small
            font.bold: true
        }
        Text {
            visible: (pane.ex.versuche || 0) > 1
            text: pane.ex.versuche + ". Versuch"
            color: Theme.faint
            font.pixelSize: Theme.small
        }
    }
    Meter {
        objectName: "exerciseProgress"
        value: pane.ex.gesamt > 0 ? (pane.ex.nummer - (pane.checked ? 0 : 1)) / pane.ex.gesamt : 0
    }

    BodyText {
        objectName: "question"
        Layout.topMargin: 4
        markdown: pane.ex.frage || ""
        textFormat: Text.RichText
        font.pixelSize: Theme.large
    }
    Repeater {
        model: [["Ziel", pane.ex.ziel || ""], ["Annahmen", pane.ex.annahmen || ""]]
        BodyText {
            required property var modelData
            visible: String(modelData[1]).length > 0
            markdown: "**" + modelData[0] + ":** " + modelData[1]
            textFormat: Text.RichText
            color: Theme.dim
            font.pixelSize: Theme.small + 1
        }
    }

    Loader {
        id: kind
        objectName: "answerArea"
        Layout.fillWidth: true
    }

    Feedback {
        id: feedback
        objectName: "feedback"
        visible: pane.checked
        correct: pane.ex.richtig === true
        withSolution: pane.solutionShown
        why: pane.explained && !pane.solutionShown ? pane.ex.warum || "" : ""
        more: pane.explained && !pane.solutionShown ? pane.more() : []
        onVisibleChanged: if (visible) Qt.callLater(function() { if (pane.host) pane.host.ensureVisible(feedback) })
    }

    // The hint: on request, and by itself after a wrong answer.
    HintPanel {
        id: hintPanel
        objectName: "hint"
        visible: pane.hasHint && (pane.hintShown || (pane.checked && pane.ex.richtig !== true))
        text: pane.ex.tipp || ""
    }

    // The solution, once asked for.
    Panel {
        id: solutionPanel
        objectName: "solution"
        visible: pane.solutionShown
        accentColor: Qt.rgba(0.49, 0.91, 0.53, 0.5)
        Text {
            text: "Lösung"
            color: Theme.good
            font.pixelSize: Theme.small
            font.bold: true
            font.capitalization: Font.AllUppercase
        }
        Loader {
            Layout.fillWidth: true
            active: pane.solutionShown
            sourceComponent: solutionView
        }
        Explanation {
            objectName: "solutionExplanation"
            why: pane.explained ? pane.ex.warum || "" : ""
            more: pane.explained ? pane.more() : []
        }
    }

    Flow {
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 8
        AppButton {
            objectName: "retryButton"
            visible: pane.checked
            kind: "secondary"
            text: "Nochmal"
            onClicked: {
                pane.leaveRun()
                course.retryExercise()
                // Straight back to typing: the answer field gets the focus.
                Qt.callLater(pane.focusAnswer)
            }
        }
        AppButton {
            objectName: "hintButton"
            visible: pane.hasHint && !hintPanel.visible && !pane.solutionShown && !pane.solved
            kind: "secondary"
            tint: Theme.orange
            text: "Tipp"
            onClicked: {
                pane.hintShown = true
                Qt.callLater(function() { if (pane.host) pane.host.ensureVisible(hintPanel) })
            }
        }
        AppButton {
            objectName: "showSolutionButton"
            visible: pane.ex.loesungZeigen === true && !pane.solutionShown && !pane.solved
            kind: "secondary"
            tint: Theme.good
            text: "Lösung zeigen"
            onClicked: {
                course.showSolution()
                Qt.callLater(function() { if (pane.host) pane.host.ensureVisible(solutionPanel) })
            }
        }
        AppButton {
            objectName: "skipButton"
            visible: !pane.checked
            kind: "quiet"
            tint: Theme.dim
            text: "Überspringen"
            onClicked: pane.next()
        }
        AppButton {
            objectName: "nextButton"
            visible: pane.checked
            text: pane.ex.weitereOffen === true ? "Weiter" : "Zur Auswertung"
            onClicked: pane.next()
        }
    }

    function next() {
        flush()
        leaveRun()
        course.nextExercise()
    }

    // ---- Solutions ----------------------------------------------------------
    Component {
        id: solutionView
        ColumnLayout {
            spacing: 8
            BodyText {
                visible: pane.ex.art === "mc"
                textFormat: Text.RichText
                text: {
                    var o = pane.ex.optionen || []
                    var a = Number(pane.ex.antwort)
                    return a >= 0 && a < o.length ? Markdown.codeSpans(String(o[a])) : ""
                }
            }
            CodeEditor {
                visible: pane.ex.art === "predict"
                readOnly: true
                lineNumbers: false
                source: pane.ex.art === "predict" ? String(pane.ex.antwort) : ""
            }
            Repeater {
                model: pane.ex.art === "blank" ? (pane.ex.antworten || []) : []
                BodyText {
                    required property var modelData
                    required property int index
                    text: "Lücke " + (index + 1) + ": <tt>" + String(modelData).replace(/&/g, "&amp;").replace(/</g, "&lt;") + "</tt>"
                    textFormat: Text.StyledText
                }
            }
            CodeEditor {
                visible: pane.ex.art === "parsons"
                readOnly: true
                language: pane.lesson.sprache || ""
                source: pane.ex.art === "parsons" ? (pane.ex.zeilen || []).join("\n") : ""
            }
            BodyText {
                visible: pane.ex.art === "zahl"
                text: Theme.number(pane.ex.antwort) + (pane.ex.einheit ? " " + pane.ex.einheit : "")
                font.bold: true
                font.pixelSize: Theme.large
            }
            CodeEditor {
                visible: pane.ex.art === "code"
                readOnly: true
                language: pane.lesson.sprache || ""
                source: pane.ex.art === "code" && Theme.isText(pane.ex.loesung) ? String(pane.ex.loesung) : ""
            }
            Text {
                visible: pane.ex.art === "code" && Theme.isText(pane.ex.erwartet)
                text: "Erwartete Ausgabe"
                color: Theme.dim
                font.pixelSize: Theme.small
            }
            CodeEditor {
                visible: pane.ex.art === "code" && Theme.isText(pane.ex.erwartet)
                readOnly: true
                lineNumbers: false
                source: pane.ex.art === "code" && Theme.isText(pane.ex.erwartet) ? String(pane.ex.erwartet) : ""
            }
        }
    }

    // ---- Answer areas -------------------------------------------------------

    // Multiple choice: tapping an option checks it.
    Component {
        id: choiceKind
        ColumnLayout {
            spacing: 8
            CodeEditor {
                visible: Theme.isText(pane.ex.code)
                readOnly: true
                language: pane.lesson.sprache || ""
                source: Theme.isText(pane.ex.code) ? String(pane.ex.code) : ""
            }
            Repeater {
                model: pane.ex.optionen || []
                OptionButton {
                    required property var modelData
                    required property int index
                    objectName: "option_" + index
                    number: index
                    text: modelData
                    enabled: !pane.checked
                    mark: pane.checked && pane.ex.gewaehlt === index ? (pane.ex.richtig ? "right" : "wrong")
                        : pane.solutionShown && Number(pane.ex.antwort) === index ? "solution" : ""
                    onClicked: course.answerChoice(index)
                }
            }
            OptionKeys {
                count: (pane.ex.optionen || []).length
                active: pane.active && pane.visible && !pane.checked
                onPicked: (index) => course.answerChoice(index)
            }
        }
    }

    // Predict the output.
    Component {
        id: predictKind
        ColumnLayout {
            spacing: 8
            CodeEditor {
                visible: Theme.isText(pane.ex.code)
                readOnly: true
                language: pane.lesson.sprache || ""
                source: Theme.isText(pane.ex.code) ? String(pane.ex.code) : ""
            }
            Text {
                text: "Deine Antwort"
                color: Theme.dim
                font.pixelSize: Theme.small
            }
            Component.onCompleted: predicted.text = pane.draft() || ""
            function saveDraft() { pane.keepDraft(predicted.text) }
            TextArea {
                id: predicted
                objectName: "predictField"
                Layout.fillWidth: true
                Layout.minimumHeight: 96
                enabled: !pane.checked
                wrapMode: TextEdit.Wrap
                color: Theme.text
                placeholderText: "Ausgabe eintippen"
                onTextChanged: pane.draftEdited()
                placeholderTextColor: Theme.faint
                font.family: Theme.mono
                font.pixelSize: Theme.code + 1
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                background: Rectangle {
                    radius: 10
                    color: Theme.codeBackground
                    border.width: predicted.activeFocus ? 2 : 1
                    border.color: pane.checked ? (pane.ex.richtig ? Theme.good : Theme.bad)
                                : predicted.activeFocus ? Theme.accent : Theme.border
                }
            }
            AppButton {
                objectName: "checkButton"
                Layout.fillWidth: true
                visible: !pane.checked
                enabled: predicted.text.trim().length > 0
                text: "Prüfen"
                onClicked: course.answerText(predicted.text)
            }
        }
    }

    // Fill the gaps (marked ___ in the code), one field per gap.
    Component {
        id: blankKind
        ColumnLayout {
            id: blanks
            spacing: 8
            readonly property string code: Theme.isText(pane.ex.code) ? String(pane.ex.code) : ""
            readonly property int count: pane.ex.luecken || 0
            readonly property var initial: pane.draft() || []
            property var values: {
                var v = []
                for (var i = 0; i < count; ++i)
                    v.push(initial[i] !== undefined ? String(initial[i]) : "")
                return v
            }
            function saveDraft() { pane.keepDraft(values.slice()) }
            // Lines of the code split at the gaps; each line knows its first gap.
            readonly property var lines: {
                var rows = []
                var gap = 0
                var src = code.split("\n")
                for (var i = 0; i < src.length; ++i) {
                    var parts = src[i].split("___")
                    rows.push({ parts: parts, first: gap })
                    gap += parts.length - 1
                }
                return rows
            }
            readonly property int marked: {
                var n = 0
                for (var i = 0; i < lines.length; ++i)
                    n += lines[i].parts.length - 1
                return n
            }
            // Return in a gap checks once all are filled, else goes to the next field.
            function submit() {
                if (blanks.filled) {
                    course.answerBlanks(blanks.values)
                    return
                }
                for (var i = 0; i < blanks.count; ++i) {
                    var gap = pane.findNamed(blanks, "gap_" + i)
                    if (gap && String(gap.text).trim().length === 0) {
                        gap.forceActiveFocus(Qt.TabFocusReason)
                        return
                    }
                }
            }
            function setValue(i, text) {
                if (i < values.length && values[i] !== text) {
                    values[i] = text
                    pane.draftEdited()
                }
                filled = values.every(function(s) { return String(s).trim().length > 0 })
            }
            property bool filled: count === 0
            function markOf(gap) {
                var marks = pane.checked ? (pane.ex.markierungen || []) : []
                return gap < marks.length ? (marks[gap] ? "right" : "wrong") : ""
            }

            Rectangle {
                Layout.fillWidth: true
                visible: blanks.code.length > 0
                implicitHeight: codeFlick.contentHeight + 20
                radius: 10
                color: Theme.codeBackground
                border.width: 1
                border.color: Theme.border
                Flickable {
                    id: codeFlick
                    x: 10; y: 10
                    width: parent.width - 20
                    height: contentHeight
                    contentWidth: Math.max(width, codeColumn.implicitWidth)
                    contentHeight: codeColumn.implicitHeight
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentWidth > width
                    clip: true
                    Column {
                        id: codeColumn
                        spacing: 2
                        Repeater {
                            model: blanks.lines
                            Row {
                                id: codeRow
                                required property var modelData
                                Repeater {
                                    model: codeRow.modelData.parts.length * 2 - 1
                                    Loader {
                                        id: piece
                                        required property int index
                                        readonly property bool isGap: index % 2 === 1
                                        readonly property int gapIndex: codeRow.modelData.first + (index - 1) / 2
                                        readonly property real rowHeight: codeRow.modelData.parts.length > 1 ? Theme.code + 26 : Theme.code + 6
                                        sourceComponent: isGap ? gapField : codePiece
                                        Component {
                                            id: codePiece
                                            Text {
                                                height: piece.rowHeight
                                                verticalAlignment: Text.AlignVCenter
                                                text: codeRow.modelData.parts[piece.index / 2]
                                                color: Theme.text
                                                font.family: Theme.mono
                                                font.pixelSize: Theme.code
                                            }
                                        }
                                        Component {
                                            id: gapField
                                            AnswerField {
                                                objectName: "gap_" + piece.gapIndex
                                                monospace: true
                                                font.pixelSize: Theme.code
                                                implicitHeight: piece.rowHeight
                                                implicitWidth: Math.max(Math.round(96 * Theme.scale), contentWidth + leftPadding + rightPadding + 4)
                                                enabled: !pane.checked
                                                frame: Theme.orange
                                                mark: blanks.markOf(piece.gapIndex)
                                                placeholderText: "Lücke " + (piece.gapIndex + 1)
                                                font.italic: text.length === 0
                                                Component.onCompleted: text = blanks.values[piece.gapIndex] || ""
                                                onTextChanged: blanks.setValue(piece.gapIndex, text)
                                                onAccepted: blanks.submit()
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
            // Gaps that the code does not mark get a field of their own.
            Repeater {
                model: Math.max(0, blanks.count - blanks.marked)
                RowLayout {
                    required property int index
                    Layout.fillWidth: true
                    Text {
                        text: "Lücke " + (blanks.marked + index + 1)
                        color: Theme.dim
                        font.pixelSize: Theme.small
                    }
                    AnswerField {
                        Layout.fillWidth: true
                        objectName: "gap_" + (blanks.marked + index)
                        monospace: true
                        enabled: !pane.checked
                        mark: blanks.markOf(blanks.marked + index)
                        placeholderText: "Antwort für Lücke " + (blanks.marked + index + 1)
                        Component.onCompleted: text = blanks.values[blanks.marked + index] || ""
                        onTextChanged: blanks.setValue(blanks.marked + index, text)
                        onAccepted: blanks.submit()
                    }
                }
            }
            AppButton {
                objectName: "checkButton"
                Layout.fillWidth: true
                visible: !pane.checked
                enabled: blanks.filled
                text: "Prüfen"
                onClicked: course.answerBlanks(blanks.values)
            }
        }
    }

    // Put the lines in order: drag them by the handle or move them with the
    // arrows; lines that do not belong can be left out.
    Component {
        id: parsonsKind
        ColumnLayout {
            id: parsons
            spacing: 8

            ListModel {
                id: lineModel
                onRowsMoved: pane.draftEdited()
                onDataChanged: pane.draftEdited()
            }
            // Right or wrong per placed line after checking; left-out lines get no mark.
            function markOf(row) {
                var marks = pane.checked ? (pane.ex.markierungen || []) : []
                if (row < 0 || row >= lineModel.count || !lineModel.get(row).used)
                    return ""
                var placed = 0
                for (var i = 0; i < row; ++i)
                    if (lineModel.get(i).used)
                        ++placed
                return placed < marks.length ? (marks[placed] ? "right" : "wrong") : ""
            }
            Component.onCompleted: {
                var kept = pane.draft()
                var lines = pane.ex.gemischt || []
                if (kept && kept.length === lines.length) {
                    for (var k = 0; k < kept.length; ++k)
                        lineModel.append({ line: String(kept[k].line), used: !!kept[k].used })
                    return
                }
                for (var i = 0; i < lines.length; ++i)
                    lineModel.append({ line: String(lines[i]), used: true })
            }
            function saveDraft() {
                var rows = []
                for (var i = 0; i < lineModel.count; ++i)
                    rows.push({ line: lineModel.get(i).line, used: lineModel.get(i).used })
                pane.keepDraft(rows)
            }
            function arrangement() {
                var out = []
                for (var i = 0; i < lineModel.count; ++i)
                    if (lineModel.get(i).used)
                        out.push(lineModel.get(i).line)
                return out
            }

            Text {
                Layout.fillWidth: true
                text: "Ziehe die Zeilen in die richtige Reihenfolge. Zeilen, die nicht dazugehören, lässt du mit ✕ weg."
                color: Theme.dim
                font.pixelSize: Theme.small
                wrapMode: Text.Wrap
            }

            ListView {
                id: lineList
                objectName: "parsonsList"
                Layout.fillWidth: true
                implicitHeight: contentHeight
                interactive: false
                spacing: 6
                model: lineModel
                moveDisplaced: Transition { NumberAnimation { properties: "y"; duration: 120 } }

                delegate: Rectangle {
                    id: lineItem
                    required property int index
                    required property string line
                    required property bool used
                    objectName: "parsonsLine_" + index
                    // "right", "wrong" or "" (not checked, or left out).
                    readonly property string mark: { lineModel.count; used; return parsons.markOf(index) }
                    width: lineList.width
                    height: Math.max(52, lineText.implicitHeight + 16)
                    radius: 10
                    color: mark === "right" ? Theme.goodSoft : mark === "wrong" ? Theme.badSoft
                         : dragArea.pressed ? Theme.raised : Theme.surface
                    border.width: dragArea.pressed || mark !== "" ? 2 : 1
                    border.color: mark === "right" ? Theme.good : mark === "wrong" ? Theme.bad
                                : dragArea.pressed ? Theme.accent : Theme.border
                    opacity: used ? 1 : 0.5

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        anchors.rightMargin: 4
                        spacing: 2

                        // Drag handle.
                        Item {
                            Layout.preferredWidth: 36
                            Layout.fillHeight: true
                            Text {
                                anchors.centerIn: parent
                                text: lineItem.mark === "right" ? "✓" : lineItem.mark === "wrong" ? "✗" : "≡"
                                color: lineItem.mark === "right" ? Theme.good : lineItem.mark === "wrong" ? Theme.bad : Theme.dim
                                font.pixelSize: 22
                                font.bold: lineItem.mark !== ""
                            }
                            MouseArea {
                                id: dragArea
                                objectName: "dragHandle"
                                anchors.fill: parent
                                enabled: !pane.checked
                                preventStealing: true
                                cursorShape: Qt.SizeVerCursor
                                onPositionChanged: (mouse) => {
                                    var p = mapToItem(lineList.contentItem, mouse.x, mouse.y)
                                    var to = lineList.indexAt(20, p.y)
                                    if (to >= 0 && to !== lineItem.index)
                                        lineModel.move(lineItem.index, to, 1)
                                }
                            }
                        }
                        // Long lines wrap inside their row: nothing hides
                        // off to the side on a narrow screen.
                        Text {
                            id: lineText
                            Layout.fillWidth: true
                            verticalAlignment: Text.AlignVCenter
                            text: lineItem.line
                            textFormat: Text.PlainText
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            color: Theme.text
                            font.family: Theme.mono
                            font.pixelSize: Theme.code
                            font.strikeout: !lineItem.used
                        }
                        IconButton {
                            objectName: "moveUp"
                            enabled: !pane.checked && lineItem.index > 0
                            text: "▲"
                                                        onClicked: lineModel.move(lineItem.index, lineItem.index - 1, 1)
                            Accessible.name: "Nach oben"
                        }
                        IconButton {
                            objectName: "moveDown"
                            enabled: !pane.checked && lineItem.index < lineModel.count - 1
                            text: "▼"
                                                        onClicked: lineModel.move(lineItem.index, lineItem.index + 1, 1)
                            Accessible.name: "Nach unten"
                        }
                        IconButton {
                            objectName: "toggleLine"
                            enabled: !pane.checked
                            text: lineItem.used ? "✕" : "↺"
                            tint: lineItem.used ? Theme.bad : Theme.good
                            onClicked: lineModel.setProperty(lineItem.index, "used", !lineItem.used)
                            Accessible.name: lineItem.used ? "Weglassen" : "Wieder aufnehmen"
                        }
                    }
                }
            }
            AppButton {
                objectName: "checkButton"
                Layout.fillWidth: true
                visible: !pane.checked
                text: "Prüfen"
                onClicked: course.answerParsons(parsons.arrangement())
            }
        }
    }

    // A number with its unit.
    Component {
        id: numberKind
        ColumnLayout {
            id: numberArea
            spacing: 8
            property bool invalid: false
            Component.onCompleted: numberField.text = pane.draft() || ""
            function saveDraft() { pane.keepDraft(numberField.text) }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                AnswerField {
                    id: numberField
                    objectName: "numberField"
                    Layout.fillWidth: true
                    enabled: !pane.checked
                    placeholderText: "Zahl eingeben"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    frame: pane.checked ? (pane.ex.richtig ? Theme.good : Theme.bad) : Theme.border
                    onTextChanged: {
                        numberArea.invalid = false
                        pane.draftEdited()
                    }
                    onAccepted: numberArea.check()
                }
                Text {
                    visible: text.length > 0
                    text: pane.ex.einheit || ""
                    color: Theme.text
                    font.pixelSize: Theme.large
                }
            }
            Text {
                Layout.fillWidth: true
                visible: numberArea.invalid
                text: "Bitte eine Zahl eingeben, zum Beispiel 3,5."
                color: Theme.orange
                font.pixelSize: Theme.small
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "toleranceText"
                Layout.fillWidth: true
                visible: pane.checked
                text: Number(pane.ex.toleranz) > 0
                      ? "Erlaubte Abweichung: ±" + Theme.number(Number(pane.ex.toleranz) * 100) + " %"
                      : "Nur der genaue Wert zählt."
                color: Theme.dim
                font.pixelSize: Theme.small
                wrapMode: Text.Wrap
            }
            function check() {
                if (pane.checked)
                    return
                var v = Theme.parseNumber(numberField.text)
                if (isNaN(v)) {
                    invalid = true
                    return
                }
                course.answerNumber(v)
            }
            AppButton {
                objectName: "checkButton"
                Layout.fillWidth: true
                visible: !pane.checked
                enabled: numberField.text.trim().length > 0
                text: "Prüfen"
                onClicked: numberArea.check()
            }
        }
    }

    // Write a program; its output is compared with the expected one.
    Component {
        id: codeKind
        ColumnLayout {
            id: codeArea
            spacing: 8

            property bool checkPending: false
            property bool dirty: false
            readonly property bool runnable: !!pane.lesson.laeuft

            function flush() {
                if (dirty) {
                    saveTimer.stop()
                    dirty = false
                    course.keepCode(editor.text)
                }
            }
            function run(check) {
                flush()
                runPanel.armed = true
                // Checking always feeds the exercise's own input.
                course.runCode(editor.text, Number(pane.ex.sekunden) || 10, "",
                               check ? String(pane.ex.eingabe || "") : programInput.text)
                if (!check)
                    return
                if (course.running)
                    checkPending = true
                else
                    course.checkRun()
            }

            Component.onCompleted: editor.setText(String(pane.ex.vorlage || ""))

            readonly property string starter: String(pane.ex.starter || "")
            // The editor holds something other than the starter code.
            readonly property bool changed: editor.text.replace(/\s+$/, "") !== starter.replace(/\s+$/, "")
            property bool confirmingReset: false
            function resetCode() {
                confirmingReset = false
                saveTimer.stop()
                dirty = false
                editor.setText(starter)
                course.keepCode("")
            }

            Timer {
                id: saveTimer
                interval: 800
                onTriggered: codeArea.flush()
            }
            // Nothing typed is lost when the app is closed within the pause.
            Connections {
                target: Qt.application
                function onAboutToQuit() { codeArea.flush() }
            }
            Connections {
                target: course
                function onRunChanged() {
                    if (course.running)
                        return
                    if (codeArea.checkPending) {
                        codeArea.checkPending = false
                        course.checkRun()
                    }
                    if (runPanel.armed && course.errorLine > 0)
                        Qt.callLater(function() {
                            if (pane.host && editor.errorMarker.visible)
                                pane.host.ensureVisible(editor.errorMarker, 60)
                        })
                }
            }

            // What the program is to print, every line break visible.
            Text {
                visible: (pane.ex.erwartetZeilen || []).length > 0
                text: "So soll die Ausgabe aussehen"
                color: Theme.dim
                font.pixelSize: Theme.small
                font.bold: true
                font.capitalization: Font.AllUppercase
            }
            OutputLines {
                objectName: "taskOutput"
                visible: (pane.ex.erwartetZeilen || []).length > 0
                lines: pane.ex.erwartetZeilen || []
            }
            CodeEditor {
                id: editor
                objectName: "codeEditor"
                language: pane.lesson.sprache || "c"
                errorLine: runPanel.errorLine
                onEdited: {
                    codeArea.dirty = true
                    saveTimer.restart()
                }
            }
            InputField {
                id: programInput
                visible: text.length > 0 || String(pane.ex.eingabe || "").length > 0
                text: String(pane.ex.eingabe || "")
            }
            Text {
                Layout.fillWidth: true
                visible: !codeArea.runnable
                text: "Auf diesem Gerät lässt sich " + Theme.languageName(pane.lesson.sprache) + " nicht ausführen. Die Lösung kannst du dir trotzdem ansehen."
                color: Theme.orange
                font.pixelSize: Theme.small
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                AppButton {
                    objectName: "runButton"
                    Layout.fillWidth: true
                    kind: "secondary"
                    visible: !course.running
                    enabled: codeArea.runnable
                    text: "▶  Ausführen"
                    onClicked: codeArea.run(false)
                }
                AppButton {
                    objectName: "stopButton"
                    Layout.fillWidth: true
                    visible: course.running
                    kind: "secondary"
                    tint: Theme.bad
                    text: "■  Stopp"
                    onClicked: {
                        codeArea.checkPending = false
                        course.stopRun()
                    }
                }
                AppButton {
                    objectName: "checkButton"
                    Layout.fillWidth: true
                    visible: !pane.checked
                    enabled: codeArea.runnable && !course.running
                    text: "Prüfen"
                    onClicked: codeArea.run(true)
                }
            }
            AppButton {
                objectName: "resetCodeButton"
                visible: codeArea.changed && !codeArea.confirmingReset
                kind: "quiet"
                tint: Theme.dim
                text: "↺  Code zurücksetzen"
                onClicked: codeArea.confirmingReset = true
            }
            ConfirmBar {
                objectName: "resetConfirm"
                visible: codeArea.confirmingReset
                question: "Deinen Code durch die Vorlage ersetzen? Was du geschrieben hast, geht dabei verloren."
                confirmText: "Zurücksetzen"
                onConfirmed: codeArea.resetCode()
                onCancelled: codeArea.confirmingReset = false
            }
            AppButton {
                objectName: "solutionWithoutRunButton"
                Layout.fillWidth: true
                visible: !codeArea.runnable && !pane.solutionShown && !pane.solved
                kind: "secondary"
                tint: Theme.good
                text: "Lösung ansehen"
                onClicked: course.showSolution()
            }
            RunPanel {
                id: runPanel
                objectName: "codeRun"
            }
            OutputComparison {
                objectName: "outputComparison"
                Layout.fillWidth: true
                visible: pane.checked && pane.ex.richtig !== true && pane.ex.vergleich !== undefined
                         && !course.running && course.error.length === 0
                result: pane.ex.vergleich || ({})
            }
        }
    }

    // A kind this version does not know: the question alone.
    Component {
        id: otherKind
        BodyText {
            text: "Diese Aufgabe lässt sich hier nicht beantworten."
            color: Theme.dim
        }
    }
}
