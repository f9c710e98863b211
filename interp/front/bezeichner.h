// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which characters make up a Rust name, in the source and in `{name}`.
#pragma once

inline bool istBezeichneranfang(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    // Letters beyond ASCII (`größe`): everything but punctuation, white
    // space, symbols and emoji, as a close stand-in for Unicode's XID_Start.
    if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA;
    if (c == 0xD7 || c == 0xF7) return false;
    static const struct {
        char32_t von, bis;
    } keine[] = {{0x2000, 0x2BFF}, {0x3000, 0x303F}, {0xD800, 0xF8FF}, {0xFE00, 0xFE0F},
                 {0xFF00, 0xFF20}, {0xFFF0, 0xFFFF}, {0x1F000, 0x1FAFF}};
    for (const auto& b : keine)
        if (c >= b.von && c <= b.bis) return false;
    return true;
}

inline bool istBezeichnerzeichen(char32_t c) { return istBezeichneranfang(c) || (c >= '0' && c <= '9'); }
