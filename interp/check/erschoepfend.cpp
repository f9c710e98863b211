// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Exhaustiveness of `match` and of `let` patterns, as rustc decides it: the
// usefulness algorithm over the arms' patterns (without those with a
// guard), with integer and char ranges split at their bounds. The values no
// arm matches are named as rustc names them (`Farbe::Blau`, `None`,
// `i32::MIN..=0_i32`, `(true, _)`, `&_`), at most three and a count.
#include <functional>

#include "check/pruefer.h"
#include "check/typfehler.h"
#include "front/utf8.h"

namespace {

using Zahl = __int128;

// `Joker` matches every value. `Kon` is a constructor with a pattern for each of its fields.
// `Bereich` is an inclusive interval. `Oder` holds the alternatives. A default-constructed
// `Muster` is a `Joker`, so padding rows with default values fills them with wildcards.
struct Muster {
    enum class Art : uint8_t { Joker, Kon, Bereich, Oder } art = Art::Joker;
    int kon = 0;                // Kon: the constructor's index in its type
    Zahl von = 0, bis = 0;      // Bereich, both ends included
    std::vector<Muster> teile;  // Kon: its fields; Oder: the alternatives
};

using Zeile = std::vector<Muster>;
using Zeuge = std::vector<std::string>;  // one witness: a text per column

// What a column's type offers to match on.
struct Konstruktor {
    // In a witness, a tuple constructor has an empty name, so it prints as `(a, b)`.
    std::string name;  // as a witness shows it: `Farbe::Rot`, `Some`, `true`
    enum class Form : uint8_t { Einheit, Tupel, Struktur } form = Form::Einheit;
    // Field types in field order; a `Kon`'s `teile` line up with them by index.
    std::vector<TypId> felder;
    // Filled only for structs; enum struct variants leave it empty and print as `{ .. }`.
    std::vector<std::string> feldnamen;  // a struct's: its witness names them
};

// `Verweis` and `Tupel` have exactly one constructor. `Varianten` lists all of them. `Ganz` and
// `Zeichen` are split into ranges. `Sonst` has no constructors, so only a wildcard covers it.
enum class Sorte : uint8_t { Verweis, Tupel, Varianten, Ganz, Zeichen, Sonst };

// `kleinster` and `groesster` bound the domain of an integer or char column. `zahl` names the
// integer type when witnesses are printed.
struct Spalte {
    Sorte sorte = Sorte::Sonst;
    std::vector<Konstruktor> kons;  // Varianten (bool: true, false); Tupel and Verweis: one
    Zahl kleinster = 0, groesster = 0;
    Zahlart zahl = Zahlart::Keine;
};

// The highest Unicode scalar value, so a char column spans 0 to 0x10FFFF.
constexpr Zahl kZeichenEnde = 0x10FFFF;
// Enough values not covered to name three and count the rest; a program
// built to have more is not followed further.
constexpr size_t kHoechstensZeugen = 1000;

// Lists the values that a set of pattern rows misses, with one column per type. Each column is
// either split by constructor or cut into integer ranges, and the method recurses on the remaining
// columns.
class Abdeckung {
public:
    // `typAus` turns field type expressions into fully resolved type ids.
    Abdeckung(const Typtabelle& t, std::function<TypId(const Typausdruck&)> typAus) : t_(t), typAus_(std::move(typAus)) {}

