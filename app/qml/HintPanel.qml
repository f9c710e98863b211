// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise's hint ("tipp"): a nudge that stops short of the solution.
import QtQuick

Panel {
    property alias text: hintText.markdown
    accentColor: Qt.rgba(1.0, 0.69, 0.31, 0.5)

    Text {
        text: "Tipp"
        color: Theme.orange
        font.pixelSize: Theme.small
        font.bold: true
        font.capitalization: Font.AllUppercase
    }
    BodyText {
        id: hintText
        objectName: "hintText"
        textFormat: Text.RichText
    }
}
