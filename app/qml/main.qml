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

    // What the learner typed but has not checked yet, per exercise
    // ("lesson/number"), and the free programs per language: kept while the
    // app runs, so that going back loses nothing.
    property var drafts: ({})
    property var programs: ({})

    // Starts a lesson afresh, without the answers of an earlier pass.
    function restartLesson(lessonId) {
        var prefix = String(lessonId) + "/"
        for (var key in drafts)
            if (key.indexOf(prefix) === 0)
                delete drafts[key]
        course.startLesson(String(lessonId))
    }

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
    function openPlayground() { return push(playgroundPage) }
    function openSettings() { return push(settingsPage) }
    function openSearch() { return push(searchPage) }
    function openHistory() { return push(historyPage) }

    // Opens a lesson. A lesson left half-way is resumed where it was; a
    // finished pass or another lesson starts afresh.
    function openLesson(lessonId) {
        var id = String(lessonId)
        var current = course.lesson
        var ex = course.exercise
        if (current.leer || String(current.id) !== id || ex.fertig)
            restartLesson(id)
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

    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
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