    // Describes what one type offers to match on. The order of the constructors matters: `true` is
    // index 0 and `false` is index 1, and `None` is 0 while `Some` is 1. Patterns are converted to
    // these same indices.
    Spalte spalte(TypId id) const {
        const Typ& typ = t_[id];
        Spalte s;
        switch (typ.art) {
        case Typart::Verweis:
            // A reference is a single one-field constructor `&`, so patterns are matched through
            // it.
            s.sorte = Sorte::Verweis;
            s.kons.push_back(Konstruktor{"&", Konstruktor::Form::Tupel, {typ.argumente[0]}});
            return s;
        case Typart::Tupel:
            s.sorte = Sorte::Tupel;
            s.kons.push_back(Konstruktor{"", Konstruktor::Form::Tupel, typ.argumente});
            return s;
        // A struct is a single constructor, tuple-like or named depending on its declaration,
        // whose fields become the sub-columns.
        case Typart::Struktur: {
            s.sorte = Sorte::Tupel;
            Konstruktor k{typ.struktur->name,
                          typ.struktur->tupelform ? Konstruktor::Form::Tupel : Konstruktor::Form::Struktur, {}};
            for (const Feld& f : typ.struktur->felder) {
                k.felder.push_back(typAus_(f.typ));
                k.feldnamen.push_back(f.name);
            }
            s.kons.push_back(std::move(k));
            return s;
        }
        case Typart::Einheit:
            s.sorte = Sorte::Tupel;
            s.kons.push_back(Konstruktor{"", Konstruktor::Form::Tupel, {}});
            return s;
        case Typart::Bool:
            s.sorte = Sorte::Varianten;
            s.kons = {Konstruktor{"true", Konstruktor::Form::Einheit, {}},
                      Konstruktor{"false", Konstruktor::Form::Einheit, {}}};
            return s;
        case Typart::Option:
            s.sorte = Sorte::Varianten;
            s.kons = {Konstruktor{"None", Konstruktor::Form::Einheit, {}},
                      Konstruktor{"Some", Konstruktor::Form::Tupel, {typ.argumente[0]}}};
            return s;
        case Typart::Result:
            s.sorte = Sorte::Varianten;
            s.kons = {Konstruktor{"Ok", Konstruktor::Form::Tupel, {typ.argumente[0]}},
                      Konstruktor{"Err", Konstruktor::Form::Tupel, {typ.argumente[1]}}};
            return s;
        // Each variant becomes one constructor named `Enum::Variant`. Its fields come from tuple
        // types or named fields, whichever the variant has.
        case Typart::Aufzaehlung:
            s.sorte = Sorte::Varianten;
            for (const Variante& v : typ.aufzaehlung->varianten) {
                Konstruktor k{typ.aufzaehlung->name + "::" + v.name, Konstruktor::Form::Einheit, {}};
                if (v.form == Variante::Form::Tupel) k.form = Konstruktor::Form::Tupel;
                if (v.form == Variante::Form::Struktur) k.form = Konstruktor::Form::Struktur;
                for (const Typausdruck& f : v.typen) k.felder.push_back(typAus_(f));
                for (const Feld& f : v.felder) k.felder.push_back(typAus_(f.typ));
                s.kons.push_back(std::move(k));
            }
            return s;
        case Typart::Ganzzahl:
            s.sorte = Sorte::Ganz;
            s.zahl = typ.zahl;
            s.kleinster = kleinsterWert(typ.zahl);
            // For an unsigned 64-bit type, the maximum is built in the 128-bit `Zahl` as
            // `~uint64_t(0)`, which is 18446744073709551615. Other integer types take
            // `groessterWert`.
            s.groesster = istGanzart(typ.zahl) && !breiteVon(typ.zahl).vorzeichen && breiteVon(typ.zahl).bits == 64
                              ? Zahl(~uint64_t(0))
                              : Zahl(groessterWert(typ.zahl));
            return s;
        case Typart::Char:
            s.sorte = Sorte::Zeichen;
            // The surrogate gap inside this span is removed later, in `bereiche`.
            s.groesster = kZeichenEnde;
            return s;
        // Any other type (strings, floats and so on) is `Sonst` with no constructors.
        default: return s;
        }
    }

