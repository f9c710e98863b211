// A rounded surface that stacks its children in a column.
import QtQuick
import QtQuick.Layouts

Rectangle {
    id: panel

    default property alias content: inner.data
    property int padding: Theme.margin
    property alias spacing: inner.spacing
    property color accentColor: "transparent"

    Layout.fillWidth: true
    implicitHeight: inner.implicitHeight + 2 * padding
    radius: Theme.radius
    color: Theme.surface
    border.width: 1
    border.color: accentColor === Qt.color("transparent") ? Theme.border : accentColor

    ColumnLayout {
        id: inner
        x: panel.padding
        y: panel.padding
        width: panel.width - 2 * panel.padding
        spacing: Theme.gap - 4
    }
}
