// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Colours, sizes and small text helpers shared by every screen.
pragma Singleton
import QtQuick

QtObject {
    // Chosen in the settings; main.qml binds them to the learner's choice.
    property bool light: false
    property real scale: 1.0
    // Set at start from the device; shows the symbol row under code editors.
    property bool touchScreen: false

    // Every text colour below reads at 4.5:1 or more on background, surface
    // and raised, in both themes (WCAG AA).
    readonly property color background: light ? "#f5f5f7" : "#101014"
    readonly property color surface: light ? "#ffffff" : "#1a1a21"
    readonly property color raised: light ? "#e9e9ee" : "#24242d"
    readonly property color hover: light ? "#f0f0f4" : "#202029"
    readonly property color border: light ? "#cfcfd8" : "#33333f"

    readonly property color text: light ? "#17171c" : "#ececf1"
    readonly property color dim: light ? "#4b4b57" : "#a7a7b3"
    readonly property color faint: light ? "#5f5f6b" : "#8c8c99"

    // Code stays light on dark in both themes, as the highlighter's colours
    // and the plot images expect.
    readonly property color codeBackground: "#0b0b0e"
    readonly property color codeText: "#ececf1"
    readonly property color codeFaint: "#8c8c99"

    // The plot palette, reused for accents and states.
    readonly property color accent: light ? "#1d5fb8" : "#5aa9ff"
    readonly property color orange: light ? "#8f5000" : "#ffb14e"
    readonly property color good: light ? "#1b6e2e" : "#7ee787"
    readonly property color bad: light ? "#b3232b" : "#ff7b7b"
    readonly property color violet: light ? "#7237a0" : "#c792ea"

    readonly property color accentSoft: Qt.rgba(accent.r, accent.g, accent.b, 0.16)
    readonly property color goodSoft: Qt.rgba(good.r, good.g, good.b, 0.14)
    readonly property color badSoft: Qt.rgba(bad.r, bad.g, bad.b, 0.14)
    readonly property color orangeSoft: Qt.rgba(orange.r, orange.g, orange.b, 0.14)

    // Keys that run the program in the editor on screen.
    readonly property var runKeys: ["Ctrl+Return", "Ctrl+Enter", "F5"]

    readonly property string mono: "DejaVu Sans Mono"

    readonly property int small: Math.round(13 * scale)
    readonly property int body: Math.round(16 * scale)
    readonly property int large: Math.round(19 * scale)
    readonly property int title: Math.round(24 * scale)
    readonly property int huge: Math.round(32 * scale)
    // Program text: editors, output, input and code in lesson texts. Wide
    // lines scroll sideways in an editor rather than shrink.
    readonly property int code: Math.round(14 * scale)
    readonly property int codeSmall: Math.round(12 * scale)

    readonly property int gap: 12
    readonly property int margin: 16
    readonly property int radius: 12
    readonly property int touch: 48
    readonly property int maxWidth: 760

    // Display name of a runner language key.
    function languageName(key) {
        switch (key) {
        case "c": return "C"
        case "cpp": return "C++"
        case "rust": return "Rust"
        case "python": return "Python"
        default: return key ? String(key) : "C"
        }
    }

    // Display name of a text language code.
    function textLanguageName(code) {
        switch (code) {
        case "de": return "Deutsch"
        case "en": return "English"
        case "fr": return "Français"
        case "es": return "Español"
        case "it": return "Italiano"
        case "nl": return "Nederlands"
        case "pl": return "Polski"
        default: return String(code)
        }
    }

    // German number text with a decimal comma.
    function number(value, decimals) {
        var v = Number(value)
        if (!isFinite(v))
            return "–"
        var s = decimals === undefined ? String(Math.round(v * 1e6) / 1e6) : v.toFixed(decimals)
        return s.replace(".", ",")
    }

    // A number typed by the learner: accepts a decimal comma; NaN when it is none.
    function parseNumber(text) {
        var t = String(text).trim().replace(/\s/g, "").replace(",", ".")
        if (t === "" || !/^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(t))
            return NaN
        return Number(t)
    }

    // Language of a code snippet that comes without one (placement
    // questions, flash cards), told by its most typical marks.
    function guessLanguage(code) {
        var c = String(code)
        if (/\bfn\s+\w+\s*\(|\blet\s+(mut\s+)?\w+|println!|\bVec</.test(c)) return "rust"
        if (/^\s*(def |import |from \w+ import)|\bprint\(|:\s*$/m.test(c) && !/[;{}]\s*$/m.test(c)) return "python"
        if (/std::|\bcout\b|#include\s*<(iostream|vector|string)>|\bclass\s+\w+/.test(c)) return "cpp"
        return "c"
    }

    function isText(value) {
        return value !== undefined && value !== null && String(value).length > 0
    }
}
