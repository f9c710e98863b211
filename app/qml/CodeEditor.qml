// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Program text with line numbers and syntax colouring; editable unless
// readOnly. It grows with its text, so the page scrolls it vertically; long
// lines scroll sideways. errorLine (1-based) marks a line in red. A tap
// anywhere in it places the cursor; on touch screens a row of symbols sits
// under the text while it has the focus.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quellbrett

Rectangle {
    id: box

    property alias text: edit.text
    // Code to show: like text, without the trailing line breaks.
    property string source
    onSourceChanged: setText(source.replace(/\n+$/, ""))
    property alias editor: edit
    property string language
    property bool readOnly: false
    property int errorLine: 0
    property int minLines: readOnly ? 1 : 8
    property bool lineNumbers: true
    // Emitted when the learner changes the text (not when it is set from outside).
    signal edited()

    readonly property real lineHeight: edit.lineCount > 0 ? edit.contentHeight / edit.lineCount : 18
    readonly property Item errorMarker: marker

    readonly property int indentStep: 4
    readonly property bool symbolsShown: !readOnly && edit.activeFocus && (Theme.touchScreen || Qt.inputMethod.visible)

    Layout.fillWidth: true
    implicitHeight: Math.max(edit.contentHeight, minLines * lineHeight) + 2 * 10 + (symbolsShown ? symbols.height : 0)
    radius: 10
    color: Theme.codeBackground
    border.width: 1
    border.color: edit.activeFocus ? Theme.accent : Theme.border

    // Replaces the text without counting it as the learner's edit.
    function setText(value) {
        quiet = true
        edit.text = value
        quiet = false
    }
    property bool quiet: false

    function lineStartOf(line) {
        return highlighter.lineStart(edit.text, line)
    }

    // Spaces of indentation before the cursor when nothing else precedes it
    // on its line; -1 otherwise.
    function indentBeforeCursor() {
        var before = edit.text.substring(0, edit.cursorPosition)
        var line = before.substring(before.lastIndexOf("\n") + 1)
        return /^ *$/.test(line) ? line.length : -1
    }

    // Puts the cursor where the learner tapped, also below the last line.
    TapHandler {
        enabled: !box.readOnly
        onTapped: (point) => {
            var p = edit.mapFromItem(box, point.position.x, point.position.y)
            edit.forceActiveFocus()
            edit.cursorPosition = edit.positionAt(Math.max(0, p.x), Math.max(0, p.y))
            Qt.inputMethod.show()
        }
    }

    SymbolRow {
        id: symbols
        objectName: "symbolRow"
        visible: box.symbolsShown
        z: 1
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
        target: edit
        onTab: function() { edit.indent() }
    }

    CodeHighlighter {
        id: highlighter
        document: edit.textDocument
        language: box.language
    }

    // Line numbers.
    Rectangle {
        id: gutter
        x: 1; y: 1
        visible: box.lineNumbers
        width: box.lineNumbers ? numbers.width + 12 : 0
        height: parent.height - 2 - (box.symbolsShown ? symbols.height : 0)
        radius: 10
        color: "#15151b"
        Rectangle { anchors.right: parent.right; width: 10; height: parent.height; color: parent.color }

        Column {
            id: numbers
            x: 6
            y: 9
            Repeater {
                model: Math.max(edit.lineCount, 1)
                Text {
                    required property int index
                    height: box.lineHeight
                    width: Math.max(digits.width, Theme.codeSmall + 2)
                    text: index + 1
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    color: index + 1 === box.errorLine ? "#ff7b7b" : Theme.codeFaint
                    font.family: Theme.mono
                    font.pixelSize: Theme.codeSmall
                    font.bold: index + 1 === box.errorLine
                }
            }
        }
        TextMetrics { id: digits; font.family: Theme.mono; font.pixelSize: Theme.codeSmall; text: String(Math.max(edit.lineCount, 1)) }
    }

    Flickable {
        id: flick
        anchors { left: gutter.right; right: parent.right; top: parent.top }
        anchors.bottom: box.symbolsShown ? symbols.top : parent.bottom
        anchors.margins: 1
        clip: true
        contentWidth: Math.max(width, edit.contentWidth + 24)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded; height: 6 }

        function ensureCursorVisible(rect) {
            if (rect.x < contentX)
                contentX = Math.max(0, rect.x - 8)
            else if (rect.x + 8 > contentX + width)
                contentX = rect.x + 8 - width
        }

        Rectangle {
            id: marker
            visible: box.errorLine > 0 && box.lineStartOf(box.errorLine) >= 0
            x: 0
            width: flick.contentWidth
            height: box.lineHeight
            y: {
                edit.contentHeight
                var p = box.lineStartOf(box.errorLine)
                return p < 0 ? 0 : edit.positionToRectangle(p).y + edit.y
            }
            color: Theme.badSoft
            border.width: 1
            border.color: Qt.rgba(1, 0.42, 0.42, 0.5)
        }

        TextEdit {
            id: edit
            x: 8
            y: 9
            width: Math.max(flick.width - 16, contentWidth)
            readOnly: box.readOnly
            selectByMouse: !box.readOnly
            persistentSelection: false
            wrapMode: TextEdit.NoWrap
            textFormat: TextEdit.PlainText
            color: Theme.codeText
            selectionColor: Qt.rgba(0.35, 0.66, 1.0, 0.35)
            selectedTextColor: Theme.codeText
            font.family: Theme.mono
            font.pixelSize: Theme.code
            tabStopDistance: 4 * fm.averageCharacterWidth
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhPreferLatin
            activeFocusOnPress: !box.readOnly
            onCursorRectangleChanged: if (activeFocus) flick.ensureCursorVisible(cursorRectangle)
            onTextChanged: if (!box.quiet && !box.readOnly) box.edited()

            FontMetrics { id: fm; font: edit.font }

            // Tab indents to the next step; Return keeps the indentation and
            // adds a level after an opening brace or a colon; a "}" typed on an
            // empty line goes one level back; Backspace in the indentation
            // removes a whole level. Ctrl+Enter never breaks the line: the page runs the program.
            function indent() {
                var column = edit.cursorPosition - (edit.text.lastIndexOf("\n", edit.cursorPosition - 1) + 1)
                edit.insert(edit.cursorPosition, " ".repeat(box.indentStep - column % box.indentStep))
            }
            Keys.onTabPressed: (event) => {
                indent()
                event.accepted = true
            }
            Keys.onPressed: (event) => {
                if (event.text === "}" && box.indentBeforeCursor() > 0 && edit.selectedText.length === 0) {
                    var n = box.indentBeforeCursor()
                    var cut = n % box.indentStep || box.indentStep
                    edit.remove(edit.cursorPosition - cut, edit.cursorPosition)
                    edit.insert(edit.cursorPosition, "}")
                    event.accepted = true
                } else if (event.key === Qt.Key_Backspace && event.modifiers === Qt.NoModifier
                           && edit.selectedText.length === 0 && box.indentBeforeCursor() > 0) {
                    var m = box.indentBeforeCursor()
                    edit.remove(edit.cursorPosition - (m % box.indentStep || box.indentStep), edit.cursorPosition)
                    event.accepted = true
                }
            }
            Keys.onReturnPressed: (event) => newLine(event)
            Keys.onEnterPressed: (event) => newLine(event)
            function newLine(event) {
                if (event.modifiers & Qt.ControlModifier) {
                    event.accepted = true  // a Shortcut of the page runs the program
                    return
                }
                var before = edit.text.substring(0, edit.cursorPosition)
                var lineStart = before.lastIndexOf("\n") + 1
                var line = before.substring(lineStart)
                var indent = line.match(/^[ \t]*/)[0]
                var trimmed = line.replace(/\s+$/, "")
                if (trimmed.endsWith("{") || (box.language === "python" && trimmed.endsWith(":")))
                    indent += "    "
                edit.insert(edit.cursorPosition, "\n" + indent)
                event.accepted = true
            }
        }
    }
}
