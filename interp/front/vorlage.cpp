// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "front/vorlage.h"

#include "front/bezeichner.h"
#include "front/fehler.h"
#include "front/utf8.h"

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

class Leser {
public:
    Leser(const std::string& s, Vorlagenaufruf& a) : s_(s), a_(a) {
        a_.benutzt.assign(a_.positionelle + a_.benannte.size(), false);
    }

    Vorlage lesen() {
        Vorlage v;
        // Every placeholder pushes one more text, so `texte` always stays one longer than
        // `platzhalter`. For example, "a{}b" gives texte ["a", "b"] and one placeholder.
        v.texte.emplace_back();
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == '}') {
                // zeichen(1) is '\0' past the end, so a `}` in the last position is refused as a
                // single brace as well.
                if (zeichen(1) != '}')
                    fehlerBei(i_, "error: einzelne `}` in der Vorlage -- eine Klammer als Text schreibt man `}}`");
                v.texte.back() += '}';
                i_ += 2;
            } else if (c != '{') {
                v.texte.back() += c;
                ++i_;
            } else if (zeichen(1) == '{') {
                v.texte.back() += '{';
                i_ += 2;
            } else {
                v.platzhalter.push_back(platzhalterLesen());
                v.texte.emplace_back();
            }
        }
        return v;
    }