    // Every witness that no row matches; empty when the rows cover all.
    std::vector<Zeuge> fehlend(const std::vector<Zeile>& zeilen, const std::vector<TypId>& typen) {
        // With no columns left, a value is missing exactly when no row remains: the result is one
        // empty witness if there are no rows, and nothing if at least one row matches.
        if (typen.empty()) return zeilen.empty() ? std::vector<Zeuge>{Zeuge{}} : std::vector<Zeuge>{};
        // Alternatives in the first column become rows of their own.
        std::vector<Zeile> flach;
        // An `Oder` in the first column becomes one row per alternative before that column is
        // examined.
        for (const Zeile& z : zeilen) aufspalten(z, flach);
        const Spalte s = spalte(typen[0]);
        const std::vector<TypId> rest(typen.begin() + 1, typen.end());
        std::vector<Zeuge> ergebnis;
        // Integer and char columns are handled by splitting them into ranges in `bereiche`.
        if (s.sorte == Sorte::Ganz || s.sorte == Sorte::Zeichen) return bereiche(flach, s, rest);
        // `da[i]` marks that some row names constructor `i` in this column.
        std::vector<bool> da(s.kons.size(), false);
        for (const Zeile& z : flach)
            if (z[0].art == Muster::Art::Kon) da[size_t(z[0].kon)] = true;
        // A `Sonst` column starts with `alle` false. With no constructors the loop would otherwise
        // leave it vacuously true.
        bool alle = s.sorte != Sorte::Sonst, keiner = true;
        for (bool d : da) {
            alle = alle && d;
            keiner = keiner && !d;
        }
        // A tuple or reference has one constructor that wildcard rows also stand for, so the
        // column is always specialized. Without this, `(_, _)` would never look inside its fields
        // to produce witnesses like `(true, _)`.
        if (s.sorte == Sorte::Tupel || s.sorte == Sorte::Verweis) alle = true;
        // Some constructor is never named, so only the wildcard rows, minus their first column,
        // can cover the rest. Take a `bool` match with only a `true` arm: `da` is [true, false],
        // there are no wildcard rows, the recursion yields one empty witness, and the result is
        // `false`.
        if (!alle) {
            std::vector<Zeile> vorgabe;
            for (const Zeile& z : flach)
                if (z[0].art == Muster::Art::Joker) vorgabe.emplace_back(z.begin() + 1, z.end());
            for (const Zeuge& w : fehlend(vorgabe, rest)) {
                // The witness head is `_` when no constructor appears at all or the type has none.
                // Otherwise each missing constructor is shown with `_` in every field.
                if (keiner || s.sorte == Sorte::Sonst) {
                    ergebnis.push_back(vorn("_", w));
                    continue;
                }
                for (size_t i = 0; i < s.kons.size(); ++i)
                    if (!da[i]) ergebnis.push_back(vorn(zeigen(s.kons[i], std::vector<std::string>(s.kons[i].felder.size(), "_")), w));
            }
            return ergebnis;
        }
        // Every constructor appears, so each one is specialized. Rows naming it contribute its
        // field patterns, wildcard rows contribute `n` jokers, and the remaining columns follow.
        for (size_t i = 0; i < s.kons.size(); ++i) {
            const Konstruktor& k = s.kons[i];
            const size_t n = k.felder.size();
            std::vector<Zeile> spezial;
            for (const Zeile& z : flach) {
                if (z[0].art == Muster::Art::Kon && size_t(z[0].kon) != i) continue;
                Zeile neu = z[0].art == Muster::Art::Kon ? z[0].teile : Zeile(n);
                // Pads a constructor's field list with jokers, for example a tuple pattern with
                // fewer parts than its type has fields.
                neu.resize(n);
                neu.insert(neu.end(), z.begin() + 1, z.end());
                spezial.push_back(std::move(neu));
            }
            std::vector<TypId> typen2 = k.felder;
            typen2.insert(typen2.end(), rest.begin(), rest.end());
            // The limit is checked before each constructor, so the result may run past
            // `kHoechstensZeugen` by one constructor's witnesses.
            if (ergebnis.size() > kHoechstensZeugen) break;
            for (const Zeuge& w : fehlend(spezial, typen2)) {
                // The first `n` texts of a witness are the constructor's fields. They are folded
                // into one text such as `Some(_)` and put in front of the remaining columns.
                Zeuge z(w.begin() + ptrdiff_t(n), w.end());
                z.insert(z.begin(), zeigen(k, std::vector<std::string>(w.begin(), w.begin() + ptrdiff_t(n))));
                ergebnis.push_back(std::move(z));
            }
        }
        return ergebnis;
    }

    // A nonzero minimum prints as `i32::MIN`, and the maximum as `u8::MAX`. Other values get a
    // type suffix, so 5 in a `u8` column is `5_u8`, and an unsigned zero is `0_u8` rather than
    // `::MIN`.
    std::string zahlText(const Spalte& s, Zahl z) const {
        if (s.sorte == Sorte::Zeichen) return zeichenText(z);
        const std::string typ = zahlartName(s.zahl);
        if (z == s.kleinster && s.kleinster != 0) return typ + "::MIN";
        if (z == s.groesster) return typ + "::MAX";
        std::string ziffern;
        // Digits are produced from the absolute value, least significant first, so they are
        // inserted at the front.
        Zahl b = z < 0 ? -z : z;
        do {
            ziffern.insert(ziffern.begin(), char('0' + int(b % 10)));
            b /= 10;
        } while (b > 0);
        return (z < 0 ? "-" : "") + ziffern + "_" + typ;
    }

private:
    // Prepends the head text to a witness of the remaining columns.
    static Zeuge vorn(std::string kopf, const Zeuge& w) {
        Zeuge z;
        z.push_back(std::move(kopf));
        z.insert(z.end(), w.begin(), w.end());
        return z;
    }

