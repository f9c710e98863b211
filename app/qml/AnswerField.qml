// A text field in the look of the app.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

TextField {
    id: field
    property bool monospace: false
    property color frame: Theme.border
    // After checking: "right" or "wrong" shows a sign and colours the frame.
    property string mark: ""

    implicitHeight: Theme.touch
    color: Theme.text
    placeholderTextColor: Theme.faint
    selectionColor: Qt.rgba(0.35, 0.66, 1.0, 0.35)
    selectedTextColor: Theme.text
    font.pixelSize: Theme.body
    font.family: monospace ? Theme.mono : font.family
    leftPadding: 12
    rightPadding: mark === "" ? 12 : 30
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    background: Rectangle {
        radius: 10
        color: Theme.codeBackground
        border.width: field.activeFocus || field.mark !== "" ? 2 : 1
        border.color: field.mark === "right" ? Theme.good : field.mark === "wrong" ? Theme.bad
                    : field.activeFocus ? Theme.accent : field.frame
        Text {
            visible: field.mark !== ""
            anchors.right: parent.right
            anchors.rightMargin: 9
            anchors.verticalCenter: parent.verticalCenter
            text: field.mark === "right" ? "✓" : "✗"
            color: field.mark === "right" ? Theme.good : Theme.bad
            font.pixelSize: 15
            font.bold: true
        }
    }
}
