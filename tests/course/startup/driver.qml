// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the Course through its QML interface and reports on standard error.
import QtQuick
Item {
    property int lessonSignals: 0
    Connections { target: course; function onLessonChanged() { lessonSignals++ } }
    Image { id: plot; source: "image://plot/0" }
    Component.onCompleted: {
        console.log("titel=" + course.courseTitle + " level=" + course.level + " einstufung=" + course.needsPlacement)
        var chapters = course.chapters()
        console.log("kapitel=" + chapters.length + " lektion=" + chapters[0].lektionen[0].titel)
        console.log("weiter=" + course.nextLesson().id)
        course.startLesson("l1")
        course.toExercises()
        console.log("art=" + course.exercise.art + " optionen=" + course.exercise.optionen.length)
        console.log("antwort=" + course.answerChoice(1) + " richtig=" + course.exercise.richtig)
        course.nextExercise()
        course.keepCode("int main() { return 0; }")
        console.log("vorlage=" + course.exercise.vorlage)
        console.log("pruefen=" + course.checkRun())
        course.nextExercise()
        console.log("fertig=" + course.exercise.fertig + " gelesen=" + course.stats.fertig + "/" + course.stats.gesamt)
        course.language = "en"
        console.log("sprache=" + course.language + " signale=" + (lessonSignals > 0))
        console.log("lauf=" + (typeof course.runCode) + " bild=" + (plot.status === Image.Ready))
        console.log("speichert=" + course.storage.writable + " fehler=" + course.storage.saveError
                    + " hinweis=" + course.storage.notice)
        Qt.quit()
    }
}