    // Prints a constructor with its field texts. A reference prints as `&x`. A unit-like
    // constructor prints just its name.
    static std::string zeigen(const Konstruktor& k, const std::vector<std::string>& felder) {
        if (k.name == "&") return "&" + felder[0];
        if (k.form == Konstruktor::Form::Einheit) return k.name;
        // Named struct fields: each field that is not `_` is written as `name: text, `. Any `_`
        // field leads to `.. }`. A struct with no fields also ends in `.. }`, because nothing was
        // appended after `k.name + " { "`.
        if (k.form == Konstruktor::Form::Struktur && !k.feldnamen.empty()) {
            // `Punkt { x: 0_i32, .. }`: the fields that matter, the rest elided.
            std::string s = k.name + " { ";
            bool ausgelassen = false;
            for (size_t i = 0; i < felder.size(); ++i) {
                if (felder[i] == "_") {
                    ausgelassen = true;
                    continue;
                }
                s += k.feldnamen[i] + ": " + felder[i] + ", ";
            }
            return s + (ausgelassen ? ".. }" : s.size() > k.name.size() + 3 ? std::string("}") : ".. }");
        }
        if (k.form == Konstruktor::Form::Struktur) return k.name + " { .. }";
        std::string s = k.name + "(";
        for (size_t i = 0; i < felder.size(); ++i) s += (i ? ", " : "") + felder[i];
        // A nameless one-element tuple gets the trailing comma Rust needs, as in `(true,)`. An
        // empty one prints `()`.
        return s + (k.name.empty() && felder.size() == 1 ? ",)" : ")");
    }

    static std::string zeichenText(Zahl z) {
        const uint32_t c = uint32_t(z);
        std::string s = "'";
        if (c == 0) s += "\\0";
        else if (c == '\'') s += "\\'";
        else if (c == '\\') s += "\\\\";
        else if (c == '\n') s += "\\n";
        else if (c == '\t') s += "\\t";
        else if (c == '\r') s += "\\r";
        else if (c >= 0x20 && c < 0x7F) s += char(c);
        else {
            static const char* hex = "0123456789abcdef";
            std::string h;
            for (uint32_t x = c; x > 0; x >>= 4) h.insert(h.begin(), hex[x & 15]);
            s += "\\u{" + h + "}";
        }
        return s + "'";
    }

    // Recursive, so nested alternatives such as `(a | b) | c` become three rows, each with its
    // other columns copied unchanged.
    void aufspalten(const Zeile& z, std::vector<Zeile>& aus) const {
        if (z[0].art != Muster::Art::Oder) {
            aus.push_back(z);
            return;
        }
        for (const Muster& a : z[0].teile) {
            Zeile neu = z;
            neu[0] = a;
            aufspalten(neu, aus);
        }
    }

