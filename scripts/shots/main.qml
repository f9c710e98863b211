// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Walks the interface to each screen and saves a picture of it into the
// working directory.
import QtQuick
import QtQuick.Window
import "ui"

Item {
    id: shots
    width: 480
    height: 854

    Loader {
        id: ui
        anchors.fill: parent
        source: "ui/main.qml"
    }

    Driver {
        id: d
        root: ui
        timeoutMs: 20000
        onPassed: Qt.exit(0)
        onFailed: (message) => {
            d.log("FAIL " + message)
            Qt.exit(1)
        }
    }

    // Without a window manager a full-screen window keeps its first size:
    // take the screen's.
    Component.onCompleted: d.start(walk())

    function app() { return ui.item }
    function page() { return ui.item.stack.currentItem }
    function settled() {
        return d.until("screen", function() { return !ui.item.stack.busy })
    }

    property bool saved: false
    function* shot(name) {
        yield settled()
        yield 250
        saved = false
        ui.grabToImage(function(result) {
            result.saveToFile(name + ".png")
            d.log("wrote " + name + ".png")
            shots.saved = true
        })
        yield d.until("picture " + name, function() { return shots.saved })
    }

    // Finds the first exercise of the kind (optionally with a test) and opens
    // it; false when the course has none.
    function openExercise(art, test) {
        var chapters = course.chapters()
        for (var c = 0; c < chapters.length; ++c) {
            var lessons = chapters[c].lektionen || []
            for (var l = 0; l < lessons.length; ++l) {
                course.startLesson(String(lessons[l].id))
                if (!(course.lesson.aufgaben > 0))
                    continue
                course.toExercises()
                while (!course.exercise.leer) {
                    var ex = course.exercise
                    if (ex.art === art && (!test || test(ex))) {
                        app().openLesson(lessons[l].id)
                        return true
                    }
                    if (ex.nummer >= ex.gesamt)
                        break
                    course.nextExercise()
                }
            }
        }
        return false
    }
    function home() { app().goHome() }
    // Answers the exercise on screen right, through the course object.
    function solve() {
        var ex = course.exercise
        switch (ex.art) {
        case "mc": course.answerChoice(Number(ex.antwort)); break
        case "predict": course.answerText(String(ex.antwort)); break
        case "blank": course.answerBlanks(ex.antworten || []); break
        case "parsons": course.answerParsons(ex.zeilen || []); break
        case "zahl": course.answerNumber(Number(ex.antwort)); break
        default: course.showSolution()
        }
    }
    function scrollTo(name) {
        page().ensureVisible(d.find(name, page()), 8)
    }

    function* walk() {
        yield d.until("window", function() { return shots.Window.window !== null })
        shots.Window.window.width = Screen.width
        shots.Window.window.height = Screen.height
        yield d.until("interface", function() { return ui.item && page() })
        yield* shot("start")

        app().openOverview()
        yield* shot("overview")
        home()

        // A lesson with a formula and an example, if there is one.
        var lessonId = ""
        var chapters = course.chapters()
        for (var c = 0; c < chapters.length && !lessonId; ++c)
            for (var l = 0; l < chapters[c].lektionen.length && !lessonId; ++l) {
                course.startLesson(String(chapters[c].lektionen[l].id))
                if ((course.lesson.formeln || []).length > 0 && course.lesson.beispiel)
                    lessonId = String(course.lesson.id)
            }
        if (!lessonId)
            lessonId = String(chapters[0].lektionen[0].id)
        course.startLesson("")
        app().openLesson(lessonId)
        yield* shot("lesson")
        if (d.exists("runExampleButton", page())) {
            d.click("runExampleButton", page())
            yield d.until("run", function() { return !course.running })
            yield 100
            page().ensureVisible(d.find("exampleRun", page()), 8)
            yield* shot("lesson-run")
        }
        home()

        if (openExercise("mc")) {
            yield settled()
            var ex = course.exercise
            course.answerChoice((Number(ex.antwort) + 1) % Math.max(1, ex.optionen.length))
            yield 200
            yield* shot("exercise-choice")
            home()
        }
        if (openExercise("predict")) {
            yield settled()
            d.find("predictField", page()).text = String(course.exercise.antwort).trim()
            yield* shot("exercise-predict")
            home()
        }
        if (openExercise("blank")) {
            yield settled()
            var gaps = course.exercise.antworten || []
            for (var g = 0; g < gaps.length; ++g)
                if (d.exists("gap_" + g, page()))
                    d.find("gap_" + g, page()).text = g === 0 ? String(gaps[g]) : ""
            yield* shot("exercise-blank")
            // One gap right, one wrong, each marked; the hint comes with the verdict.
            if (gaps.length > 1 && d.exists("gap_1", page())) {
                d.find("gap_1", page()).text = "falsch"
                d.click("checkButton", page())
                yield 200
                page().ensureVisible(d.find("feedback", page()), 8)
                yield* shot("exercise-blank-marked")
            }
            home()
        }
        if (openExercise("blank", function(ex) { return String(ex.tipp || "").length > 0 })) {
            yield settled()
            d.click("hintButton", page())
            yield 200
            yield* shot("exercise-hint")
            home()
        }
        if (openExercise("parsons", function(ex) { return (ex.gemischt || []).length <= 7 })) {
            yield* shot("exercise-parsons")
            d.click("checkButton", page())
            yield 200
            yield* shot("exercise-parsons-marked")
            home()
        }
        // Right after a look at the solution: not counted as solved.
        if (openExercise("predict")) {
            yield settled()
            d.find("predictField", page()).text = "?"
            d.click("checkButton", page())
            yield 100
            d.click("showSolutionButton", page())
            yield 100
            d.click("retryButton", page())
            yield 100
            d.find("predictField", page()).text = String(course.exercise.antwort).trim()
            d.click("checkButton", page())
            yield 200
            page().ensureVisible(d.find("feedback", page()), 8)
            yield* shot("exercise-with-solution")
            home()
        }
        if (openExercise("zahl")) {
            yield settled()
            var value = Number(course.exercise.antwort)
            d.find("numberField", page()).text = String(value).replace(".", ",")
            d.click("checkButton", page())
            yield 200
            yield* shot("exercise-number")
            home()
        }
        // A code exercise that draws, run with its solution and shown wrong first.
        if (openExercise("code", function(ex) { return ex.zeichnet === true && course.lesson.laeuft })
                || openExercise("code", function(ex) { return course.lesson.laeuft })) {
            yield settled()
            var editor = d.find("codeEditor", page())
            editor.editor.text = String(course.exercise.loesung)
            d.click("checkButton", page())
            yield d.until("run", function() { return !course.running && course.exercise.geprueft })
            yield 300
            page().ensureVisible(d.find("codeRun", page()), 8)
            yield* shot("exercise-code")
            home()
        }
        // A wrong output beside the expected one, the first differing line marked.
        if (openExercise("code", function(ex) { return course.lesson.laeuft && (ex.erwartetZeilen || []).length >= 2
                                                       && (ex.erwartetZeilen || []).length <= 6 && !ex.zeichnet })) {
            yield settled()
            var wanted = course.exercise.erwartetZeilen
            var wrong = String(course.exercise.loesung).replace(String(wanted[1]).trim().split(/\s+/).pop(), "0")
            d.find("codeEditor", page()).editor.text = wrong
            yield* shot("exercise-code-task")
            d.click("checkButton", page())
            yield d.until("run", function() { return !course.running && course.exercise.geprueft })
            yield 300
            if (d.exists("outputComparison", page())) {
                page().ensureVisible(d.find("outputComparison", page()), 8)
                yield* shot("exercise-code-compare")
            }
            d.click("resetCodeButton", page())
            yield 100
            page().ensureVisible(d.find("resetConfirm", page()), 8)
            yield* shot("exercise-code-reset")
            home()
        }
        // An error marked in the editor.
        app().openPlayground()
        yield settled()
        if (d.exists("lang_rust", page())) {
            d.click("lang_rust", page())
            d.find("playgroundEditor", page()).editor.text =
                "fn main() {\n    let zahlen = vec![3, 1, 4];\n    let mut summe = 0;\n    for z in zahlen.iter() {\n        summe += z;\n    }\n    println!(\"Summe: {}\", sume);\n}\n"
            d.click("playgroundRunButton", page())
            yield d.until("run", function() { return !course.running })
            yield 200
            yield* shot("playground-error")
        }
        // A C program that reads input, then one that crashes after printing.
        if (d.exists("lang_c", page())) {
            d.click("lang_c", page())
            d.find("playgroundEditor", page()).editor.text =
                "#include <stdio.h>\n\nint main(void) {\n    int a, b;\n    printf(\"Zwei Zahlen: \");\n    scanf(\"%d %d\", &a, &b);\n    printf(\"Summe: %d\\n\", a + b);\n    return 0;\n}\n"
            d.find("programInput", page()).text = "17 25\n"
            d.click("playgroundRunButton", page())
            yield d.until("run", function() { return !course.running })
            yield 200
            page().ensureVisible(d.find("playgroundRun", page()), 8)
            yield* shot("playground-input")
            d.find("programInput", page()).text = ""
            d.find("playgroundEditor", page()).editor.text =
                "#include <stdio.h>\n\nint main(void) {\n    int *p = NULL;\n    printf(\"vor dem Absturz\\n\");\n    *p = 42;\n    return 0;\n}\n"
            d.click("playgroundRunButton", page())
            yield d.until("run", function() { return !course.running })
            yield 200
            page().ensureVisible(d.find("playgroundRun", page()), 8)
            yield* shot("playground-crash")
        }
        home()

        // The summary of a finished lesson, one exercise wrong at first.
        var first = String(chapters[0].lektionen[0].id)
        course.startLesson(first)
        course.toExercises()
        for (var i = 0; i < 50 && !course.exercise.leer; ++i) {
            if (i === 1)
                course.answerNumber(NaN)
            solve()
            course.nextExercise()
        }
        app().showLesson()
        yield* shot("lesson-done")
        home()

        // A lesson with a skipped exercise is not finished, and shows as begun.
        var second = String(chapters[0].lektionen[Math.min(1, chapters[0].lektionen.length - 1)].id)
        course.startLesson(second)
        course.toExercises()
        for (var k = 0; k < 50 && !course.exercise.leer; ++k) {
            if (k !== 1)
                solve()
            course.nextExercise()
        }
        app().showLesson()
        yield* shot("lesson-skipped")
        home()
        app().openOverview()
        yield* shot("overview-begun")
        home()

        // The lesson's example in the free editor.
        app().restartLesson(lessonId)
        app().showLesson()
        yield settled()
        if (d.exists("exampleToPlaygroundButton", page())) {
            d.click("exampleToPlaygroundButton", page())
            yield* shot("playground-example")
        }
        home()

        // Placement test: a question, then the result.
        app().openPlacement()
        yield* shot("placement-start")
        course.startPlacement()
        yield 100
        yield* shot("placement-question")
        var answers = 0
        while (!course.placementDone && answers < 40) {
            var q = course.placementQuestion
            course.answerPlacement(answers % 3 === 2 ? 1 : 0)
            answers += 1
        }
        yield 200
        yield* shot("placement-result")
        page().ensureVisible(d.find("reviewList", page()).parent, 0)
        yield* shot("placement-review")
        home()
        yield* shot("start-after")

        // Flash cards: one answered, then the end.
        app().openCards()
        yield settled()
        if (!course.card.leer) {
            if (course.card.art === "mc")
                d.click("cardOption_0", page())
            else {
                d.find("cardNumberField", page()).text = "1"
                d.click("cardCheckButton", page())
            }
            yield 200
            yield* shot("cards")
            while (!course.cardsDone)
                course.nextCard()
        }
        yield 100
        yield* shot("cards-done")
        home()
        app().openOverview()
        yield 100
        yield* shot("overview-after")
        home()

        // The new screens: search, history, settings in both themes.
        app().openSearch()
        yield settled()
        d.find("searchField", page()).text = "Schleife"
        yield 400
        yield* shot("search")
        home()
        app().openHistory()
        yield* shot("history")
        home()
        app().openSettings()
        yield* shot("settings")
        course.setSetting("hell", true)
        yield 100
        yield* shot("settings-light")
        home()
        yield* shot("start-light")
        course.setSetting("hell", false)

        // The symbol row of a touch screen under the playground's editor.
        Theme.touchScreen = true
        app().openPlayground()
        yield settled()
        var ed = d.find("playgroundEditor", page())
        ed.editor.text = "fn main() {\n    let x = 1;\n"
        ed.editor.forceActiveFocus()
        ed.editor.cursorPosition = ed.editor.text.length
        yield 200
        yield* shot("editor-symbols")
        home()
        yield 100
    }
}
