// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A rounded surface that stacks its children, each spanning its width.
// The stack is a positioner, not a layout: the children are often layouts
// themselves, and layouts nested in layouts do not reliably pick up heights
// that change with their width (wrapped text).
import QtQuick
import QtQuick.Layouts

Rectangle {
    id: panel

    default property alias content: inner.data
    property int padding: Theme.margin
    property alias spacing: inner.spacing
    property color accentColor: "transparent"

    Layout.fillWidth: true
    implicitHeight: inner.height + 2 * padding
    radius: Theme.radius
    color: Theme.surface
    border.width: 1
    border.color: accentColor === Qt.color("transparent") ? Theme.border : accentColor

    Column {
        id: inner
        x: panel.padding
        y: panel.padding
        width: panel.width - 2 * panel.padding
        spacing: Theme.gap - 4
        onChildrenChanged: {
            for (var i = 0; i < children.length; ++i)
                children[i].width = Qt.binding(function() { return inner.width })
        }
    }
}