private:
    // Gives '\0' past the end, so lookahead near the end needs no bounds check of its own.
    char zeichen(size_t vor = 0) const { return i_ + vor < s_.size() ? s_[i_ + vor] : '\0'; }

    // Position of a byte of the template in the source; exact as long as no
    // escape stands before it.
    [[noreturn]] void fehlerBei(size_t versatz, std::string meldung) const {
        int32_t zeile = a_.zeile, spalte = a_.spalte;
        ortVon(versatz, zeile, spalte);
        fehler(zeile, spalte, std::move(meldung));
    }
    void ortVon(size_t versatz, int32_t& zeile, int32_t& spalte) const {
        // Counts bytes, not characters, so a multi-byte UTF-8 character moves the column by its
        // byte count. Newlines inside the template move to the next line, column 1.
        for (size_t k = 0; k < versatz && k < s_.size(); ++k) {
            if (s_[k] == '\n') {
                ++zeile;
                spalte = 1;
            } else {
                ++spalte;
            }
        }
    }

    // Named arguments count as positional ones too, after the unnamed.
    size_t explizite() const { return a_.positionelle + a_.benannte.size(); }

    size_t positionell(size_t nummer, size_t versatz) {
        // With two explicit arguments, `{2}` fails here with "es gibt aber 2 Werte". Only numbers
        // below the explicit count are marked in `benutzt`, so the index stays in range.
        if (nummer >= explizite())
            fehlerBei(versatz, "error: `{" + std::to_string(nummer) + "}` verweist auf Wert Nummer " +
                                   std::to_string(nummer) + ", es gibt aber " + anzahl(explizite()) +
                                   " (gezählt wird ab 0)");
        a_.benutzt[nummer] = true;
        return nummer;
    }
    static std::string anzahl(size_t n) { return n == 1 ? "nur einen Wert" : std::to_string(n) + " Werte"; }

    // Named arguments come first, numbered positionelle + k. Any other name becomes a captured
    // variable. Example: positionelle 1 and benannte ["w"], `{w}` gives 1, and the first `{x}`
    // gives 2. A name captured before is reused, so `{x} {x}` captures once. Captures are not
    // marked in `benutzt`, which covers explicit arguments only.
    size_t benannt(const std::string& name, size_t versatz) {
        for (size_t k = 0; k < a_.benannte.size(); ++k) {
            if (a_.benannte[k] == name) {
                a_.benutzt[a_.positionelle + k] = true;
                return a_.positionelle + k;
            }
        }
        const size_t basis = a_.positionelle + a_.benannte.size();
        for (size_t k = 0; k < a_.erfasst.size(); ++k)
            if (a_.erfasst[k].name == name) return basis + k;
        // The capture keeps its own position in the source: the template's start, moved forward to
        // the offset of the name.
        Erfassung e{name, a_.zeile, a_.spalte};
        ortVon(versatz, e.zeile, e.spalte);
        a_.erfasst.push_back(std::move(e));
        return basis + a_.erfasst.size() - 1;
    }

    // The next positional argument of `{}` or `.*`.
    size_t naechstes(size_t versatz) {
        // Only the first implicit use records its offset. Example: with one argument, "{} {}"
        // fails on the second `{}`, but the error points at the first.
        if (naechstes_ == 0) ersterPlatzhalter_ = versatz;
        if (naechstes_ >= explizite())
            fehlerBei(ersterPlatzhalter_, "error: in der Vorlage stehen mehr `{}` als Werte dahinter");
        a_.benutzt[naechstes_] = true;
        return naechstes_++;
    }

    // The code point at the position and the position after it.
    char32_t codepunkt(size_t& nach) const {
        // Looks ahead without moving i_; gives 0 at the end.
        nach = i_;
        return i_ < s_.size() ? utf8::lesen(s_, nach) : 0;
    }
    bool beiNamensanfang() const {
        size_t nach;
        return istBezeichneranfang(codepunkt(nach));
    }
    std::string name() {
        size_t anfang = i_;
        // Advances by whole code points while they are identifier characters.
        for (size_t nach; i_ < s_.size() && istBezeichnerzeichen(codepunkt(nach));) i_ = nach;
        return s_.substr(anfang, i_ - anfang);
    }
    // A number in a placeholder; Rust keeps widths and precisions in a u16.
    size_t zahl() {
        const size_t anfang = i_;
        size_t n = 0;
        while (istZiffer(zeichen())) {
            // Once n exceeds 65535 it stops growing, but the digits are still consumed, so the
            // multiplication cannot overflow on long digit runs. "99999999" stops at n = 99999 and
            // is refused.
            if (n <= 65535) n = n * 10 + size_t(zeichen() - '0');
            ++i_;
        }
        if (n > 65535)
            fehlerBei(anfang, "error: `" + s_.substr(anfang, i_ - anfang) +
                                  "` ist zu groß für einen Platzhalter -- Breite und Stellen gehen bis 65535");
        return n;
    }

    // A width or precision: a number, or `N$` / `name$` naming an argument.
    // False when none stands here.
    bool zaehlerLesen(int64_t& wert, int32_t& aus) {
        const size_t anfang = i_;
        if (istZiffer(zeichen())) {
            size_t n = zahl();
            if (zeichen() == '$') {
                ++i_;
                // `N$` marks argument N as used and goes through the same range check as `{N}`.
                aus = int32_t(positionell(n, anfang));
            } else {
                wert = int64_t(n);
            }
            return true;
        }
        if (beiNamensanfang()) {
            std::string n = name();
            if (zeichen() == '$') {
                ++i_;
                aus = int32_t(benannt(n, anfang));
                return true;
            }
            i_ = anfang;  // a format trait such as `x`
        }
        return false;
    }

    Platzhalter platzhalterLesen() {
        // The offset of `{`, where errors for implicit arguments are reported.
        const size_t auf = i_;
        ++i_;
        Platzhalter p;
        bool explizit = true;
        const size_t argumentStelle = i_;
        // Digits name a positional argument, and an identifier a named or captured one. Otherwise
        // the argument is implicit and is taken after the closing `}`.
        if (istZiffer(zeichen()))
            p.argument = positionell(zahl(), argumentStelle);
        else if (beiNamensanfang())
            p.argument = benannt(name(), argumentStelle);
        else
            explizit = false;
        bool stern = false;
        if (zeichen() == ':') {
            ++i_;
            stern = angabeLesen(p);
        }
        if (i_ >= s_.size())
            fehlerBei(i_, "error: die Vorlage endet mitten im Platzhalter -- es fehlt `}` (ein `{` als Text schreibt "
                          "man `{{`)");
        // Anything but `}` here is an error. Spaces are skipped first, so the message shows the
        // next character after them, read as a whole UTF-8 character.
        if (zeichen() != '}') {
            while (zeichen() == ' ') ++i_;
            if (i_ >= s_.size())
                fehlerBei(i_, "error: die Vorlage endet mitten im Platzhalter -- es fehlt `}` (ein `{` als Text "
                              "schreibt man `{{`)");
            size_t ende = i_;
            utf8::lesen(s_, ende);
            fehlerBei(i_, "error: im Platzhalter wird `}` erwartet, gefunden: `" + s_.substr(i_, ende - i_) +
                              "` (ein `{` als Text schreibt man `{{`)");
        }
        ++i_;
        // `{:.*}` takes the precision first, then the value.
        if (stern) p.genauigkeitAus = int32_t(naechstes(auf));
        if (!explizit) p.argument = naechstes(auf);
        return p;
    }

    // The part after `:`; true for a precision `.*`.
    bool angabeLesen(Platzhalter& p) {
        // Reads the parts in a fixed order: fill and alignment, sign, `#`, `0`, width, precision,
        // then the type.
        Formatangabe& f = p.angabe;
        auto istAusrichtung = [](char c) { return c == '<' || c == '^' || c == '>'; };
        auto ausrichtung = [](char c) {
            return c == '<' ? Ausrichtung::Links : c == '^' ? Ausrichtung::Mitte : Ausrichtung::Rechts;
        };
        if (i_ < s_.size()) {
            size_t nach = i_;
            const char32_t erstes = utf8::lesen(s_, nach);
            // A fill is any code point, possibly multi-byte, directly followed by an alignment
            // character. So `{:*^9}` centres with `*`, and `{:<<5}` left-aligns with `<` as the
            // fill.
            if (nach < s_.size() && istAusrichtung(s_[nach])) {
                f.fuellzeichen = erstes;
                f.ausrichtung = ausrichtung(s_[nach]);
                i_ = nach + 1;
            } else if (istAusrichtung(zeichen())) {
                f.ausrichtung = ausrichtung(zeichen());
                ++i_;
            }
        }
        if (zeichen() == '+') {
            f.plus = true;
            ++i_;
        } else if (zeichen() == '-') {
            // `-` is accepted and ignored.
            ++i_;
        }
        if (zeichen() == '#') {
            f.alternativ = true;
            ++i_;
        }
        // `0$` means a width taken from argument 0, not the zero flag.
        if (zeichen() == '0' && zeichen(1) != '$') {
            f.nullen = true;
            ++i_;
        }
        // The width is optional, so the result is not checked.
        zaehlerLesen(f.breite, p.breiteAus);
        bool stern = false;
        if (zeichen() == '.') {
            ++i_;
            if (zeichen() == '*') {
                stern = true;
                ++i_;
            } else if (!zaehlerLesen(f.genauigkeit, p.genauigkeitAus)) {
                fehlerBei(i_, "error: nach `.` steht im Platzhalter die Zahl der Stellen, etwa `{:.2}`");
            }
        }
        const size_t artStelle = i_;
        // The type is read as an identifier; it stays empty when none is written.
        const std::string art = beiNamensanfang() ? name() : std::string();
        if (zeichen() == '?') {
            ++i_;
            // `x?` and `X?` keep their letter in `debugHex`; any other prefix to `?` is refused.
            if (art == "x" || art == "X")
                f.debugHex = art[0];
            else if (!art.empty())
                fehlerBei(artStelle, "error: `" + art + "?` kennt Rust nicht -- Debug ist `{:?}`");
            f.art = Formatart::Debug;
            return stern;
        }
        static const struct {
            const char* name;
            Formatart art;
        } arten[] = {{"", Formatart::Anzeige},        {"x", Formatart::HexKlein}, {"X", Formatart::HexGross},
                     {"o", Formatart::Oktal},         {"b", Formatart::Binaer},   {"e", Formatart::ExpKlein},
                     {"E", Formatart::ExpGross}};
        for (const auto& a : arten) {
            if (art == a.name) {
                f.art = a.art;
                return stern;
            }
        }
        fehlerBei(artStelle, "error: die Formatart `" + art +
                                 "` kennt Rust nicht -- es gibt `?`, `x`, `X`, `o`, `b`, `e` und `E`");
    }

    // Held by reference, so the template and the call data must outlive the reader.
    const std::string& s_;
    Vorlagenaufruf& a_;
    size_t i_ = 0;
    size_t naechstes_ = 0;
    size_t ersterPlatzhalter_ = 0;  // rustc reports missing values at the first `{}`
};

}  // namespace

// Each call uses a fresh reader. `benutzt` is reset to all false, while `erfasst` is only appended
// to.
Vorlage vorlageLesen(const std::string& text, Vorlagenaufruf& aufruf) { return Leser(text, aufruf).lesen(); }
