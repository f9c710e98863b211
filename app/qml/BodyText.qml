// Running text that wraps within its layout.
import QtQuick
import QtQuick.Layouts

Text {
    Layout.fillWidth: true
    color: Theme.text
    font.pixelSize: Theme.body
    wrapMode: Text.Wrap
    lineHeight: 1.15
    linkColor: Theme.accent
    onLinkActivated: (link) => Qt.openUrlExternally(link)
}