    // The integer or char column: its domain split at every bound a row's
    // range has, each piece covered by a row or not.
    std::vector<Zeuge> bereiche(const std::vector<Zeile>& zeilen, const Spalte& s, const std::vector<TypId>& rest) {
        // Every range in a row adds its start and end + 1 as cut points. After sorting and
        // removing duplicates, each piece lies either wholly inside or wholly outside every row's
        // range. Take a `u8` column with arms `0..=9` and `20..=255`: the cut points are {0, 10,
        // 20, 256}, giving the pieces [0,9], [10,19] and [20,255].
        std::vector<std::pair<Zahl, Zahl>> stuecke;
        std::vector<Zahl> grenzen{s.kleinster, s.groesster + 1};
        // For chars, the surrogate block D800–DFFF becomes its own piece, which is then skipped,
        // since no char has those values.
        if (s.sorte == Sorte::Zeichen) grenzen.insert(grenzen.end(), {Zahl(0xD800), Zahl(0xE000)});
        for (const Zeile& z : zeilen)
            if (z[0].art == Muster::Art::Bereich) grenzen.insert(grenzen.end(), {z[0].von, z[0].bis + 1});
        std::sort(grenzen.begin(), grenzen.end());
        grenzen.erase(std::unique(grenzen.begin(), grenzen.end()), grenzen.end());
        for (size_t i = 0; i + 1 < grenzen.size(); ++i) {
            const Zahl a = grenzen[i], b = grenzen[i + 1] - 1;
            // A row's bound outside the type's domain cuts off a piece that is dropped here. For
            // example, `-5..=3` in a `u8` column leaves the piece starting at -5 out.
            if (a < s.kleinster || b > s.groesster) continue;
            if (s.sorte == Sorte::Zeichen && a >= 0xD800 && b < 0xE000) continue;
            stuecke.emplace_back(a, b);
        }
        // A wildcard covers every piece. A range covers a piece only if it contains all of it,
        // which is decided exactly because of how the pieces were cut.
        auto deckt = [](const Muster& m, const std::pair<Zahl, Zahl>& st) {
            return m.art == Muster::Art::Joker || (m.von <= st.first && st.second <= m.bis);
        };
        std::vector<bool> gedeckt(stuecke.size(), false);
        bool alle = true, keiner = true;
        for (size_t i = 0; i < stuecke.size(); ++i) {
            for (const Zeile& z : zeilen)
                if (z[0].art == Muster::Art::Bereich && deckt(z[0], stuecke[i])) gedeckt[i] = true;
            alle = alle && gedeckt[i];
            keiner = keiner && !gedeckt[i];
        }
        std::vector<Zeuge> ergebnis;
        // If some piece is covered by no range row, only the wildcard rows can cover the rest. If
        // they leave nothing missing, the column is complete. In the `u8` example, [10,19] is
        // uncovered, and with no wildcard arm the witness is `10_u8..=19_u8`.
        if (!alle) {
            std::vector<Zeile> vorgabe;
            for (const Zeile& z : zeilen)
                if (z[0].art == Muster::Art::Joker) vorgabe.emplace_back(z.begin() + 1, z.end());
            const std::vector<Zeuge> w = fehlend(vorgabe, rest);
            if (w.empty()) return ergebnis;
            // The uncovered pieces, neighbours joined.
            std::vector<std::pair<Zahl, Zahl>> luecken;
            for (size_t i = 0; i < stuecke.size(); ++i) {
                if (gedeckt[i]) continue;
                // Uncovered pieces that touch are joined, so one gap is named once rather than as
                // several pieces.
                if (!luecken.empty() && luecken.back().second + 1 == stuecke[i].first)
                    luecken.back().second = stuecke[i].second;
                else
                    luecken.push_back(stuecke[i]);
            }
            for (const Zeuge& r : w) {
                // When no piece is covered by any range, the witness head is just `_`.
                if (keiner) {
                    ergebnis.push_back(vorn("_", r));
                    continue;
                }
                for (const auto& l : luecken) ergebnis.push_back(vorn(bereichText(s, l), r));
            }
            return ergebnis;
        }
        // Every piece is covered, so each piece is specialized. The rows covering it, wildcards
        // included, are checked on the remaining columns.
        for (const auto& st : stuecke) {
            std::vector<Zeile> spezial;
            for (const Zeile& z : zeilen)
                if (deckt(z[0], st)) spezial.emplace_back(z.begin() + 1, z.end());
            for (const Zeuge& r : fehlend(spezial, rest)) ergebnis.push_back(vorn(bereichText(s, st), r));
        }
        return ergebnis;
    }

    // A one-value piece prints as that value. Otherwise the range prints as `a..=b`, except where
    // it runs to the end of `usize`/`isize`, in which case it prints open, such as `5_usize..`.
    std::string bereichText(const Spalte& s, const std::pair<Zahl, Zahl>& b) const {
        if (b.first == b.second) return zahlText(s, b.first);
        // A range to the end of `usize`/`isize` stays open: their size
        // depends on the machine.
        if (b.second == s.groesster && (s.zahl == Zahlart::Usize || s.zahl == Zahlart::Isize))
            return zahlText(s, b.first) + "..";
        return zahlText(s, b.first) + "..=" + zahlText(s, b.second);
    }

    const Typtabelle& t_;
    std::function<TypId(const Typausdruck&)> typAus_;
};

}  // namespace

