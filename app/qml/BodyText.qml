// Running text that wraps within its layout. Set markdown (with
// textFormat: Text.RichText) for course texts written in Markdown.
import QtQuick
import QtQuick.Layouts
import Quellbrett

Text {
    property string markdown

    Layout.fillWidth: true
    color: Theme.text
    font.pixelSize: Theme.body
    wrapMode: Text.Wrap
    lineHeight: 1.15
    linkColor: Theme.accent
    text: markdown.length > 0 ? Markdown.toHtml(markdown, font.pixelSize) : ""
    onLinkActivated: (link) => Qt.openUrlExternally(link)
}
