// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Free programming: write and run a program in any language this device runs.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

AppPage {
    id: page
    objectName: "playgroundPage"

    property var nav
    title: "Freies Programmieren"

    readonly property var starters: ({
        "rust": "fn main() {\n    let name = \"Welt\";\n    println!(\"Hallo, {}!\", name);\n}\n",
        "c": "#include <stdio.h>\n\nint main(void) {\n    printf(\"Hallo, Welt!\\n\");\n    return 0;\n}\n",
        "cpp": "#include <iostream>\n\nint main() {\n    std::cout << \"Hallo, Welt!\" << std::endl;\n    return 0;\n}\n",
        "python": "name = \"Welt\"\nprint(f\"Hallo, {name}!\")\n"
    })
    readonly property var available: ["rust", "python", "c", "cpp"].filter(function(l) { return course.canRunLanguage(l) })
    property string language: available.length > 0 ? available[0] : "rust"
    // {language, code, input} to open instead of the kept program (a lesson's example).
    property var example: null
    // The kept program that an opened example took the place of, to get back.
    property string replaced: ""
    property bool dirty: false
    property bool confirmingReset: false
    // Per language: whether it ran here, its last result and its input.
    property var ranHere: ({})
    property var results: ({})
    property var inputs: ({})
    readonly property bool runsHere: course.running && course.runLanguage === language

    // The program per language, kept with the progress.
    function programFor(lang) {
        var kept = course.playground().programme[lang]
        return kept !== undefined ? String(kept) : (starters[lang] || "")
    }
    // An opened example becomes the kept program only once it is edited.
    function keep() {
        saveTimer.stop()
        if (dirty)
            course.keepProgram(language, editor.text)
        dirty = false
    }
    function show(lang, code) {
        language = lang
        confirmingReset = false
        editor.setText(code)
    }
    function switchTo(lang) {
        if (lang === language)
            return
        keep()
        inputs[language] = input.text
        replaced = ""
        show(lang, programFor(lang))
        input.text = inputs[lang] || ""
    }
    function resetCode() {
        show(language, starters[language] || "")
        dirty = true
        keep()
    }
    function restoreReplaced() {
        show(language, replaced)
        replaced = ""
        dirty = true
        keep()
    }
    Component.onCompleted: {
        if (example && example.language) {
            var own = programFor(example.language)
            if (own !== starters[example.language] && own !== example.code)
                replaced = own
            show(example.language, String(example.code || ""))
            input.text = String(example.input || "")
            return
        }
        var last = String(course.playground().sprache || "")
        show(available.indexOf(last) >= 0 ? last : language, programFor(available.indexOf(last) >= 0 ? last : language))
    }
    onLeaving: {
        keep()
        if (course.running)
            course.stopRun()
    }
    Timer {
        id: saveTimer
        interval: 800
        onTriggered: page.keep()
    }
    Connections {
        target: Qt.application
        function onAboutToQuit() { page.keep() }
    }

    BodyText {
        text: "Schreib ein Programm und führe es aus. Was hier steht, wird nicht bewertet."
        color: Theme.dim
    }
    Flow {
        objectName: "languagePicker"
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: page.available
            AppButton {
                required property string modelData
                objectName: "lang_" + modelData
                kind: page.language === modelData ? "primary" : "secondary"
                text: Theme.languageName(modelData)
                onClicked: page.switchTo(modelData)
            }
        }
    }
    BodyText {
        visible: page.available.length === 0
        text: "Auf diesem Gerät ist keine Sprache zum Ausführen eingerichtet."
        color: Theme.orange
    }
    Panel {
        objectName: "replacedNote"
        visible: page.replaced.length > 0
        accentColor: Qt.rgba(0.35, 0.66, 1.0, 0.4)
        BodyText {
            text: "Hier steht jetzt das Beispiel der Lektion. Dein bisheriges Programm bleibt gespeichert, bis du das Beispiel änderst."
            color: Theme.dim
            font.pixelSize: Theme.small + 1
        }
        AppButton {
            objectName: "restoreProgramButton"
            kind: "secondary"
            text: "Mein Programm zurückholen"
            onClicked: page.restoreReplaced()
        }
    }
    CodeEditor {
        id: editor
        objectName: "playgroundEditor"
        language: page.language
        minLines: 10
        errorLine: run.errorLine
        onEdited: {
            page.dirty = true
            saveTimer.restart()
        }
    }
    InputField {
        id: input
    }
    GridLayout {
        Layout.fillWidth: true
        columnSpacing: 8
        rowSpacing: 0
        // Side by side while both labels fit (the run button is never cut
        // short); on a narrow screen with large text the reset goes below.
        columns: !resetButton.visible || playgroundRun.implicitWidth + resetButton.implicitWidth + columnSpacing <= width ? 2 : 1
        Shortcut {
            sequences: Theme.runKeys
            enabled: page.visible && playgroundRun.visible && playgroundRun.enabled
            onActivated: playgroundRun.clicked()
        }
        AppButton {
            id: playgroundRun
            objectName: "playgroundRunButton"
            Layout.fillWidth: true
            visible: !page.runsHere
            enabled: page.available.length > 0 && !course.running
            text: "▶  Ausführen"
            onClicked: {
                var ran = Object.assign({}, page.ranHere)
                ran[page.language] = true
                page.ranHere = ran
                course.runCode(editor.text, 10, page.language, input.text)
            }
        }
        AppButton {
            objectName: "playgroundStopButton"
            Layout.fillWidth: true
            visible: page.runsHere
            kind: "secondary"
            tint: Theme.bad
            text: "■  Stopp"
            onClicked: course.stopRun()
        }
        AppButton {
            id: resetButton
            objectName: "playgroundResetButton"
            visible: !page.confirmingReset && editor.text.replace(/\s+$/, "") !== String(page.starters[page.language] || "").replace(/\s+$/, "")
            kind: "quiet"
            tint: Theme.dim
            text: "↺  Code zurücksetzen"
            onClicked: page.confirmingReset = true
        }
    }
    ConfirmBar {
        objectName: "resetConfirm"
        visible: page.confirmingReset
        question: "Dein Programm durch das „Hallo, Welt“ ersetzen? Was du geschrieben hast, geht dabei verloren."
        confirmText: "Zurücksetzen"
        onConfirmed: page.resetCode()
        onCancelled: page.confirmingReset = false
    }
    BodyText {
        objectName: "otherLanguageRuns"
        visible: course.running && !page.runsHere
        text: "Das " + Theme.languageName(course.runLanguage) + "-Programm läuft noch; anhalten kannst du es in seinem Tab."
        color: Theme.dim
    }
    RunPanel {
        id: run
        objectName: "playgroundRun"
        language: page.language
        armed: page.ranHere[page.language] === true
        kept: page.results[page.language] || null
    }
    Connections {
        target: course
        function onRunChanged() {
            if (course.running || page.ranHere[course.runLanguage] !== true)
                return
            var kept = Object.assign({}, page.results)
            kept[course.runLanguage] = run.snapshot()
            page.results = kept
            if (run.live && run.errorLine > 0)
                Qt.callLater(function() {
                    if (editor.errorMarker.visible)
                        page.ensureVisible(editor.errorMarker, 60)
                })
        }
    }
}
