// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Keys 1–4 and A–D pick one of up to four options while `active`.
import QtQuick

Item {
    id: keys
    visible: false  // takes no room in a page's column
    property int count: 0
    property bool active: true
    signal picked(int index)

    Repeater {
        model: Math.min(keys.count, 4)
        Item {
            required property int index
            Shortcut {
                sequences: [String(index + 1), String.fromCharCode(65 + index)]
                enabled: keys.active
                onActivated: keys.picked(index)
            }
        }
    }
}