// Runs over the `match` and `let` patterns collected during the type check, with every type
// resolved through `tief`.
void Pruefer::erschoepfungenPruefen() {
    Abdeckung abdeckung(tabelle_, [this](const Typausdruck& t) { return tief(typAus(t)); });
    // A literal's or a constant's number, from its pattern node.
    std::function<bool(const Knoten&, Zahl&)> zahlVon = [&](const Knoten& k, Zahl& z) {
        switch (k.art) {
        case Knotenart::Ganzzahl: z = k.zahl; return true;
        case Knotenart::Zeichenkette:
            if (k.literaltyp != "char") return false;
            {
                size_t i = 0;
                // A char literal's value is the first code point of its UTF-8 text; empty text
                // gives 0.
                z = k.text.empty() ? 0 : Zahl(utf8::lesen(k.text, i));
            }
            return true;
        case Knotenart::Einstellig:
            if (k.op != Operator::Minus || !zahlVon(*k.kinder[0], z)) return false;
            z = -z;
            return true;
        case Knotenart::Name: {
            Zahlkonstante c;
            if (!zahlkonstanteSuchen(k.text, c) || !istGanzart(c.art)) return false;
            z = c.ganz;
            // `u64`/`usize` constants are read back through `uint64_t`, so a stored value with the
            // high bit set counts as 2^63 or more rather than negative.
            if (c.art == Zahlart::U64 || c.art == Zahlart::Usize) z = Zahl(uint64_t(c.ganz));
            return true;
        }
        default: return false;
        }
    };
    // Converts a pattern node into a `Muster` for a given type, recursing into sub-patterns with
    // each field's type.
    std::function<Muster(const Knoten&, TypId)> umsetzen = [&](const Knoten& m, TypId typ) -> Muster {
        Muster r;
        typ = tief(typ);
        const Typ& t = tabelle_[typ];
        // A wildcard becomes a `Joker`.
        if (m.wildcard) return r;
        // An alternative `a | b` becomes an `Oder` of both sides.
        if (m.art == Knotenart::Zweistellig && m.op == Operator::Alternative) {
            r.art = Muster::Art::Oder;
            r.teile = {umsetzen(*m.kinder[0], typ), umsetzen(*m.kinder[1], typ)};
            return r;
        }
        Variantenfund fund;
        const bool variante = m.art == Knotenart::Variantenmuster && varianteFinden(m.text, fund);
        // Struct patterns: with named fields, each part goes to the field whose name equals its
        // `zusatz`; otherwise parts go by position. Fields not mentioned stay `Joker`.
        if (m.art == Knotenart::Variantenmuster && t.art == Typart::Struktur && (m.mitFeldern || t.struktur->tupelform)) {
            r.art = Muster::Art::Kon;
            const Spalte s = abdeckung.spalte(typ);
            r.teile.resize(s.kons[0].felder.size());
            for (size_t i = 0; i < m.kinder.size(); ++i) {
                const Knoten& teil = *m.kinder[i];
                for (size_t j = 0; j < s.kons[0].feldnamen.size(); ++j)
                    if (m.mitFeldern ? s.kons[0].feldnamen[j] == teil.zusatz : j == i)
                        r.teile[j] = umsetzen(teil, s.kons[0].felder[j]);
            }
            return r;
        }
        // A plain binding matches everything unless it has a child pattern, which is converted
        // instead. A variant pattern naming no known variant is also a catch-all.
        if (m.art == Knotenart::Bindung || (m.art == Knotenart::Variantenmuster && !variante))
            return m.kinder.empty() || m.art != Knotenart::Bindung ? r : umsetzen(*m.kinder[0], typ);
        // Through a reference, the pattern becomes the one-field `&` constructor. An `Ausleihe`
        // pattern is unwrapped; any other pattern is matched against the referent directly.
        if (t.art == Typart::Verweis) {
            r.art = Muster::Art::Kon;
            r.teile.push_back(umsetzen(m.art == Knotenart::Ausleihe ? *m.kinder[0] : m, t.argumente[0]));
            return r;
        }
        const Spalte s = abdeckung.spalte(typ);
        switch (m.art) {
        case Knotenart::Tupelmuster:
            r.art = Muster::Art::Kon;
            for (size_t i = 0; i < m.kinder.size() && i < t.argumente.size(); ++i)
                r.teile.push_back(umsetzen(*m.kinder[i], t.argumente[i]));
            return r;
        case Knotenart::Wahrheitswert:
            r.art = Muster::Art::Kon;
            // The indices follow `spalte`'s order, where `true` is 0 and `false` is 1.
            r.kon = m.wahr ? 0 : 1;
            return r;
        case Knotenart::Variantenmuster: {
            size_t i = 0;
            // An enum variant is looked up as `Enum::Variant`; `Some`, `None`, `Ok` and `Err` are
            // looked up by their bare names. A name not among the column's constructors becomes a
            // `Joker`.
            const std::string name = fund.variante ? fund.aufzaehlung->name + "::" + fund.name : fund.name;
            while (i < s.kons.size() && s.kons[i].name != name) ++i;
            if (i == s.kons.size()) return r;
            r.art = Muster::Art::Kon;
            r.kon = int(i);
            const Konstruktor& k = s.kons[i];
            r.teile.resize(k.felder.size());
            if (m.mitFeldern) {
                // Named variant fields are placed by their position among the variant's declared
                // fields. Any field not mentioned stays `Joker`.
                for (const KnotenZeiger& teil : m.kinder)
                    for (size_t j = 0; j < fund.variante->felder.size(); ++j)
                        if (fund.variante->felder[j].name == teil->zusatz) r.teile[j] = umsetzen(*teil, k.felder[j]);
            } else {
                for (size_t j = 0; j < m.kinder.size() && j < k.felder.size(); ++j)
                    r.teile[j] = umsetzen(*m.kinder[j], k.felder[j]);
            }
            return r;
        }
        case Knotenart::Bereich: {
            Zahl a, b;
            // If the column is not numeric, or either bound cannot be read as a number, the code
            // falls through to the empty range below.
            if ((s.sorte != Sorte::Ganz && s.sorte != Sorte::Zeichen) || !zahlVon(*m.kinder[0], a) ||
                !zahlVon(*m.kinder[1], b))
                break;
            r.art = Muster::Art::Bereich;
            r.von = a;
            // An exclusive range ends one before its bound, so `0..10` becomes [0,9].
            r.bis = m.einschliesslich ? b : b - 1;
            return r;
        }
        default: {
            Zahl z;
            if ((s.sorte == Sorte::Ganz || s.sorte == Sorte::Zeichen) && zahlVon(m, z)) {
                r.art = Muster::Art::Bereich;
                r.von = r.bis = z;
                return r;
            }
            break;
        }
        }
        // Strings and floats: a value that is never all of its type.
        r.art = Muster::Art::Bereich;
        // `von` greater than `bis` is an empty range. In a `Sonst` column only wildcard rows
        // count, so `match s { "a" => .. }` is missing `_`.
        r.von = 1;
        r.bis = 0;
        return r;
    };
    for (const Erschoepfung& e : erschoepfungen_) {
        const TypId typ = tief(e.typ);
        // Types still unresolved or already in error are skipped, so nothing is reported on top of
        // an earlier type error.
        if (tabelle_[typ].art == Typart::Fehler || tabelle_[typ].art == Typart::Variable) continue;
        std::vector<Zeile> zeilen;
        // Each arm becomes a one-column row.
        for (const Knoten* m : e.muster) zeilen.push_back(Zeile{umsetzen(*m, typ)});
        const std::vector<Zeuge> fehlt = abdeckung.fehlend(zeilen, {typ});
        if (fehlt.empty()) continue;
        std::string liste;
        // Up to three witnesses are shown. Two give "`a` und `b`". Five give "`a`, `b`, `c` und 2
        // weitere".
        for (size_t i = 0; i < fehlt.size() && i < 3; ++i) {
            if (i > 0) liste += i + 1 == fehlt.size() ? " und " : ", ";
            liste += "`" + fehlt[i][0] + "`";
        }
        if (fehlt.size() > 3) liste += " und " + std::to_string(fehlt.size() - 3) + " weitere";
        // `fuerLet` selects E0005 for a `let` pattern that does not cover every value; otherwise a
        // `match` gets E0004.
        if (e.fuerLet)
            typfehler::melden(*e.wo, "E0005",
                              "das Muster von `let` passt nicht auf jeden Wert: " + liste +
                                  " nicht abgedeckt -- nimm `if let` oder `let ... else`");
        typfehler::melden(*e.wo, "E0004",
                          "`match` deckt nicht alle Fälle ab: " + liste +
                              " nicht abgedeckt -- in Rust muss jeder mögliche Wert getroffen sein, notfalls mit `_`");
    }
}
