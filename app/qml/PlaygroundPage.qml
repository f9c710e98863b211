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
    // Per language: whether it ran here, its last result and its input.
    property var ranHere: ({})
    property var results: ({})
    property var inputs: ({})
    readonly property bool runsHere: course.running && course.runLanguage === language
    // The program per language, kept on the app while it runs.
    function programFor(lang) {
        var kept = nav ? nav.programs[lang] : undefined
        return kept !== undefined ? kept : (starters[lang] || "")
    }
    function keep() {
        if (nav)
            nav.programs[language] = editor.text
    }
    function switchTo(lang) {
        if (lang === language)
            return
        keep()
        inputs[language] = input.text
        language = lang
        editor.setText(programFor(lang))
        input.text = inputs[lang] || ""
    }
    Component.onCompleted: {
        if (nav && nav.programs.lastLanguage && available.indexOf(nav.programs.lastLanguage) >= 0)
            language = nav.programs.lastLanguage
        editor.setText(programFor(language))
    }
    onLeaving: {
        keep()
        if (nav)
            nav.programs.lastLanguage = language
        if (course.running)
            course.stopRun()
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
    CodeEditor {
        id: editor
        objectName: "playgroundEditor"
        language: page.language
        minLines: 10
        errorLine: run.errorLine
    }
    InputField {
        id: input
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        AppButton {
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
