// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What happened to the progress file, above every screen: a failed save with
// "Nochmal", or a one-time notice (a damaged file kept aside, a session that
// does not save). Hidden while there is nothing to say.
import QtQuick
import QtQuick.Layouts

Rectangle {
    id: banner
    objectName: "storageBanner"

    // The course's ProgressStore.
    property var storage: null
    readonly property bool failed: !!storage && storage.saveError.length > 0
    readonly property bool noticed: !!storage && storage.notice.length > 0

    visible: failed || noticed
    implicitHeight: visible ? column.implicitHeight + 2 * Theme.gap : 0
    color: failed ? Theme.badSoft : Theme.orangeSoft
    border.width: 1
    border.color: failed ? Theme.bad : Theme.orange

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap / 2

        Text {
            objectName: "storageTitle"
            Layout.fillWidth: true
            text: banner.failed ? "Fortschritt nicht gespeichert" : "Hinweis zu deinem Fortschritt"
            color: banner.failed ? Theme.bad : Theme.orange
            font.pixelSize: Theme.body
            font.bold: true
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "storageText"
            Layout.fillWidth: true
            text: banner.failed ? banner.storage.saveError + ". Die App versucht es bei der nächsten Änderung wieder."
                                : (banner.noticed ? banner.storage.notice : "")
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: Theme.small + 1
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gap
            AppButton {
                objectName: "storageDismiss"
                visible: !banner.failed
                kind: "quiet"
                tint: Theme.orange
                text: "Verstanden"
                onClicked: banner.storage.dismissNotice()
            }
            AppButton {
                objectName: "storageRetry"
                visible: banner.failed
                kind: "secondary"
                tint: Theme.bad
                text: "Nochmal"
                onClicked: banner.storage.retry()
            }
        }
    }
}
