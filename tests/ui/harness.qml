// Loads the real interface and walks a learner through it.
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
            d.log("FAIL " + message)
            Qt.exit(1)
        }
    }

    Component.onCompleted: d.start(walk())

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
    function counterIs(n) {
        return d.until("exercise " + n, function() {
            return d.exists("exerciseCounter", page()) && d.find("exerciseCounter", page()).text === "Aufgabe " + n + " von 6"
        })
    }
    function idle() {
        return d.until("run to end", function() { return !course.running })
    }
    // Wrong first, then "Nochmal" and right, then on.
    function* wrongThenRight(answerWrong, answerRight) {
        yield* answerWrong()
        yield verdictIs("Leider falsch.")
        d.click("retryButton", page())
        yield d.until("retry", function() { return !d.exists("verdict", page()) })
        yield* answerRight()
        yield verdictIs("Richtig!")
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

        // Run the Rust example.
        d.click("runExampleButton", page())
        yield idle()
        yield d.until("example output", function() { return course.output.indexOf("Hallo 42") >= 0 })
        d.expect(d.find("runOutput", page()).text.indexOf("Hallo 42") >= 0, "the example's output on screen")

        d.click("toExercisesButton", page())
        yield counterIs(1)

        // 1: multiple choice.
        yield* wrongThenRight(function*() { d.click("option_0", page()); yield 10 },
                              function*() { d.click("option_1", page()); yield 10 })
        d.expectEqual(d.find("option_1", page()).mark, "right", "the chosen right option is marked")
        yield* next()
        yield counterIs(2)

        // 2: predict; wrong twice offers the solution.
        yield* setText("predictField", "6")
        d.click("checkButton", page())
        yield verdictIs("Leider falsch.")
        d.expect(!d.exists("showSolutionButton", page()), "no solution after the first wrong answer")
        d.click("retryButton", page())
        yield 20
        yield* setText("predictField", "4")
        d.click("checkButton", page())
        yield verdictIs("Leider falsch.")
        d.click("showSolutionButton", page())
        yield d.until("solution", function() { return d.exists("solution", page()) })
        d.click("retryButton", page())
        yield 20
        yield* setText("predictField", " 5\n")
        d.click("checkButton", page())
        yield verdictIs("Richtig!")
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

        // 3: gaps.
        yield* wrongThenRight(function*() { yield* setText("gap_0", "var"); yield* setText("gap_1", "x"); d.click("checkButton", page()) },
                              function*() { yield* setText("gap_0", " LET "); d.click("checkButton", page()) })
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
        yield* wrongThenRight(function*() { d.click("checkButton", page()); yield 10 },
                              function*() {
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
        yield* next()
        yield counterIs(5)

        // 5: number with a decimal comma.
        yield* wrongThenRight(function*() { yield* setText("numberField", "3"); d.click("checkButton", page()) },
                              function*() { yield* setText("numberField", "3,1416"); d.click("checkButton", page()) })
        d.expect(d.find("toleranceText", page()).text.indexOf("1 %") >= 0, "tolerance shown after checking")
        yield* next()
        yield counterIs(6)

        // 6: code, run by oxlet and compared with the expected output. What the
        // learner types is kept after a short pause.
        d.find("codeEditor", page()).editor.text = "fn main() {\n    // erst denken\n}\n"
        yield d.until("code kept after a pause", function() { return String(course.exercise.vorlage).indexOf("erst denken") >= 0 })
        yield* wrongThenRight(function*() {
            d.find("codeEditor", page()).editor.text = "fn main() {\n    println!(\"{}\", 8);\n}\n"
            d.click("checkButton", page())
            yield idle()
        }, function*() {
            d.find("codeEditor", page()).editor.text = "fn main() {\n    let x = 7;\n    println!(\"{}\", y);\n}\n"
            d.click("runButton", page())
            yield idle()
            d.expect(course.errorLine > 0, "a syntax error with its line")
            d.expect(d.find("codeEditor", page()).errorLine === course.errorLine, "error line marked in the editor")
            d.find("codeEditor", page()).editor.text = "fn main() {\n    let x = 7;\n    println!(\"{}\", x);\n}\n"
            d.click("checkButton", page())
            yield idle()
        })
        d.expect(d.find("runOutput", page()).text.trim() === "7", "the program's output")
        // The learner's code was kept.
        yield d.until("kept code", function() { return String(course.exercise.vorlage).indexOf("let x = 7;") >= 0 })
        yield* next()
        yield d.until("summary", function() { return d.exists("summaryTitle", page()) })
        d.expect(d.find("summaryText", page()).text.indexOf(" von ") > 0, "the summary counts")

        d.click("backToOverviewButton", page())
        yield onPage("overviewPage")
        d.expectEqual(d.find("state_r-eins").stand, "fertig", "state of the finished lesson")

        // A lesson without exercises is finished from its text.
        d.click("lesson_p-eins")
        yield onPage("lessonPage")
        d.expectEqual(d.find("toExercisesButton", page()).text, "Lektion abschließen", "finishing a lesson without exercises")
        d.click("toExercisesButton", page())
        yield d.until("summary", function() { return d.exists("summaryTitle", page()) })
        d.click("backButton", page())
        yield onPage("overviewPage")
        d.expectEqual(d.find("state_p-eins").stand, "fertig", "state of the lesson without exercises")
        d.click("backButton", page())
        yield onPage("startPage")
        d.expectEqual(d.find("progressText").text, "2 von 3 fertig", "progress after two lessons")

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
                d.expect(d.find("cardCounters", page()).text.indexOf("2 erledigt") >= 0, "counters after two cards")
        }
        d.expect(reviewed >= 2, "at least two cards")
        yield d.until("finished cards", function() { return d.exists("cardsDoneTitle", page()) })
        d.click("cardsBackButton", page())
        yield onPage("startPage")
        yield 50
    }
}
