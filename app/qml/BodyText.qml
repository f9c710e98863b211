// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Running text that wraps within its layout. Set markdown (with
// textFormat: Text.RichText) for course texts written in Markdown.
import QtQuick
import QtQuick.Layouts
import Quellbrett

Text {
    id: body
    property string markdown

    Layout.fillWidth: true
    color: Theme.text
    font.pixelSize: Theme.body
    wrapMode: Text.Wrap
    // Course texts are shown as they are unless they are Markdown.
    textFormat: Text.PlainText
    lineHeight: 1.15
    linkColor: Theme.accent
    text: markdown.length > 0 ? Markdown.toHtml(markdown, font.pixelSize, Theme.code) : ""
    // Only web links leave the app; a course text cannot open files or other schemes.
    onLinkActivated: (link) => {
        if (/^https?:\/\//i.test(link))
            Qt.openUrlExternally(link)
    }
}
