// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A screen: a header with the back action and a title over a scrolling column
// that keeps a readable width on wide windows.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

Item {
    id: page

    property string title
    property bool showBack: true
    // Emitted before the page is left through the back action.
    signal leaving()
    // Asks the window to go back one screen.
    signal backRequested()

    default property alias content: column.data
    property alias flickable: flick
    property alias headerExtra: extra.data
    // A view that scrolls by itself (a ListView) fills the page below the
    // header in place of the scrolling column.
    property alias fill: fillArea.data
    property bool fills: false

    // Height of the on-screen keyboard over this page, 0 when none is shown.
    readonly property real keyboardHeight: {
        var kb = Qt.inputMethod.keyboardRectangle
        if (!Qt.inputMethod.visible || kb.height <= 0)
            return 0
        var top = page.mapFromItem(null, 0, kb.y).y
        return Math.max(0, page.height - top)
    }
    onKeyboardHeightChanged: keepCursorVisible()

    // Scrolls so that the text cursor of the focused field stays between the
    // header and the on-screen keyboard.
    function keepCursorVisible() {
        var focused = page.Window.activeFocusItem
        if (!focused || fills || !page.visible)
            return
        for (var p = focused; p && p !== flick.contentItem; p = p.parent) {}
        if (!p)
            return
        var r = Qt.inputMethod.cursorRectangle
        if (r.height <= 0)
            return
        var top = flick.mapFromItem(null, r.x, r.y).y
        var bottom = top + r.height
        var visibleBottom = flick.height - Math.max(0, keyboardHeight - (page.height - flick.y - flick.height))
        var m = Theme.margin
        if (bottom + m > visibleBottom)
            flick.contentY = Math.min(flick.contentY + bottom + m - visibleBottom,
                                      Math.max(0, flick.contentHeight - flick.height))
        else if (top - m < 0)
            flick.contentY = Math.max(0, flick.contentY + top - m)
    }
    Connections {
        target: Qt.inputMethod
        function onCursorRectangleChanged() { page.keepCursorVisible() }
    }

    // Scrolls the page so that the item (a descendant of the column) is visible.
    function ensureVisible(item, margin) {
        if (!item)
            return
        var m = margin === undefined ? Theme.margin : margin
        var p = item.mapToItem(flick.contentItem, 0, 0)
        var top = p.y - m
        var bottom = p.y + item.height + m
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top)
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(Math.max(0, flick.contentHeight - flick.height),
                                      bottom - flick.height)
    }

    function scrollToTop() { flick.contentY = 0 }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: Theme.background
        z: 2

        RowLayout {
            id: headerRow
            // In line with the content column on wide windows.
            width: Math.min(parent.width - 4 - Theme.margin, Theme.maxWidth + Theme.touch)
            x: Math.max(4, (parent.width - width) / 2 - Theme.touch / 2 + 4)
            height: parent.height
            spacing: 4

            ToolButton {
                id: back
                objectName: "backButton"
                visible: page.showBack
                Layout.preferredWidth: Theme.touch
                Layout.preferredHeight: Theme.touch
                onClicked: page.backRequested()
                contentItem: Text {
                    text: "←"
                    color: Theme.text
                    font.pixelSize: 24
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: width / 2
                    color: back.pressed ? Theme.raised : "transparent"
                }
                Accessible.name: "Zurück"
            }

            Label {
                objectName: "pageTitle"
                Layout.fillWidth: true
                // Without a back arrow the title starts where the column does.
                Layout.leftMargin: page.showBack ? 0 : Math.max(Theme.margin - 4, column.x - headerRow.x)
                text: page.title
                textFormat: Text.PlainText
                color: Theme.text
                font.pixelSize: Theme.large
                font.bold: true
                elide: Text.ElideRight
            }

            Item {
                id: extra
                Layout.preferredWidth: childrenRect.width
                Layout.preferredHeight: childrenRect.height
            }
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.border
            opacity: flick.contentY > 2 ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }
    }

    Flickable {
        id: flick
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentWidth: width
        visible: !page.fills
        // Room to scroll the last field above an on-screen keyboard.
        contentHeight: column.height + 2 * Theme.margin + 24 + page.keyboardHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        // A positioner rather than a layout: the blocks below are layouts of
        // their own whose heights follow their widths (wrapped text), which a
        // layout nested in a layout does not always pick up.
        Column {
            id: column
            objectName: "pageColumn"
            x: (flick.width - width) / 2
            y: Theme.margin
            width: Math.min(flick.width - 2 * Theme.margin, Theme.maxWidth)
            spacing: Theme.gap
            // Every block spans the column.
            onChildrenChanged: {
                for (var i = 0; i < children.length; ++i)
                    children[i].width = Qt.binding(function() { return column.width })
            }
        }
    }

    Item {
        id: fillArea
        visible: page.fills
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        anchors.bottomMargin: page.keyboardHeight
    }
}
