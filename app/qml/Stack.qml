// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Stacks its children top to bottom, each spanning its width. Used instead of
// a ColumnLayout for blocks that hold layouts of their own: a layout nested in
// a layout does not reliably pick up heights that follow the width.
import QtQuick
import QtQuick.Layouts

Column {
    id: stack
    Layout.fillWidth: true
    spacing: Theme.gap
    onChildrenChanged: {
        for (var i = 0; i < children.length; ++i)
            children[i].width = Qt.binding(function() { return stack.width })
    }
}
