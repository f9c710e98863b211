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
    property bool solutionShown: false

    Layout.fillWidth: true
    spacing: Theme.gap

    // Saves what is pending (the learner's code) before the exercise is left.
    function flush() {
        if (kind.item && kind.item.flush)
            kind.item.flush()
        if (kind.item && kind.item.saveDraft)
            kind.item.saveDraft()
    }

    // Unchecked input of the exercise on screen, kept across leaving the page.
    function draft() {
        var drafts = host && host.nav ? host.nav.drafts : null
        return drafts ? drafts[key] : undefined
    }
    function keepDraft(value) {
        if (host && host.nav && key.length > 0)
            host.nav.drafts[key] = value
    }

    function leaveRun() {
        if (course.running)
            course.stopRun()
    }

    // The answer area is built anew for each exercise, and only then, so that
    // typed answers survive checking and retrying.
    readonly property string key: active && !ex.leer ? String(lesson.id) + "/" + ex.nummer : ""
    onKeyChanged: {
        solutionShown = false
        kind.sourceComponent = undefined
        if (key.length > 0)
            kind.sourceComponent = componentFor(ex.art)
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
        why: pane.ex.warum || ""
        more: pane.more()
        onVisibleChanged: if (visible) Qt.callLater(function() { if (pane.host) pane.host.ensureVisible(feedback) })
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
            }
        }
        AppButton {
            objectName: "showSolutionButton"
            visible: pane.ex.loesungZeigen === true && !pane.solutionShown
            kind: "secondary"
            tint: Theme.good
            text: "Lösung zeigen"
            onClicked: {
                course.showSolution()
                pane.solutionShown = true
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
            text: pane.ex.nummer >= pane.ex.gesamt ? "Zur Auswertung" : "Weiter"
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
                placeholderTextColor: Theme.faint
                font.family: Theme.mono
                font.pixelSize: 15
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
            function setValue(i, text) {
                if (i < values.length)
                    values[i] = text
                filled = values.every(function(s) { return String(s).trim().length > 0 })
            }
            property bool filled: count === 0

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
                                        readonly property real rowHeight: codeRow.modelData.parts.length > 1 ? 40 : 20
                                        sourceComponent: isGap ? gapField : codePiece
                                        Component {
                                            id: codePiece
                                            Text {
                                                height: piece.rowHeight
                                                verticalAlignment: Text.AlignVCenter
                                                text: codeRow.modelData.parts[piece.index / 2]
                                                color: Theme.text
                                                font.family: Theme.mono
                                                font.pixelSize: 14
                                            }
                                        }
                                        Component {
                                            id: gapField
                                            AnswerField {
                                                objectName: "gap_" + piece.gapIndex
                                                monospace: true
                                                font.pixelSize: 14
                                                implicitHeight: 40
                                                implicitWidth: Math.max(72, contentWidth + 28)
                                                enabled: !pane.checked
                                                frame: Theme.orange
                                                placeholderText: String(piece.gapIndex + 1)
                                                Component.onCompleted: text = blanks.values[piece.gapIndex] || ""
                                                onTextChanged: blanks.setValue(piece.gapIndex, text)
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
                        Component.onCompleted: text = blanks.values[blanks.marked + index] || ""
                        onTextChanged: blanks.setValue(blanks.marked + index, text)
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

            ListModel { id: lineModel }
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
                    width: lineList.width
                    height: 52
                    radius: 10
                    color: dragArea.pressed ? Theme.raised : Theme.surface
                    border.width: dragArea.pressed ? 2 : 1
                    border.color: dragArea.pressed ? Theme.accent : Theme.border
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
                                text: "≡"
                                color: Theme.dim
                                font.pixelSize: 22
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
                        Flickable {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            contentWidth: lineText.implicitWidth
                            contentHeight: height
                            flickableDirection: Flickable.HorizontalFlick
                            boundsBehavior: Flickable.StopAtBounds
                            interactive: contentWidth > width
                            clip: true
                            Text {
                                id: lineText
                                height: parent.height
                                verticalAlignment: Text.AlignVCenter
                                text: lineItem.line
                                color: Theme.text
                                font.family: Theme.mono
                                font.pixelSize: 14
                                font.strikeout: !lineItem.used
                            }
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
                    onTextChanged: numberArea.invalid = false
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
                objectName: "solutionWithoutRunButton"
                Layout.fillWidth: true
                visible: !codeArea.runnable && !pane.solutionShown
                kind: "secondary"
                tint: Theme.good
                text: "Lösung ansehen"
                onClicked: {
                    course.showSolution()
                    pane.solutionShown = true
                }
            }
            RunPanel {
                id: runPanel
                objectName: "codeRun"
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
