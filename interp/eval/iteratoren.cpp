// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/iteratoren.h"

#include "front/utf8.h"

namespace {

// UTF-8 continuation bytes have the bit pattern 10xxxxxx.
bool folgebyte(char b) { return (static_cast<unsigned char>(b) & 0xC0) == 0x80; }

// The characters (as chars) or the bytes (as u8) of a text, from both ends.
// The borrow check keeps the text unchanged while it is walked; should it
// shrink all the same, the walk ends instead of reading past it.
class TextLauf : public Lauf {
public:
    TextLauf(Wert text, Textteil teil) : text_(std::move(text)), teil_(teil), hinten_(text_.text().size()) {}

    bool naechstes(Wert& aus) override {
        const std::string& s = text_.text();
        // vorne_ and hinten_ are byte offsets into the text; the walk is over once they meet.
        if (vorne_ >= hinten_ || hinten_ > s.size()) return false;
        if (teil_ == Textteil::Bytes) {
            aus = ganzzahl(static_cast<unsigned char>(s[vorne_++]));
            return true;
        }
        size_t i = vorne_;
        // utf8::lesen moves i past one character, so [vorne_, i) holds its bytes.
        utf8::lesen(s, i);
        aus = zeichen(s, vorne_, i);
        vorne_ = i;
        return true;
    }
    bool letztes(Wert& aus) override {
        const std::string& s = text_.text();
        if (vorne_ >= hinten_ || hinten_ > s.size()) return false;
        if (teil_ == Textteil::Bytes) {
            aus = ganzzahl(static_cast<unsigned char>(s[--hinten_]));
            return true;
        }
        // Backs up over continuation bytes to the lead byte without passing vorne_. For a two-byte
        // character ending at hinten_ 5, anfang starts at 4, steps to 3 and yields bytes [3, 5).
        size_t anfang = hinten_ - 1;
        while (anfang > vorne_ && folgebyte(s[anfang])) --anfang;
        aus = zeichen(s, anfang, hinten_);
        hinten_ = anfang;
        return true;
    }
    // A member-wise copy keeps both positions, so the copy continues from where this walk stands.
    std::unique_ptr<Lauf> kopie() const override { return std::make_unique<TextLauf>(*this); }

private:
    static Wert zeichen(const std::string& s, size_t von, size_t bis) { return zeichenwert(s.substr(von, bis - von)); }

    Wert text_;  // keeps the text alive while it is walked
    Textteil teil_;
    size_t vorne_ = 0;
    size_t hinten_;
};

class ElementLauf : public Lauf {
public:
    // hinten_ is fixed at construction, so later-appended elements are not walked; the size check
    // stops the walk if the Vec shrank.
    explicit ElementLauf(Wert vec) : vec_(std::move(vec)), hinten_(vec_.elemente().size()) {}

    bool naechstes(Wert& aus) override {
        if (vorne_ >= hinten_ || hinten_ > vec_.elemente().size()) return false;
        aus = vec_.elemente().lesen(vorne_++);
        return true;
    }
    bool letztes(Wert& aus) override {
        if (vorne_ >= hinten_ || hinten_ > vec_.elemente().size()) return false;
        aus = vec_.elemente().lesen(--hinten_);
        return true;
    }
    std::unique_ptr<Lauf> kopie() const override { return std::make_unique<ElementLauf>(*this); }

private:
    Wert vec_;
    size_t vorne_ = 0;
    size_t hinten_;
};

class BereichLauf : public Lauf {
public:
    // Half-open, so anfang ≥ ende gives an empty range.
    BereichLauf(int64_t anfang, int64_t ende) : vorne_(anfang), hinten_(ende) {}

    bool naechstes(Wert& aus) override {
        if (vorne_ >= hinten_) return false;
        aus = ganzzahl(vorne_++);
        return true;
    }
    bool letztes(Wert& aus) override {
        if (vorne_ >= hinten_) return false;
        // Pre-decrement yields ende - 1 first: 0..3 from the back gives 2, 1, 0.
        aus = ganzzahl(--hinten_);
        return true;
    }
    std::unique_ptr<Lauf> kopie() const override { return std::make_unique<BereichLauf>(*this); }

private:
    int64_t vorne_, hinten_;
};

class Rueckwaerts : public Lauf {
public:
    explicit Rueckwaerts(std::unique_ptr<Lauf> innen) : innen_(std::move(innen)) {}

    // Swapping the two ends reverses the walk, so `rev` of `rev` restores the original order.
    bool naechstes(Wert& aus) override { return innen_->letztes(aus); }
    bool letztes(Wert& aus) override { return innen_->naechstes(aus); }
    // The inner Lauf is copied too, so the copy and this adapter advance independently.
    std::unique_ptr<Lauf> kopie() const override { return std::make_unique<Rueckwaerts>(innen_->kopie()); }

private:
    std::unique_ptr<Lauf> innen_;
};

}  // namespace

// Deletes the raw Lauf that iterator() took out of its unique_ptr; the virtual destructor runs the
// right class's cleanup.
void laufLoeschen(Lauf* lauf) { delete lauf; }

Wert iterator(std::unique_ptr<Lauf> lauf) {
    Wert w;
    Inhalt* i = new Inhalt;
    // The new Inhalt starts with one reference, held by w, and from here on owns the Lauf through
    // a raw pointer.
    i->refs = 1;
    i->lauf = lauf.release();
    w.inhalt = i;
    w.art = Wertart::Iterator;
    return w;
}

std::unique_ptr<Lauf> textLauf(Wert text, Textteil teil) { return std::make_unique<TextLauf>(std::move(text), teil); }
std::unique_ptr<Lauf> elementLauf(Wert vec) { return std::make_unique<ElementLauf>(std::move(vec)); }
std::unique_ptr<Lauf> bereichLauf(int64_t anfang, int64_t ende) {
    return std::make_unique<BereichLauf>(anfang, ende);
}
std::unique_ptr<Lauf> rueckwaerts(std::unique_ptr<Lauf> innen) {
    return std::make_unique<Rueckwaerts>(std::move(innen));
}

Lauf* laufVon(Wert& w) {
    // A Vec in w is replaced by an Iterator over it. elementLauf receives its copy of w before the
    // assignment overwrites w.
    if (w.art == Wertart::Vec) w = iterator(elementLauf(w));
    // The returned pointer stays owned by w's Inhalt and is valid only while w holds that Inhalt.
    return w.art == Wertart::Iterator ? w.inhalt->lauf : nullptr;
}
