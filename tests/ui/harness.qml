// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the real interface and walks a learner through it. The run-e2e
// script starts the app several times on one home directory; the positional
// argument e2e=<phase> names the walk of each start (the app refuses
// unknown options).
import QtQuick

Item {
    id: harness
    width: 480
    height: 854

    Loader {
        id: ui
        anchors.fill: parent
        source: "ui/main.qml"
        onStatusChanged: if (status === Loader.Error) { console.info("E2E FAIL interface did not load"); Qt.exit(1) }
    }

    Driver {
        id: d
        root: ui
        onPassed: {
            d.log("PASS " + d.checks + " checks")
            Qt.exit(0)
        }
        onFailed: (message) => {
            d.log("FAIL after " + d.checks + " checks: " + message)
            Qt.exit(1)
        }
    }

    readonly property string phase: {
        var args = Qt.application.arguments
        for (var i = 0; i < args.length; ++i)
            if (String(args[i]).indexOf("e2e=") === 0)
                return String(args[i]).substring(4)
        return "walk"
    }
    Component.onCompleted: d.start(phase === "restart" ? afterRestart() : phase === "old" ? olderProgress() : walk())

    function app() { return ui.item }
    function page() { return ui.item.stack.currentItem }
    function onPage(name) {
        return d.until("page " + name, function() {
            return !ui.item.stack.busy && page() && page().objectName === name
        })
    }
    function verdictIs(text) {
        return d.until("verdict " + text, function() {
            return d.exists("verdict", page()) && d.find("verdict", page()).text === text
        })
    }
    function counterIs(n, of) {
        var text = "Aufgabe " + n + " von " + (of || 6)
        return d.until(text, function() {
            return d.exists("exerciseCounter", page()) && d.find("exerciseCounter", page()).text === text
        })
    }
    // A typed answer is kept after a pause of typing; waiting for it and a bit.
    function draftKept() { return 1000 }
    function idle() {
        return d.until("run to end", function() { return !course.running })
    }
    // Wrong first, then "Nochmal" and right, then on. The explanation tells
    // the answer: a wrong verdict keeps it back, the right one brings it.
    function* wrongThenRight(answerWrong, answerRight) {
        var kind = course.exercise.art
        yield* answerWrong()
        yield verdictIs("Leider falsch.")
        d.expect(!d.exists("why", page()), "no explanation after a wrong answer to " + kind)
        d.click("retryButton", page())
        yield d.until("retry", function() { return !d.exists("verdict", page()) })
        yield* answerRight()
        yield verdictIs("Richtig!")
        d.expect(d.exists("why", d.find("feedback", page())), "the explanation with the right verdict on " + kind)
        nothingLeftToHelp()
    }
    // Once solved, neither the hint nor the solution is offered any more.
    function nothingLeftToHelp() {
        var kind = course.exercise.art
        d.expect(!d.exists("hintButton", page()), "no hint offered once " + kind + " is solved")
        d.expect(!d.exists("showSolutionButton", page()), "no solution offered once " + kind + " is solved")
    }
    function* next() {
        d.click("nextButton", page())
        yield 30
    }
    function* setText(name, text) {
        d.find(name, page()).text = text
        yield 10
    }

    function* walk() {
        yield d.until("interface", function() { return ui.item && page() })
        yield onPage("startPage")
        d.expectEqual(d.find("progressText").text, "0 von 3 fertig", "progress on a fresh start")
        d.expect(d.exists("startPlacementButton"), "an invitation to the placement test")

        // Text language switch.
        d.click("language_en")
        yield 30
        d.expectEqual(course.courseSubtitle, "A small course for the interface", "subtitle in English")
        d.click("language_de")
        yield 30

        // Overview -> lesson.
        d.click("overviewButton")
        yield onPage("overviewPage")
        d.expectEqual(d.find("state_r-eins").stand, "neu", "state of an unread lesson")
        d.click("tabPlan", page())
        yield 20
        d.expectEqual(d.find("planList", page()).count, 2, "plan entries")
        d.click("tabChapters", page())
        yield 20
        d.click("lesson_r-eins")
        yield onPage("lessonPage")
        d.expectEqual(d.find("lessonTitle").text, "Ausgabe und Rechnen", "lesson title")
        d.expect(d.exists("formula"), "the formula")
        d.expect(!d.exists("programInput", page()), "no input field for an example that reads none")

        // Run the Rust example.
        d.click("runExampleButton", page())
        yield idle()
        yield d.until("example output", function() { return course.output.indexOf("Hallo 42") >= 0 })
        d.expect(d.find("runOutput", page()).text.indexOf("Hallo 42") >= 0, "the example's output on screen")

        // The example opens in the free editor with one tap; nothing of the
        // learner's is replaced until it is edited.
        d.click("exampleToPlaygroundButton", page())
        yield onPage("playgroundPage")
        d.expectEqual(d.find("playgroundEditor", page()).text, course.lesson.beispiel, "the example in the editor")
        d.expect(d.find("lang_rust", page()).kind === "primary", "the lesson's language chosen")
        d.expect(!d.exists("replacedNote", page()), "no own program to get back")
        d.click("backButton", page())
        yield onPage("lessonPage")

        d.click("toExercisesButton", page())
        yield counterIs(1)

        // 1: multiple choice; the solution is offered after the first wrong answer.
        yield* wrongThenRight(function*() {
            d.click("option_0", page())
            yield verdictIs("Leider falsch.")
            d.expect(d.exists("showSolutionButton", page()), "the solution offered after one wrong answer")
        }, function*() { d.click("option_1", page()); yield 10 })
        d.expectEqual(d.find("option_1", page()).mark, "right", "the chosen right option is marked")
        yield* next()
        yield counterIs(2)

        // 2: predict; right after a look at the solution does not count as solved.
        yield* setText("predictField", "6")
        d.click("checkButton", page())
        yield verdictIs("Leider falsch.")
        d.expect(!d.exists("why", page()), "no explanation before the solution is asked for")
        d.click("showSolutionButton", page())
        yield d.until("solution", function() { return d.exists("solution", page()) })
        d.expect(d.exists("why", d.find("solution", page())), "the explanation with the solution")
        d.click("retryButton", page())
        yield 20
        d.expect(d.exists("why", d.find("solution", page())), "the solution still explained while retrying")
        yield* setText("predictField", " 5\n")
        d.click("checkButton", page())
        yield verdictIs("Stimmt – mit Blick auf die Lösung.")
        d.expect(d.exists("notCounted", page()), "told that it does not count")
        d.expectEqual(d.findAll("why", page()).length, 1, "the explanation shown once")
        d.expectEqual(course.exercise.ergebnis, "loesung", "booked as solved with the solution")
        yield* next()
        yield counterIs(3)

        // Leaving half-way and coming back resumes the same exercise, with
        // what was typed.
        yield* setText("gap_1", "halb")
        d.click("backButton", page())
        yield onPage("overviewPage")
        d.click("lesson_r-eins")
        yield onPage("lessonPage")
        yield counterIs(3)
        d.expectEqual(d.find("gap_1", page()).text, "halb", "typed gap after coming back")

        // 3: gaps, with a hint before any answer and each gap marked.
        d.expectEqual(d.find("gap_0", page()).placeholderText, "Lücke 1", "a gap's placeholder is no answer")
        d.expect(!d.exists("hint", page()), "the hint waits to be asked for")
        d.click("hintButton", page())
        yield d.until("hint", function() { return d.exists("hint", page()) })
        d.expect(d.find("hintText", page()).text.indexOf("Lektionstext") >= 0, "the hint's text")
        yield* wrongThenRight(function*() {
            yield* setText("gap_0", "var")
            yield* setText("gap_1", "x")
            d.click("checkButton", page())
            yield verdictIs("Leider falsch.")
            d.expectEqual(d.find("gap_0", page()).mark, "wrong", "the wrong gap marked")
            d.expectEqual(d.find("gap_1", page()).mark, "right", "the right gap marked")
        }, function*() { yield* setText("gap_0", " LET "); d.click("checkButton", page()) })
        d.expectEqual(d.find("gap_0", page()).mark, "right", "the corrected gap marked")
        yield* next()
        yield counterIs(4)

        // 4: Parsons, as shuffled (with the distractor) and then put in order.
        var wanted = ["fn main() {", "    let a = 1;", "    println!(\"{}\", a);", "}"]
        function lines() {
            var model = d.find("parsonsList", page()).model
            var out = []
            for (var i = 0; i < model.count; ++i)
                out.push(model.get(i).line)
            return out
        }
        d.expectEqual(lines().length, 5, "lines and distractor")
        function marks() {
            var out = []
            for (var i = 0; i < 5; ++i)
                out.push(d.find("parsonsLine_" + i, page()).mark)
            return out
        }
        yield* wrongThenRight(function*() {
            d.click("checkButton", page())
            yield verdictIs("Leider falsch.")
            // As shuffled, every line is placed: each gets its mark, at least one wrong.
            var m = marks()
            d.expect(m.every(function(x) { return x === "right" || x === "wrong" }), "every placed line marked: " + m)
            d.expect(m.indexOf("wrong") >= 0, "a wrong line among them")
            for (var i = 0; i < 5; ++i)
                d.expectEqual(m[i] === "right", lines()[i] === wanted[i], "mark of line " + (i + 1))
        }, function*() {
            for (var t = 0; t < wanted.length; ++t) {
                var j = lines().indexOf(wanted[t])
                while (j > t) {
                    d.click("moveUp", d.find("parsonsLine_" + j, page()))
                    yield 10
                    j -= 1
                }
            }
            var k = lines().indexOf("    let a == 1;")
            d.click("toggleLine", d.find("parsonsLine_" + k, page()))
            yield 10
            d.expectEqual(JSON.stringify(lines().slice(0, 4)), JSON.stringify(wanted), "arranged lines")
            d.click("checkButton", page())
        })
        d.expectEqual(JSON.stringify(marks()), JSON.stringify(["right", "right", "right", "right", ""]), "marks of the right order, the left-out line unmarked")
        yield* next()
        yield counterIs(5)

        // 5: number with a decimal comma, right at once.
        yield* setText("numberField", "3,1416")
        d.click("checkButton", page())
        yield verdictIs("Richtig!")
        nothingLeftToHelp()
        d.expect(d.find("toleranceText", page()).text.indexOf("1 %") >= 0, "tolerance shown after checking")
        yield* next()
        yield counterIs(6)

        // 6: code, run by oxlet and compared with the expected output. What the
        // learner types is kept after a short pause.
        d.expectEqual(d.findAll("outputLine", d.find("taskOutput", page())).length, 2, "the expected output's two lines in the task")
        d.expect(!d.exists("resetCodeButton", page()), "nothing to reset in the starter")
        d.find("codeEditor", page()).editor.text = "fn main() {\n    // erst denken\n}\n"
        yield d.until("code kept after a pause", function() { return String(course.exercise.vorlage).indexOf("erst denken") >= 0 })
        // Resetting asks first; keeping the code changes nothing.
        d.click("resetCodeButton", page())
        yield d.until("asked", function() { return d.exists("resetConfirm", page()) })
        d.click("cancelButton", d.find("resetConfirm", page()))
        yield 20
        d.expect(d.find("codeEditor", page()).text.indexOf("erst denken") >= 0, "the code kept after cancelling")
        d.click("resetCodeButton", page())
        yield 20
        d.click("confirmButton", d.find("resetConfirm", page()))
        yield 20
        d.expectEqual(d.find("codeEditor", page()).text, course.exercise.starter, "the starter back")
        d.expect(!d.exists("resetCodeButton", page()), "nothing more to reset")
        yield* wrongThenRight(function*() {
            d.find("codeEditor", page()).editor.text = "fn main() {\n    println!(\"{}\", 7);\n    println!(\"{}\", 9);\n}\n"
            d.click("checkButton", page())
            yield idle()
            yield verdictIs("Leider falsch.")
            var comparison = d.find("outputComparison", page())
            d.expectEqual(d.find("markedLine", d.find("expectedLines", comparison)).index, 1, "the first differing expected line")
            d.expectEqual(d.find("markedLine", d.find("givenLines", comparison)).index, 1, "the first differing line of the output")
        }, function*() {
            d.find("codeEditor", page()).editor.text = "fn main() {\n    let x = 7;\n    println!(\"{}\", y);\n}\n"
            d.click("runButton", page())
            yield idle()
            d.expect(course.errorLine > 0, "a syntax error with its line")
            d.expect(d.find("codeEditor", page()).errorLine === course.errorLine, "error line marked in the editor")
            d.find("codeEditor", page()).editor.text = "fn main() {\n    let x = 7;\n    println!(\"{}\n{}\", x, x + 1);\n}\n"
            d.click("checkButton", page())
            yield idle()
        })
        d.expectEqual(d.find("runOutput", page()).text.trim(), "7\n8", "the program's output")
        d.expect(!d.exists("outputComparison", page()), "no comparison for a right output")
        // The learner's code was kept.
        yield d.until("kept code", function() { return String(course.exercise.vorlage).indexOf("let x = 7;") >= 0 })
        yield* next()
        yield d.until("summary", function() { return d.exists("summaryTitle", page()) })
        d.expectEqual(d.find("summaryTitle", page()).text, "Lektion geschafft!", "a lesson with every exercise worked on")
        d.expectEqual(d.find("summaryText", page()).text, "1 von 6 beim ersten Versuch", "the summary counts first tries")

        d.click("backToOverviewButton", page())
        yield onPage("overviewPage")
        d.expectEqual(d.find("state_r-eins").stand, "fertig", "state of the finished lesson")

        // Skipping leaves a lesson unfinished, shown as begun.
        d.click("lesson_r-zwei")
        yield onPage("lessonPage")
        d.click("toExercisesButton", page())
        yield counterIs(1, 2)
        d.click("option_0", page())
        yield verdictIs("Richtig!")
        yield* next()
        yield counterIs(2, 2)
        d.click("skipButton", page())
        yield d.until("summary", function() { return d.exists("summaryTitle", page()) })
        d.expectEqual(d.find("summaryTitle", page()).text, "Noch nicht ganz fertig", "no success after a skip")
        d.expect(d.exists("skippedText", page()), "the skip told")
        d.click("toSkippedButton", page())
        yield counterIs(2, 2)
        yield* setText("numberField", "31")
        yield draftKept()
        d.click("backButton", page())
        yield onPage("overviewPage")
        d.expectEqual(d.find("state_r-zwei").stand, "neu", "the stored state of a begun lesson")
        d.expectEqual(d.find("state_r-zwei").shown, "begonnen", "a begun lesson shown as such")

        // An example that reads input brings it in the input field; the
        // learner's own input takes its place.
        d.click("lesson_p-eins")
        yield onPage("lessonPage")
        d.expectEqual(d.find("programInput", page()).text, "Welt\n", "the example's input in its field")
        if (course.canRunLanguage("python")) {
            d.find("programInput", page()).text = "Ada\n"
            d.click("runExampleButton", page())
            yield idle()
            yield d.until("example output", function() { return course.output.indexOf("hallo Ada") >= 0 })
        }

        // A lesson without exercises is finished from its text.
        d.expectEqual(d.find("toExercisesButton", page()).text, "Lektion abschließen", "finishing a lesson without exercises")
        d.click("toExercisesButton", page())
        yield d.until("summary", function() { return d.exists("summaryTitle", page()) })
        d.click("backButton", page())
        yield onPage("overviewPage")
        d.expectEqual(d.find("state_p-eins").stand, "fertig", "state of the lesson without exercises")
        d.click("backButton", page())
        yield onPage("startPage")
        d.expectEqual(d.find("progressText").text, "2 von 3 fertig", "progress after two lessons")

        // Free programs in two languages, kept for the next start.
        d.click("playgroundButton")
        yield onPage("playgroundPage")
        d.click("lang_python", page())
        yield 20
        d.find("playgroundEditor", page()).editor.text = "print('mein Python')\n"
        d.click("lang_rust", page())
        yield 20
        d.find("playgroundEditor", page()).editor.text = "fn main() {\n    println!(\"mein Rust\");\n}\n"
        d.click("lang_python", page())
        yield 20
        d.expectEqual(d.find("playgroundEditor", page()).text, "print('mein Python')\n", "the Python program kept on switching")
        d.click("playgroundResetButton", page())
        yield d.until("asked", function() { return d.exists("resetConfirm", page()) })
        d.click("cancelButton", d.find("resetConfirm", page()))
        yield 20
        d.expectEqual(d.find("playgroundEditor", page()).text, "print('mein Python')\n", "the program kept when the reset is called off")
        d.click("backButton", page())
        yield onPage("startPage")

        // Placement test.
        d.click("startPlacementButton")
        yield onPage("placementPage")
        d.click("beginPlacementButton", page())
        var answered = 0
        while (!course.placementDone) {
            d.expect(answered < 10, "the test ends")
            var before = course.placementQuestion.nummer
            d.click("placementOption_1", page())
            answered += 1
            yield d.until("next question", function() { return course.placementDone || course.placementQuestion.nummer !== before })
        }
        yield d.until("result", function() { return d.exists("placementLevel", page()) })
        // Option 1 is right for each of the three questions (levels 2, 4, 6):
        // all are asked, and the highest one answered right is the level.
        d.expectEqual(answered, 3, "questions asked")
        d.expectEqual(d.find("placementLevel", page()).text, "Stufe 6", "level on screen")
        d.expectEqual(d.find("reviewList", page()).count, answered, "review entries")
        d.click("recommendedLessonButton", page())
        yield onPage("lessonPage")
        d.click("backButton", page())
        yield onPage("placementPage")
        d.click("backButton", page())
        yield onPage("startPage")
        d.expect(!d.exists("startPlacementButton"), "no invitation after the test")

        // Flash cards: two reviewed, then to the end.
        d.click("cardsButton")
        yield onPage("cardsPage")
        var reviewed = 0
        while (!course.cardsDone) {
            d.expect(reviewed < 10, "the review ends")
            if (d.exists("cardOption_0", page()))
                d.click("cardOption_0", page())
            else {
                yield* setText("cardNumberField", "32")
                d.click("cardCheckButton", page())
            }
            yield d.until("verdict on the card", function() { return d.exists("cardDays", page()) })
            d.expect(/wieder\.$/.test(d.find("cardDays", page()).text), "when the card comes again")
            d.click("nextCardButton", page())
            reviewed += 1
            yield 30
            if (reviewed === 2 && !course.cardsDone)
                d.expect(d.find("cardCounters", page()).text.indexOf("2 geschafft") >= 0, "counters after two cards")
        }
        d.expect(reviewed >= 2, "at least two cards")
        yield d.until("finished cards", function() { return d.exists("cardsDoneTitle", page()) })
        d.click("cardsBackButton", page())
        yield onPage("startPage")

        // Search finds a lesson by a word of its text and opens it.
        d.click("searchButton")
        yield onPage("searchPage")
        d.find("searchField", page()).text = "Rechnen"
        yield d.until("hits", function() { return d.exists("hit_0", page()) })
        d.click("hit_0", page())
        yield onPage("lessonPage")
        d.click("backButton", page())
        yield onPage("searchPage")
        d.click("backButton", page())
        yield onPage("startPage")

        // Today's lessons and cards in the history, a streak of one day.
        d.click("historyButton")
        yield onPage("historyPage")
        d.expectEqual(d.find("streakText", page()).text, "1 Tag in Folge gelernt", "the streak")
        d.expectEqual(d.find("historyList", page()).count, 1, "one day of learning")
        d.click("backButton", page())
        yield onPage("startPage")

        // Settings: the light theme, and back.
        d.click("settingsButton")
        yield onPage("settingsPage")
        d.click("theme_1", page())
        yield 20
        d.expect(course.settings.hell === true, "light theme stored")
        d.click("theme_0", page())
        yield 20
        d.click("backButton", page())
        yield onPage("startPage")
        yield 50
    }

    // The second start on the same home: what was typed and where the learner was.
    function* afterRestart() {
        yield d.until("interface", function() { return ui.item && page() })
        yield onPage("startPage")
        d.click("overviewButton")
        yield onPage("overviewPage")
        d.expectEqual(d.find("state_r-zwei").shown, "begonnen", "a begun lesson after a restart")
        d.expectEqual(d.find("state_r-eins").shown, "fertig", "a finished lesson after a restart")
        d.click("lesson_r-zwei")
        yield onPage("lessonPage")
        yield counterIs(2, 2)
        d.expectEqual(d.find("numberField", page()).text, "31", "the typed answer after a restart")
        yield* setText("numberField", "32")
        d.click("checkButton", page())
        yield verdictIs("Richtig!")
        yield* next()
        yield d.until("summary", function() { return d.exists("summaryTitle", page()) })
        d.expectEqual(d.find("summaryTitle", page()).text, "Lektion geschafft!", "finished once the skipped exercise is done")
        d.expectEqual(d.find("summaryText", page()).text, "2 von 2 beim ersten Versuch", "first tries across the restart")
        d.click("backToOverviewButton", page())
        yield onPage("overviewPage")
        d.expectEqual(d.find("state_r-zwei").shown, "fertig", "the lesson finished")
        d.click("backButton", page())
        yield onPage("startPage")

        d.click("playgroundButton")
        yield onPage("playgroundPage")
        d.expectEqual(d.find("playgroundEditor", page()).text, "print('mein Python')\n", "the language last used and its program")
        d.click("lang_rust", page())
        yield 20
        d.expect(d.find("playgroundEditor", page()).text.indexOf("mein Rust") >= 0, "the Rust program after a restart")
        d.click("backButton", page())
        yield onPage("startPage")
    }

    // A progress file written before drafts and passes were kept.
    function* olderProgress() {
        yield d.until("interface", function() { return ui.item && page() })
        yield onPage("startPage")
        d.expectEqual(d.find("progressText").text, "1 von 3 fertig", "finished lessons of the older file")
        d.expect(!d.exists("startPlacementButton"), "the older file's level")
        d.click("overviewButton")
        yield onPage("overviewPage")
        d.expectEqual(d.find("state_r-eins").shown, "fertig", "a finished lesson of the older file")
        d.expectEqual(d.find("state_r-zwei").shown, "bekannt", "a known lesson of the older file")
        d.click("lesson_r-eins")
        yield onPage("lessonPage")
        d.click("toExercisesButton", page())
        for (var i = 1; i < 6; ++i) {
            yield counterIs(i)
            d.click("skipButton", page())
        }
        yield counterIs(6)
        d.expect(d.find("codeEditor", page()).text.indexOf("// aus der alten Datei") >= 0, "the older file's code")
        d.click("backButton", page())
        yield onPage("overviewPage")
    }
}
