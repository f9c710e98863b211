// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's interface: a stack of screens over the one `course` object.
import QtQuick
import QtQuick.Controls.Basic
import Quellbrett

Item {
    id: app
    objectName: "app"

    width: 480
    height: 854

    readonly property alias stack: stack

    // Starts a lesson afresh, without the answers of an earlier pass.
    function restartLesson(lessonId) { course.startLesson(String(lessonId)) }

    // Pushes a screen; the view destroys it when it is left.
    function push(component, properties) {
        var props = properties || {}
        props.nav = app
        var page = stack.push(component, props)
        page.backRequested.connect(goBack)
        return page
    }

    // Leaves the screen on top; the start screen stays.
    function goBack() {
        var page = stack.currentItem
        if (!page || stack.depth < 2 || stack.busy)
            return false
        page.leaving()
        stack.pop()
        return true
    }

    // Back to the start screen, leaving every screen on the way properly.
    function goHome() {
        while (stack.depth > 1) {
            stack.currentItem.leaving()
            stack.pop(StackView.Immediate)
        }
    }

    function openOverview() { return push(overviewPage) }
    function openPlacement() { return push(placementPage) }
    function openCards() { return push(cardsPage) }
    // example: optional {language, code} to open in the editor.
    function openPlayground(example) { return push(playgroundPage, example ? { example: example } : {}) }
    function openSettings() { return push(settingsPage) }
    function openSearch() { return push(searchPage) }
    function openHistory() { return push(historyPage) }

    // Opens a lesson. A lesson left half-way, also before a restart, is
    // resumed where it was; a finished pass starts afresh.
    function openLesson(lessonId) {
        var id = String(lessonId)
        var current = course.lesson
        var ex = course.exercise
        if (current.leer || String(current.id) !== id || (ex.fertig && !(ex.uebersprungen > 0)))
            course.resumeLesson(id)
        var top = stack.currentItem
        if (top && top.objectName === "lessonPage") {
            top.leaving()
            stack.pop(StackView.Immediate)
        }
        return push(lessonPage)
    }

    // Shows the current lesson as it stands.
    function showLesson() { return push(lessonPage) }

    // The learner's settings reach every screen through the theme.
    Binding { target: Theme; property: "light"; value: course.settings.hell === true }
    Binding { target: Theme; property: "scale"; value: Number(course.settings.schrift) || 1 }
    Component.onCompleted: Theme.touchScreen = Device.touchScreen

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    StorageBanner {
        id: storageBanner
        anchors { left: parent.left; right: parent.right; top: parent.top }
        storage: course.storage
    }

    StackView {
        id: stack
        objectName: "stack"
        anchors { left: parent.left; right: parent.right; top: storageBanner.bottom; bottom: parent.bottom }
        initialItem: StartPage { nav: app; showBack: false }
    }

    Shortcut {
        sequences: ["Esc", "Back", StandardKey.Back]
        onActivated: app.goBack()
    }

    Component { id: overviewPage; OverviewPage {} }
    Component { id: lessonPage; LessonPage {} }
    Component { id: placementPage; PlacementPage {} }
    Component { id: cardsPage; CardsPage {} }
    Component { id: playgroundPage; PlaygroundPage {} }
    Component { id: settingsPage; SettingsPage {} }
    Component { id: searchPage; SearchPage {} }
    Component { id: historyPage; HistoryPage {} }
}
