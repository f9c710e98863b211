// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Asks in place before something is thrown away: a question, a button that
// does it and one that keeps things as they are.
import QtQuick
import QtQuick.Layouts

Panel {
    id: bar
    property string question
    property string confirmText: "Ja"
    property string cancelText: "Abbrechen"
    signal confirmed()
    signal cancelled()

    accentColor: Qt.rgba(1.0, 0.69, 0.31, 0.6)
    color: Theme.orangeSoft

    BodyText {
        text: bar.question
    }
    Flow {
        spacing: 8
        AppButton {
            objectName: "confirmButton"
            tint: Theme.orange
            text: bar.confirmText
            onClicked: bar.confirmed()
        }
        AppButton {
            objectName: "cancelButton"
            kind: "secondary"
            tint: Theme.dim
            text: bar.cancelText
            onClicked: bar.cancelled()
        }
    }
}
