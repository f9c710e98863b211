// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Colours, sizes and small text helpers shared by every screen.
pragma Singleton
import QtQuick

QtObject {
    // Surfaces, darkest first; the background matches the plot images.
    readonly property color background: "#101014"
    readonly property color surface: "#1a1a21"
    readonly property color raised: "#24242d"
    readonly property color border: "#33333f"
    readonly property color codeBackground: "#0b0b0e"

    readonly property color text: "#ececf1"
    readonly property color dim: "#a7a7b3"
    readonly property color faint: "#6f6f7c"

    // The plot palette, reused for accents and states.
    readonly property color accent: "#5aa9ff"
    readonly property color orange: "#ffb14e"
    readonly property color good: "#7ee787"
    readonly property color bad: "#ff6b6b"
    readonly property color violet: "#c792ea"

    readonly property color accentSoft: Qt.rgba(0.35, 0.66, 1.0, 0.16)
    readonly property color goodSoft: Qt.rgba(0.49, 0.91, 0.53, 0.14)
    readonly property color badSoft: Qt.rgba(1.0, 0.42, 0.42, 0.14)
    readonly property color orangeSoft: Qt.rgba(1.0, 0.69, 0.31, 0.14)

    readonly property string mono: "DejaVu Sans Mono"

    readonly property int small: 13
    readonly property int body: 16
    readonly property int large: 19
    readonly property int title: 24
    readonly property int huge: 32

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
