// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "front/parser.h"

#include <cctype>
#include <cstring>
#include <utility>

#include "front/fehler.h"

namespace {

// The name a `for` with a pattern gives the element it takes apart; no
// program can write it.
const char* const kForElement = "(Element)";

// Read by istZuweisung up to the terminating nullptr. A compound operator maps to its arithmetic
// operator in zuweisungLesen by dropping the trailing `=`.
const char* const kZuweisung[] = {"=", "+=", "-=", "*=", "/=", "%=", nullptr};

// ASCII only. It decides whether `Name {` starts a struct literal and whether `let Name` is a
// pattern.
bool istGrossbuchstabe(char c) { return c >= 'A' && c <= 'Z'; }

// The operator a symbol stands for; `!` is the only one-sided one of its own.
Operator operatorVon(const std::string& s) {
    // A linear search by exact text. Anything not listed maps to Keiner: zuweisungLesen passes ""
    // for a plain `=` and gets Keiner, while `+=` gives "+" and so Plus.
    static const struct {
        const char* text;
        Operator op;
    } tabelle[] = {{"+", Operator::Plus},          {"-", Operator::Minus},         {"*", Operator::Mal},
                   {"/", Operator::Durch},         {"%", Operator::Rest},          {"==", Operator::Gleich},
                   {"!=", Operator::Ungleich},     {"<", Operator::Kleiner},       {"<=", Operator::KleinerGleich},
                   {">", Operator::Groesser},      {">=", Operator::GroesserGleich}, {"&&", Operator::Und},
                   {"||", Operator::Oder},         {"!", Operator::Nicht}};
    for (const auto& e : tabelle)
        if (s == e.text) return e.op;
    return Operator::Keiner;
}

// Source text on one line, every run of white space one blank, as rustc
// quotes an expression.
std::string leerraumFalten(const std::string& text) {
    // A blank is added only before the next non-space character, and only once something has been
    // written. For "a  +\n b " this yields "a + b", with leading and trailing white space gone.
    std::string r;
    bool leer = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            leer = true;
            continue;
        }
        if (leer && !r.empty()) r += ' ';
        leer = false;
        r += c;
    }
    return r;
}

}  // namespace

// The first token is read at construction, so akt_ always holds the current token. A lexical error
// in it escapes from the constructor.
Parser::Parser(Lexer& lexer) : lexer_(lexer), akt_(lexer.naechstes()) {}

// ---- token operations -------------------------------------------------------

void Parser::weiter() {
    // At the end of the file weiter stays put, so every loop that tests for Dateiende ends.
    // vorigesEnde_ keeps the end of the last consumed token, which dbg! and assert! use to cut
    // their source text.
    if (akt_.art == TokenArt::Dateiende) return;
    vorigesEnde_ = akt_.ende;
    akt_ = lexer_.naechstes();
}

// Brackets and operator symbols are compared the same way, by text alone.
bool Parser::istSymbol(const char* s) const {
    return (akt_.art == TokenArt::Klammer || akt_.art == TokenArt::Symbol) && akt_.text == s;
}

// Keywords such as `fn`, `let`, `in`, `true` and `_` are Name tokens, so this is how every keyword
// is tested.
bool Parser::istWort(const char* s) const {
    return akt_.art == TokenArt::Name && akt_.text == s;
}

bool Parser::nimm(const char* s) {
    if (!istSymbol(s)) return false;
    weiter();
    return true;
}

void Parser::erwarte(const char* s) {
    if (nimm(s)) return;
    fehlerHier(std::string("error: hier fehlt `") + s + "`, gefunden: `" + tokenText() + "`");
}

// The text is moved out of akt_ before weiter replaces the token.
std::string Parser::erwarteName() {
    if (akt_.art != TokenArt::Name) fehlerHier("error: hier wird ein Name erwartet");
    std::string name = std::move(akt_.text);
    weiter();
    return name;
}

// Every syntax error is placed at the current token, that is, at the first token that did not fit.
void Parser::fehlerHier(std::string meldung) const {
    fehler(akt_.zeile, akt_.spalte, std::move(meldung));
}

// The end token has no text of its own to quote, so messages name it as `Dateiende`.
std::string Parser::tokenText() const {
    return akt_.art == TokenArt::Dateiende ? std::string("Dateiende") : akt_.text;
}

// Each read function that recurses raises the depth here. Past hoechsteTiefe the parse stops with
// an error, which bounds the recursion for deeply nested input.
void Parser::tiefer() {
    if (++tiefe_ > hoechsteTiefe)
        fehlerHier("error: zu tief verschachtelt -- höchstens " + std::to_string(hoechsteTiefe) +
                   " Ebenen");
}

// ---- top level and items ----------------------------------------------------

void Parser::programmLesen(Programm& programm) {
    // Remembered so that a `const` met inside a function body can still be added to the program.
    programm_ = &programm;
    try {
        while (akt_.art != TokenArt::Dateiende) {
            // The `derive` names of successive attributes gather in ableitungen_ until the next
            // item takes them.
            if (istSymbol("#")) {
                attributLesen();
                continue;
            }
            // The attributes read so far belong to this item.
            const std::vector<std::string> ableitungen = std::move(ableitungen_);
            ableitungen_.clear();
            // Items are stored by name, so a later item with the same name replaces the earlier
            // one.
            if (istWort("fn")) {
                Funktion f = funktionLesen();
                std::string name = f.name;
                programm.funktionen[name] = std::move(f);
            } else if (istWort("struct")) {
                Struktur s = strukturLesen();
                s.ableitungen = ableitungen;
                std::string name = s.name;
                programm.strukturen[name] = std::move(s);
            } else if (istWort("enum")) {
                Aufzaehlung a = aufzaehlungLesen();
                a.ableitungen = ableitungen;
                std::string name = a.name;
                programm.aufzaehlungen[name] = std::move(a);
            } else if (istWort("use")) {
                weiter();
                importLesen(std::string(), programm.importe);
                erwarte(";");
            } else if (istWort("mod")) {
                while (!istSymbol(";") && akt_.art != TokenArt::Dateiende) weiter();
                erwarte(";");
            } else if (istWort("impl")) {
                implLesen(programm);
            } else if (istWort("const")) {
                konstanteLesen(programm);
            } else {
                fehlerHier("error: hier wird `fn` oder `struct` erwartet, gefunden: `" + akt_.text +
                           "`");
            }
        }
    } catch (const Fehler&) {
        lexer_.restPruefen();
        throw;
    }
}

// Builds the path in `praefix` as "a::b::" and recurses into `{..}` groups with the same prefix.
// For `use std::io::{self, Write};` this records "std::io" and "std::io::Write".
void Parser::importLesen(const std::string& praefix, std::vector<std::string>& importe) {
    if (nimm("{")) {
        while (!istSymbol("}") && akt_.art != TokenArt::Dateiende) {
            importLesen(praefix, importe);
            if (!nimm(",")) break;
        }
        erwarte("}");
        return;
    }
    if (nimm("*")) {
        importe.push_back(praefix + "*");
        return;
    }
    std::string name = erwarteName();
    // `self` inside a group imports the prefix itself without its trailing `::`. With an empty
    // prefix the name "self" is recorded as it stands.
    if (name == "self" && praefix.size() > 2) {
        importe.push_back(praefix.substr(0, praefix.size() - 2));
        return;
    }
    if (nimm("::")) {
        importLesen(praefix + name + "::", importe);
        return;
    }
    // The alias is read and dropped, so the import is recorded under its path.
    if (istWort("as")) {  // `use std::io as eingabe;` names it anew: kept as written
        weiter();
        erwarteName();
    }
    importe.push_back(praefix + name);
}

// Starts at `fn` and reads the name, the lifetime parameters, `(`, the receiver, the parameters,
// `)`, an optional `-> T` and the body, in that order.
Funktion Parser::funktionLesen() {
    Funktion f;
    f.zeile = akt_.zeile;
    f.spalte = akt_.spalte;
    weiter();
    f.name = erwarteName();
    f.lebensdauern = lebensdauerparameterLesen();
    erwarte("(");
    // A receiver must be followed by `,` unless `)` comes next, as in `(&self)` or `(&self, x:
    // i32)`.
    if (empfaengerLesen(f) && !istSymbol(")")) erwarte(",");
    while (!istSymbol(")") && akt_.art != TokenArt::Dateiende) {
        Parameter p;
        // A parameter is a plain name, optionally preceded by `mut`; patterns are not read here.
        if (akt_.art != TokenArt::Name) fehlerHier("error: hier wird ein Name erwartet");
        if (istWort("mut")) {
            p.mut = true;
            weiter();
            if (akt_.art != TokenArt::Name) fehlerHier("error: hier wird ein Name erwartet");
        }
        // `self` in any later position is an error. The message differs inside and outside an
        // `impl`.
        if (istWort("self"))
            fehlerHier(selbsttyp_.empty() ? "error: `self` gibt es nur als erster Parameter einer Methode in einem `impl`"
                                          : "error: `self` steht nur als erster Parameter");
        p.name = std::move(akt_.text);
        weiter();
        erwarte(":");
        p.typ = typLesen();
        // The flags mirror only the outermost type: for `&&mut T` istVeraenderlicherVerweis stays
        // false.
        p.istVerweis = p.typ.verweis;
        p.istVeraenderlicherVerweis = p.typ.verweis && p.typ.veraenderlich;
        f.parameter.push_back(std::move(p));
        if (!nimm(",")) break;
    }
    erwarte(")");
    if (nimm("->")) f.rueckgabetyp = typLesen();
    f.rumpf = blockLesen();
    return f;
}

// `struct P(i32, i32);` is a tuple struct whose fields are named by position and which must end in
// `;`. Every other struct reads its fields in braces.
Struktur Parser::strukturLesen() {
    Struktur s;
    s.zeile = akt_.zeile;
    s.spalte = akt_.spalte;
    weiter();
    s.name = erwarteName();
    s.lebensdauern = lebensdauerparameterLesen();
    if (nimm("(")) {
        s.tupelform = true;
        while (!istSymbol(")") && akt_.art != TokenArt::Dateiende) {
            // The field's name is the count of fields read so far: "0" for the first, "1" for the
            // second.
            s.felder.push_back(Feld{std::to_string(s.felder.size()), typLesen()});
            if (!nimm(",")) break;
        }
        erwarte(")");
        erwarte(";");
        return s;
    }
    s.felder = felderLesen();
    return s;
}

std::vector<Feld> Parser::felderLesen() {
    std::vector<Feld> felder;
    erwarte("{");
    while (!istSymbol("}") && akt_.art != TokenArt::Dateiende) {
        if (akt_.art != TokenArt::Name) fehlerHier("error: hier wird ein Name erwartet");
        std::string feld = std::move(akt_.text);
        weiter();
        erwarte(":");
        felder.push_back(Feld{std::move(feld), typLesen()});
        if (!nimm(",")) break;
    }
    erwarte("}");
    return felder;
}

// Reads what may follow `&`, in the order `&'a mut`. A lifetime is a Symbol token whose text
// begins with `'`.
void Parser::verweisKopfLesen(Typausdruck& typ) {
    typ.verweis = true;
    if (akt_.art == TokenArt::Symbol && akt_.text[0] == '\'') {
        typ.lebensdauer = akt_.text;
        weiter();
    }
    if (istWort("mut")) {
        weiter();
        typ.veraenderlich = true;
    }
}

// Besides paths, this builds three shapes: `&T` as a reference with no name and the pointee as its
// one argument, `(A, B)` named "()" with A and B as arguments (unit has none), and `[T]` or `[T;
// N]` named "[]".
Typausdruck Parser::typLesen() {
    Tiefenmarke marke(*this);
    tiefer();
    Typausdruck typ;
    typ.zeile = akt_.zeile;
    typ.spalte = akt_.spalte;
    if (nimm("&")) {
        verweisKopfLesen(typ);
        typ.argumente.push_back(typLesen());
        return typ;
    }
    if (nimm("(")) {
        typ.name = "()";
        while (!istSymbol(")") && akt_.art != TokenArt::Dateiende) {
            typ.argumente.push_back(typLesen());
            if (!nimm(",")) break;
        }
        erwarte(")");
        return typ;
    }
    if (nimm("[")) {
        typ.name = "[]";
        typ.argumente.push_back(typLesen());
        // Without `;` neither laenge nor laengenname is set; a named length such as `[u8;
        // GROESSE]` fills laengenname.
        if (nimm(";")) {
            if (akt_.art == TokenArt::Ganzzahl) {
                typ.laenge = akt_.ganz;
                weiter();
            } else {
                typ.laengenname = erwarteName();
            }
        }
        erwarte("]");
        return typ;
    }
    typ.name = erwarteName();
    // A path names its last part's type: `std::string::String`.
    while (nimm("::")) {
        typ.name += "::";
        typ.name += erwarteName();
    }
    typ.name = selbstErsetzen(std::move(typ.name));
    if (nimm("<")) {
        // Lifetime arguments (`Auszug<'a>`) name no type: only their
        // positions are checked, by the elision rules.
        do {
            // `continue` inside `do..while` jumps to the condition, so `<'a, T>` skips the
            // lifetime and then reads T after the comma.
            if (akt_.art == TokenArt::Symbol && akt_.text[0] == '\'') {
                weiter();
                continue;
            }
            typ.argumente.push_back(typLesen());
        } while (nimm(","));
        erwarte(">");
    }
    return typ;
}

// Starts at `const`. `anweisung` is null at the top level and points to the placeholder statement
// for a `const` inside a block. The type is required, and the constant is stored by name.
void Parser::konstanteLesen(Programm& programm, const Knoten* anweisung) {
    Konstante c;
    c.anweisung = anweisung;
    c.zeile = akt_.zeile;
    c.spalte = akt_.spalte;
    weiter();
    c.name = erwarteName();
    if (!istSymbol(":")) fehlerHier("error: eine Konstante braucht ihren Typ: `const " + c.name + ": i32 = ...;`");
    weiter();
    c.typ = typLesen();
    erwarte("=");
    c.wert = ausdruckLesen(false);
    erwarte(";");
    std::string name = c.name;
    programm.konstanten[name] = std::move(c);
}

// Reads `impl<'a> Typ { fn .. }`. While the block is read, selbsttyp_ holds the type's name, so
// `Self` is replaced and `self` parameters are allowed; it is cleared after the closing brace.
void Parser::implLesen(Programm& programm) {
    weiter();
    const std::vector<std::string> lebensdauern = lebensdauerparameterLesen();
    Typausdruck typ = typLesen();
    if (istWort("for"))
        fehlerHier("error: `impl ... for` (Traits) kennt dieser Deuter nicht -- Methoden stehen in `impl " +
                   typText(typ) + " { .. }`");
    if (typ.verweis || typ.name == "()") fehler(typ.zeile, typ.spalte, "error[E0118]: `impl` braucht einen eigenen Typ");
    selbsttyp_ = typ.name;
    // Each impl block adds its type here, once per block.
    programm.impls.push_back(typ);
    erwarte("{");
    while (!istSymbol("}") && akt_.art != TokenArt::Dateiende) {
        if (istWort("pub")) weiter();
        if (!istWort("fn")) fehlerHier("error: in einem `impl` stehen nur Funktionen, gefunden: `" + tokenText() + "`");
        Funktion f = funktionLesen();
        // The block's lifetimes (`impl<'a> Auszug<'a>`) hold in its functions.
        f.lebensdauern.insert(f.lebensdauern.begin(), lebensdauern.begin(), lebensdauern.end());
        f.selbsttyp = selbsttyp_;
        // Methods are stored under a qualified name: `impl Punkt { fn neu() .. }` gives
        // "Punkt::neu".
        f.name = selbsttyp_ + "::" + f.name;
        std::string name = f.name;
        programm.funktionen[name] = std::move(f);
    }
    erwarte("}");
    selbsttyp_.clear();
}

// Starts at `#`. Only `derive(..)` is interpreted, and each name in it is checked against the
// derivable list before it is recorded.
void Parser::attributLesen() {
    weiter();
    nimm("!");  // an inner attribute `#![..]` applies to the whole file
    erwarte("[");
    if (istWort("derive")) {
        weiter();
        erwarte("(");
        static const char* const ableitbar[] = {"Debug", "Clone", "Copy", "PartialEq", "Eq",
                                                "PartialOrd", "Ord", "Hash", "Default"};
        while (!istSymbol(")") && akt_.art != TokenArt::Dateiende) {
            bool bekannt = false;
            for (const char* a : ableitbar) bekannt = bekannt || istWort(a);
            if (akt_.art == TokenArt::Name && !bekannt)
                fehlerHier("error: `derive(" + akt_.text +
                           ")` gibt es nicht -- ableiten lassen sich Debug, Clone, Copy, PartialEq, Eq, PartialOrd, "
                           "Ord, Hash und Default");
            ableitungen_.push_back(erwarteName());
            if (!nimm(",")) break;
        }
        erwarte(")");
        erwarte("]");
        return;
    }
    // Other attributes (`#[allow(..)]`) change nothing that oxlet does.
    int offen = 1;
    while (offen > 0 && akt_.art != TokenArt::Dateiende) {
        if (istSymbol("[")) ++offen;
        if (istSymbol("]")) --offen;
        weiter();
    }
    if (offen > 0) erwarte("]");
}

// Only lifetimes are accepted between `<` and `>`. `<>` gives an empty list, and no `<` at all
// gives one too.
std::vector<std::string> Parser::lebensdauerparameterLesen() {
    std::vector<std::string> namen;
    if (!nimm("<")) return namen;
    while (!istSymbol(">") && akt_.art != TokenArt::Dateiende) {
        if (akt_.art != TokenArt::Symbol || akt_.text[0] != '\'')
            fehlerHier("error: Typparameter (Generics) kennt dieser Deuter nicht -- nur Lebensdauern wie `'a`");
        namen.push_back(akt_.text);
        weiter();
        if (!nimm(",")) break;
    }
    erwarte(">");
    return namen;
}

// Returns true after reading a receiver and pushing it as the first parameter named "self". Its
// type is either the impl's type or a reference to it. `mut self` needs a look ahead, because `mut
// x: T` also starts with `mut`.
bool Parser::empfaengerLesen(Funktion& f) {
    const int32_t zeile = akt_.zeile;
    const int32_t spalte = akt_.spalte;
    Parameter p;
    Typausdruck selbst;
    selbst.name = selbsttyp_;
    selbst.zeile = zeile;
    selbst.spalte = spalte;
    if (istSymbol("&")) {
        // `&self`, `&'a self`, `&mut self`: only these begin with `&`.
        weiter();
        Typausdruck verweis;
        verweis.zeile = zeile;
        verweis.spalte = spalte;
        verweisKopfLesen(verweis);
        // After `&` in the first position only `self` can follow.
        if (!istWort("self")) fehlerHier("error: hier wird `self` erwartet");
        verweis.argumente.push_back(std::move(selbst));
        p.typ = std::move(verweis);
        f.empfang = p.typ.veraenderlich ? Empfang::VeraenderlicherVerweis : Empfang::Verweis;
    } else if (istWort("self")) {
        p.typ = std::move(selbst);
        f.empfang = Empfang::Wert;
    } else if (istWort("mut") && naechstesWortIstSelf()) {
        weiter();
        p.mut = true;
        p.typ = std::move(selbst);
        f.empfang = Empfang::Wert;
    } else {
        return false;
    }
    // The receiver is recognised first and rejected only now when no `impl` surrounds it, so the
    // error points at its start.
    if (selbsttyp_.empty())
        fehler(zeile, spalte, "error: `self` gibt es nur als erster Parameter einer Methode in einem `impl`");
    // Every branch leaves akt_ on the `self` token, which is consumed here.
    weiter();
    p.name = "self";
    p.istVerweis = p.typ.verweis;
    p.istVeraenderlicherVerweis = p.typ.verweis && p.typ.veraenderlich;
    f.parameter.push_back(std::move(p));
    return true;
}

// Looks past the current token in the raw source, skipping ASCII white space only. It requires
// "self" followed by a byte that cannot continue a name, so `mut selbst` gives false.
bool Parser::naechstesWortIstSelf() const {
    const std::string& q = lexer_.quelle();
    size_t i = akt_.ende;
    while (i < q.size() && (q[i] == ' ' || q[i] == '\t' || q[i] == '\n' || q[i] == '\r')) ++i;
    const size_t nach = i + 4;
    return q.compare(i, 4, "self") == 0 &&
           (nach >= q.size() || !(std::isalnum(static_cast<unsigned char>(q[nach])) || q[nach] == '_'));
}

// With selbsttyp_ "Form", "Self" becomes "Form" and "Self::Kreis" becomes "Form::Kreis". "SelfX",
// and anything outside an `impl`, stays as written.
std::string Parser::selbstErsetzen(std::string pfad) const {
    if (selbsttyp_.empty() || pfad.compare(0, 4, "Self") != 0) return pfad;
    if (pfad.size() == 4 || pfad.compare(4, 2, "::") == 0) return selbsttyp_ + pfad.substr(4);
    return pfad;
}

// ---- blocks and statements --------------------------------------------------

KnotenZeiger Parser::blockLesen() {
    Tiefenmarke marke(*this);
    tiefer();
    KnotenZeiger block = neuerKnoten(Knotenart::Block, akt_.zeile, akt_.spalte);
    erwarte("{");
    while (!istSymbol("}") && akt_.art != TokenArt::Dateiende)
        kindAnhaengen(*block, anweisungLesen());
    erwarte("}");
    return block;
}

KnotenZeiger Parser::anweisungLesen() {
    const int32_t zeile = akt_.zeile;
    const int32_t spalte = akt_.spalte;
    if (istWort("let")) {
        weiter();
        // Anything but a plain (`mut`) name is a pattern to take apart.
        if (istSymbol("(") || istSymbol("&") ||
            (akt_.art == TokenArt::Name && istGrossbuchstabe(akt_.text[0]))) {
            KnotenZeiger k = neuerKnoten(Knotenart::LetMuster, zeile, spalte);
            kindAnhaengen(*k, musterLesen());
            if (nimm(":")) k->typangabe = std::make_shared<Typausdruck>(typLesen());
            erwarte("=");
            kindAnhaengen(*k, ausdruckLesen(false));
            if (istWort("else")) {
                weiter();
                kindAnhaengen(*k, blockLesen());
            }
            erwarte(";");
            return k;
        }
        KnotenZeiger k = neuerKnoten(Knotenart::Let, zeile, spalte);
        if (istWort("mut")) {
            weiter();
            k->mut = true;
        }
        k->text = erwarteName();
        if (nimm(":")) {
            auto typ = std::make_shared<Typausdruck>(typLesen());
            // zusatz keeps the declared type as text beside the parsed type.
            k->zusatz = typText(*typ);
            k->typangabe = std::move(typ);
        }
        erwarte("=");
        // The initialiser is required: `let x;` fails at the `=`.
        kindAnhaengen(*k, ausdruckLesen(false));
        erwarte(";");
        return k;
    }
    if (istWort("while")) {
        weiter();
        if (istWort("let")) {
            weiter();
            KnotenZeiger k = neuerKnoten(Knotenart::WhileLet, zeile, spalte);
            kindAnhaengen(*k, musterLesen());
            erwarte("=");
            // Conditions are read without struct literals, so in `while n < Grenze {` the `{`
            // opens the body instead of a literal `Grenze { .. }`.
            kindAnhaengen(*k, ausdruckLesen(true));
            kindAnhaengen(*k, blockLesen());
            return k;
        }
        KnotenZeiger k = neuerKnoten(Knotenart::While, zeile, spalte);
        kindAnhaengen(*k, ausdruckLesen(true));
        kindAnhaengen(*k, blockLesen());
        return k;
    }
    if (istWort("loop")) {
        weiter();
        KnotenZeiger k = neuerKnoten(Knotenart::Loop, zeile, spalte);
        kindAnhaengen(*k, blockLesen());
        return k;
    }
    if (istWort("for")) {
        weiter();
        KnotenZeiger k = neuerKnoten(Knotenart::For, zeile, spalte);
        // `for (a, b) in ..` takes each element apart as `let (a, b) = ..;`
        // at the start of the body would.
        KnotenZeiger muster;
        // Only a `(` or `&` pattern is taken apart. The loop variable is then the hidden name, and
        // the body gets `let pattern = (Element);` as its first statement, placed at the pattern.
        if (istSymbol("(") || istSymbol("&")) {
            muster = musterLesen();
            k->text = kForElement;
        } else {
            k->text = erwarteName();
        }
        if (!istWort("in")) fehlerHier("error: hier fehlt `in`");
        weiter();
        kindAnhaengen(*k, ausdruckLesen(true));
        KnotenZeiger rumpf = blockLesen();
        if (muster) {
            KnotenZeiger zerlegen = neuerKnoten(Knotenart::LetMuster, muster->zeile, muster->spalte);
            KnotenZeiger element = neuerKnoten(Knotenart::Name, muster->zeile, muster->spalte);
            element->text = kForElement;
            kindAnhaengen(*zerlegen, std::move(muster));
            kindAnhaengen(*zerlegen, std::move(element));
            rumpf->kinder.insert(rumpf->kinder.begin(), std::move(zerlegen));
        }
        kindAnhaengen(*k, std::move(rumpf));
        return k;
    }
    // A jump used as a statement needs no `;`; one is consumed if present.
    if (istWort("break") || istWort("continue") || istWort("return")) {
        KnotenZeiger k = sprungLesen();
        nimm(";");
        return k;
    }
    if (istWort("fn") || istWort("struct") || istWort("enum"))
        fehlerHier("error: `fn` und `struct` stehen ganz außen, nicht in einem Block");
    // The constant is registered program-wide with a pointer to this placeholder, whose only child
    // is an empty block. programm_ is only set during programmLesen.
    if (istWort("const") && programm_) {
        // An item, not a statement: it leaves nothing in the block.
        KnotenZeiger k = neuerKnoten(Knotenart::Ausdrucksanweisung, zeile, spalte);
        kindAnhaengen(*k, neuerKnoten(Knotenart::Block, zeile, spalte));
        konstanteLesen(*programm_, k.get());
        return k;
    }

    // A statement that begins with `if`, `match` or a block is that construct
    // alone: `if c { .. }` followed by `*r = 5;` or `-x` on the next line are
    // separate statements, not one expression.
    KnotenZeiger e;
    // For `if`, `match` and blocks, neither operators nor an assignment are read after the
    // construct, and a following `;` is optional.
    bool konstrukt = true;
    if (istWort("if"))
        e = ifLesen();
    else if (istWort("match"))
        e = matchLesen();
    else if (istSymbol("{"))
        e = blockLesen();
    else {
        konstrukt = false;
        e = ausdruckLesen(false);
    }
    // The target is read as a full expression first, so `v[i] += 1` and `*r = 5` work.
    if (!konstrukt && istZuweisung()) {
        KnotenZeiger k = zuweisungLesen(std::move(e), zeile, spalte);
        erwarte(";");
        return k;
    }
    KnotenZeiger k = neuerKnoten(Knotenart::Ausdrucksanweisung, zeile, spalte);
    kindAnhaengen(*k, std::move(e));
    // Records whether a `;` followed, as it is missing after the last expression of a block.
    k->ohneSemikolon = !nimm(";");
    return k;
}

// Break and Continue never take a value here. Return takes an expression unless `;`, `}`, `,` or
// `)` follows it, as in `None => return,`.
KnotenZeiger Parser::sprungLesen() {
    const Knotenart art = istWort("break") ? Knotenart::Break : istWort("continue") ? Knotenart::Continue : Knotenart::Return;
    KnotenZeiger k = neuerKnoten(art, akt_.zeile, akt_.spalte);
    weiter();
    // `return` directly before the closing brace (or the end of a match arm)
    // returns unit, as in Rust.
    if (art == Knotenart::Return && !istSymbol(";") && !istSymbol("}") && !istSymbol(",") && !istSymbol(")"))
        kindAnhaengen(*k, ausdruckLesen(false));
    return k;
}

bool Parser::istZuweisung() const {
    for (const char* const* op = kZuweisung; *op != nullptr; ++op)
        if (istSymbol(*op)) return true;
    return false;
}

// The operator's text is kept and its last character dropped for op: "-=" gives Minus, and "="
// gives Keiner.
KnotenZeiger Parser::zuweisungLesen(KnotenZeiger ziel, int32_t zeile, int32_t spalte) {
    KnotenZeiger k = neuerKnoten(Knotenart::Zuweisung, zeile, spalte);
    k->text = akt_.text;
    k->op = operatorVon(akt_.text.substr(0, akt_.text.size() - 1));
    weiter();
    kindAnhaengen(*k, std::move(ziel));
    kindAnhaengen(*k, ausdruckLesen(false));
    return k;
}

// The children are, in order: the pattern (for `if let`, which also switches art to IfLet), the
// condition, the block, and an optional else. `else if` puts a whole If as the else child, so a
// chain nests to the right.
KnotenZeiger Parser::ifLesen() {
    Tiefenmarke marke(*this);
    tiefer();
    KnotenZeiger k = neuerKnoten(Knotenart::If, akt_.zeile, akt_.spalte);
    weiter();
    if (istWort("let")) {
        weiter();
        k->art = Knotenart::IfLet;
        kindAnhaengen(*k, musterLesen());
        erwarte("=");
    }
    kindAnhaengen(*k, ausdruckLesen(true));
    kindAnhaengen(*k, blockLesen());
    if (istWort("else")) {
        weiter();
        kindAnhaengen(*k, istWort("if") ? ifLesen() : blockLesen());
    }
    return k;
}

// The scrutinee is the first child, followed by pattern and arm pairs. A guard wraps the pattern
// in a Waechter holding the pattern and the condition. A comma after an arm is optional.
KnotenZeiger Parser::matchLesen() {
    Tiefenmarke marke(*this);
    tiefer();
    KnotenZeiger k = neuerKnoten(Knotenart::Match, akt_.zeile, akt_.spalte);
    weiter();
    kindAnhaengen(*k, ausdruckLesen(true));
    erwarte("{");
    // A name, number or literal where `=>` should stand gets the same message as a wrong symbol.
    auto pfeilPruefen = [this] {
        if (akt_.art != TokenArt::Klammer && akt_.art != TokenArt::Symbol)
            fehlerHier("error: hier fehlt `=>`");
    };
    while (!istSymbol("}") && akt_.art != TokenArt::Dateiende) {
        KnotenZeiger muster = musterLesen();
        if (istWort("if")) {
            KnotenZeiger waechter = neuerKnoten(Knotenart::Waechter, muster->zeile, muster->spalte);
            weiter();
            kindAnhaengen(*waechter, std::move(muster));
            kindAnhaengen(*waechter, ausdruckLesen(true));
            muster = std::move(waechter);
        }
        pfeilPruefen();
        if (!istSymbol("=>")) fehlerHier("error: hier fehlt `=>`");
        weiter();
        // An arm is an expression; an assignment is one too (of type `()`).
        const int32_t zeile = akt_.zeile, spalte = akt_.spalte;
        // The arm's start is taken before reading, so an assignment arm like `x => n += 1` is
        // placed at its target.
        KnotenZeiger rumpf = istSymbol("{") ? blockLesen() : ausdruckLesen(false);
        if (istZuweisung()) rumpf = zuweisungLesen(std::move(rumpf), zeile, spalte);
        kindAnhaengen(*k, std::move(muster));
        kindAnhaengen(*k, std::move(rumpf));
        nimm(",");
    }
    erwarte("}");
    return k;
}

// ---- expressions ------------------------------------------------------------

KnotenZeiger Parser::ausdruckLesen(bool ohneStruktur) {
    // Level 1 admits every binary operator. ohneStruktur passes unchanged through all levels down
    // to nameLesen.
    Tiefenmarke marke(*this);
    tiefer();
    return binaerLesen(ohneStruktur, 1);
}

namespace {

// Binding strength of the binary operators, loosest first; 0: none.
int bindung(const Token& t) {
    // Only Symbol tokens bind. The levels run 1 `||`, 2 `&&`, 3 comparisons, 4 ranges, 5 `+ -` and
    // 6 `* / %`; `as` and prefixes bind tighter still, one level down.
    if (t.art != TokenArt::Symbol) return 0;
    const std::string& s = t.text;
    if (s == "||") return 1;
    if (s == "&&") return 2;
    if (s == "==" || s == "!=" || s == "<=" || s == ">=" || s == "<" || s == ">") return 3;
    if (s == ".." || s == "..=") return 4;
    if (s == "+" || s == "-") return 5;
    if (s == "*" || s == "/" || s == "%") return 6;
    return 0;
}

// The level of `..` and `..=` in bindung.
constexpr int kBereich = 4;

}  // namespace

// An index: an expression, or a range without start (`..b`, `..=b`, `..`),
// which stands nowhere else. A range without end (`a..`) closes an index.
KnotenZeiger Parser::indexLesen() {
    // `v[..]` gives a Bereich with neither start nor end, and `v[..n]` one whose only child is n.
    // The end is read from level 5, so `..a + 1` works but a comparison does not.
    if (!istSymbol("..") && !istSymbol("..=")) return ausdruckLesen(false);
    Tiefenmarke marke(*this);
    tiefer();
    KnotenZeiger k = neuerKnoten(Knotenart::Bereich, akt_.zeile, akt_.spalte);
    k->einschliesslich = akt_.text == "..=";
    k->ohneAnfang = true;
    weiter();
    // offenerBereich rejects `..=` with no end; a plain `..` leaves the range open at the end.
    if (istSymbol("]"))
        k->ohneEnde = offenerBereich(*k);
    else
        kindAnhaengen(*k, binaerLesen(false, kBereich + 1));
    return k;
}

// The binary levels from `||` down to `*`, by precedence climbing: all
// operators group to the left; a range takes only operands of the tighter
// levels, and at most one range stands on its level, so `a..b..c` and
// `a == b..c..d` end before their second range. Every operator applied
// counts as one nesting level, since the tree grows one node deeper with each.
KnotenZeiger Parser::binaerLesen(bool ohneStruktur, int mindestens) {
    // Each right operand is read one level tighter (b + 1), so `a - b - c` takes only b, then
    // applies the second `-` to (a - b). For `a == b..c..d` the right side of `==` becomes b..c
    // and stops at the second `..`, because linksGebunden is then 4. Back on the outer level
    // linksGebunden is 3, which also stops it.
    Tiefenmarke marke(*this);
    KnotenZeiger links = umwandlungLesen(ohneStruktur);
    int linksGebunden = 7;  // binding of the last operator applied to `links`
    for (;;) {
        const int b = bindung(akt_);
        if (b == 0 || b < mindestens) return links;
        if (b == kBereich && linksGebunden <= kBereich) return links;
        tiefer();
        KnotenZeiger k;
        if (b == kBereich) {
            k = neuerKnoten(Knotenart::Bereich, links->zeile, links->spalte);
            k->einschliesslich = akt_.text == "..=";
        } else {
            k = neuerKnoten(Knotenart::Zweistellig, links->zeile, links->spalte);
            k->text = akt_.text;
            k->op = operatorVon(akt_.text);
        }
        weiter();
        kindAnhaengen(*k, std::move(links));
        // `v[a..]`: a range that runs to the end (only an index takes it).
        if (b != kBereich || !istSymbol("]"))
            kindAnhaengen(*k, binaerLesen(ohneStruktur, b + 1));
        else
            k->ohneEnde = offenerBereich(*k);
        links = std::move(k);
        linksGebunden = b;
    }
}

// `as` applies after the prefixes, so `-x as u8` is `(-x) as u8`, and a chain `x as i64 as f64`
// nests to the left. The type is kept both parsed and as text.
KnotenZeiger Parser::umwandlungLesen(bool ohneStruktur) {
    Tiefenmarke marke(*this);
    KnotenZeiger operand = praefixLesen(ohneStruktur);
    while (istWort("as")) {
        tiefer();
        weiter();
        KnotenZeiger k = neuerKnoten(Knotenart::Umwandlung, operand->zeile, operand->spalte);
        auto typ = std::make_shared<Typausdruck>(typLesen());
        k->text = typText(*typ);
        k->typangabe = std::move(typ);
        kindAnhaengen(*k, std::move(operand));
        operand = std::move(k);
    }
    return operand;
}

// The operand of a prefix is another prefix or a postfix chain, so `-a.b()` negates the call's
// result and `*v[i]` dereferences the element.
KnotenZeiger Parser::praefixLesen(bool ohneStruktur) {
    KnotenZeiger k;
    if (istSymbol("-") || istSymbol("!")) {
        k = neuerKnoten(Knotenart::Einstellig, akt_.zeile, akt_.spalte);
        k->text = akt_.text;
        k->op = operatorVon(akt_.text);
    } else if (istSymbol("&")) {
        k = neuerKnoten(Knotenart::Ausleihe, akt_.zeile, akt_.spalte);
    } else if (istSymbol("*")) {
        k = neuerKnoten(Knotenart::Aufloesung, akt_.zeile, akt_.spalte);
    } else {
        return postfixLesen(ohneStruktur);
    }
    Tiefenmarke marke(*this);
    tiefer();
    weiter();
    if (k->art == Knotenart::Ausleihe && istWort("mut")) {
        weiter();
        k->mut = true;
    }
    kindAnhaengen(*k, praefixLesen(ohneStruktur));
    return k;
}

// The postfix forms apply in a loop, left to right. Call parentheses apply only to a Name node, so
// after any other expression a `(` ends the chain.
KnotenZeiger Parser::postfixLesen(bool ohneStruktur) {
    Tiefenmarke marke(*this);
    KnotenZeiger k = primaerLesen(ohneStruktur);
    for (;;) {
        if (istSymbol(".")) {
            tiefer();
            const int32_t zeile = akt_.zeile;
            const int32_t spalte = akt_.spalte;
            weiter();
            // A number after the dot is a tuple position.
            if (akt_.art == TokenArt::Ganzzahl || akt_.art == TokenArt::Kommazahl) {
                k = tupelfeldLesen(std::move(k), zeile, spalte);
                continue;
            }
            std::string name = erwarteName();
            // `parse::<i64>()`: the type the call is told.
            std::shared_ptr<const Typausdruck> turbofisch;
            // `.parse::<i64>` must be followed by `(`; otherwise erwarte reports it, and nimm then
            // consumes it.
            if (istSymbol("::")) {
                weiter();
                erwarte("<");
                turbofisch = std::make_shared<Typausdruck>(typLesen());
                erwarte(">");
                if (!istSymbol("(")) erwarte("(");
            }
            KnotenZeiger neu;
            if (nimm("(")) {
                neu = neuerKnoten(Knotenart::Methodenaufruf, zeile, spalte);
                neu->text = std::move(name);
                neu->typangabe = std::move(turbofisch);
                kindAnhaengen(*neu, std::move(k));
                argumenteLesen(*neu);
            } else {
                neu = neuerKnoten(Knotenart::Feldzugriff, zeile, spalte);
                neu->text = std::move(name);
                kindAnhaengen(*neu, std::move(k));
            }
            k = std::move(neu);
        } else if (istSymbol("[")) {
            tiefer();
            KnotenZeiger neu = neuerKnoten(Knotenart::Index, akt_.zeile, akt_.spalte);
            weiter();
            kindAnhaengen(*neu, std::move(k));
            kindAnhaengen(*neu, indexLesen());
            erwarte("]");
            k = std::move(neu);
        } else if (istSymbol("?")) {
            tiefer();
            KnotenZeiger neu = neuerKnoten(Knotenart::Fragezeichen, akt_.zeile, akt_.spalte);
            weiter();
            kindAnhaengen(*neu, std::move(k));
            k = std::move(neu);
        } else if (istSymbol("(") && k->art == Knotenart::Name) {
            tiefer();
            weiter();
            KnotenZeiger neu = neuerKnoten(Knotenart::Aufruf, k->zeile, k->spalte);
            // The call takes over the path and any type arguments of the name, so
            // `Vec::<i32>::new()` keeps `<i32>`.
            neu->text = std::move(k->text);
            neu->typangabe = std::move(k->typangabe);
            argumenteLesen(*neu);
            k = std::move(neu);
        } else {
            return k;
        }
    }
}

// Reads until `)` and allows a trailing comma.
void Parser::argumenteLesen(Knoten& ziel) {
    while (!istSymbol(")") && akt_.art != TokenArt::Dateiende) {
        kindAnhaengen(ziel, ausdruckLesen(false));
        if (!nimm(",")) break;
    }
    erwarte(")");
}

// Literal nodes keep their suffix in literaltyp. Character literals are built as Zeichenkette
// nodes, just like strings.
KnotenZeiger Parser::primaerLesen(bool ohneStruktur) {
    const int32_t zeile = akt_.zeile;
    const int32_t spalte = akt_.spalte;
    switch (akt_.art) {
    case TokenArt::Ganzzahl: {
        KnotenZeiger k = neuerKnoten(Knotenart::Ganzzahl, zeile, spalte);
        k->zahl = akt_.ganz;
        k->literaltyp = std::move(akt_.literaltyp);
        weiter();
        return k;
    }
    case TokenArt::Kommazahl: {
        KnotenZeiger k = neuerKnoten(Knotenart::Kommazahl, zeile, spalte);
        k->kommazahl = akt_.komma;
        k->literaltyp = std::move(akt_.literaltyp);
        weiter();
        return k;
    }
    case TokenArt::Zeichenkette:
    case TokenArt::Zeichen: {
        KnotenZeiger k = neuerKnoten(Knotenart::Zeichenkette, zeile, spalte);
        k->text = std::move(akt_.text);
        k->literaltyp = std::move(akt_.literaltyp);
        weiter();
        return k;
    }
    default:
        break;
    }
    if (istSymbol("(")) {
        weiter();
        // `()` is an empty Block node, the same node as an empty `{}`.
        if (nimm(")")) return neuerKnoten(Knotenart::Block, zeile, spalte);
        return tupelLesen(zeile, spalte);
    }
    if (istSymbol("[")) return arrayLesen();
    if (istSymbol("{")) return blockLesen();
    if (istWort("if")) return ifLesen();
    if (istWort("match")) return matchLesen();
    if (istWort("true") || istWort("false")) {
        KnotenZeiger k = neuerKnoten(Knotenart::Wahrheitswert, zeile, spalte);
        k->wahr = istWort("true");
        weiter();
        return k;
    }
    // `None => return Err(e),`, `_ => break,`: a jump is an expression too.
    if (istWort("break") || istWort("continue") || istWort("return")) return sprungLesen();
    // Macro names arrive as Name tokens ending in `!`; `vec!` is taken out before the general
    // macro table.
    if (istWort("vec!")) return vecMakroLesen();
    if (akt_.art == TokenArt::Name && akt_.text.back() == '!') return makroLesen();
    if (akt_.art == TokenArt::Name) return nameLesen(ohneStruktur);
    fehlerHier("error: hier wird ein Wert erwartet, gefunden: `" + tokenText() + "`");
}

// Joins `::` segments into one path. A turbofish `::<..>` may stand in any segment, and the last
// one is kept. `Vec::<i32>::new` gives the path "Vec::new" with type arguments [i32].
KnotenZeiger Parser::nameLesen(bool ohneStruktur) {
    const int32_t zeile = akt_.zeile;
    const int32_t spalte = akt_.spalte;
    std::string pfad = std::move(akt_.text);
    weiter();
    // `None::<i32>`, `Ok::<f64, ()>(1.0)`: the type arguments, as the
    // arguments of a nameless type.
    std::shared_ptr<Typausdruck> typargumente;
    while (nimm("::")) {
        if (nimm("<")) {
            typargumente = std::make_shared<Typausdruck>();
            typargumente->zeile = akt_.zeile;
            typargumente->spalte = akt_.spalte;
            typargumente->argumente.push_back(typLesen());
            while (nimm(",")) typargumente->argumente.push_back(typLesen());
            erwarte(">");
            // `Vec::<i32>::new()`: the path goes on.
            if (!istSymbol("::")) break;
            continue;
        }
        pfad += "::";
        pfad += erwarteName();
    }
    pfad = selbstErsetzen(std::move(pfad));
    // A name with type arguments is never a struct literal.
    if (typargumente) {
        KnotenZeiger k = neuerKnoten(Knotenart::Name, zeile, spalte);
        k->text = std::move(pfad);
        k->typangabe = std::move(typargumente);
        return k;
    }
    // A struct literal needs a name starting with an upper-case letter, a following `{`, and a
    // context that allows it. `Form::Rechteck { .. }` qualifies too, since only the first byte of
    // the path is tested.
    if (!ohneStruktur && istSymbol("{") && istGrossbuchstabe(pfad[0])) {
        weiter();
        KnotenZeiger k = neuerKnoten(Knotenart::Strukturliteral, zeile, spalte);
        k->text = std::move(pfad);
        while (!istSymbol("}") && akt_.art != TokenArt::Dateiende) {
            const int32_t feldzeile = akt_.zeile;
            const int32_t feldspalte = akt_.spalte;
            std::string feld = erwarteName();
            KnotenZeiger wert;
            if (nimm(":")) {
                wert = ausdruckLesen(false);
            } else {
                // `Punkt { x, y }`: the variable of the field's name.
                wert = neuerKnoten(Knotenart::Name, feldzeile, feldspalte);
                wert->text = feld;
            }
            wert->zusatz = std::move(feld);
            kindAnhaengen(*k, std::move(wert));
            if (!nimm(",")) break;
        }
        erwarte("}");
        return k;
    }
    KnotenZeiger k = neuerKnoten(Knotenart::Name, zeile, spalte);
    k->text = std::move(pfad);
    return k;
}

// Returns true for `..`; for `..=` it reports the error at the current token, the `]`.
bool Parser::offenerBereich(const Knoten& bereich) const {
    if (bereich.einschliesslich)
        fehlerHier("error[E0586]: `..=` braucht ein Ende -- bis zum Ende geht es mit `..` ohne `=`");
    return true;
}

// Covers `[]`, `[a, b]` (a trailing comma is allowed) and `[x; n]`.
KnotenZeiger Parser::arrayLesen() {
    KnotenZeiger k = neuerKnoten(Knotenart::Arrayliteral, akt_.zeile, akt_.spalte);
    weiter();
    elementeLesen(*k, "]");
    return k;
}

// Shared by arrays and `vec!`. `;` after the first element switches to the repeat form, whose two
// children are the value and the count, with mitAnzahl set.
void Parser::elementeLesen(Knoten& k, const char* zu) {
    if (!istSymbol(zu)) {
        kindAnhaengen(k, ausdruckLesen(false));
        if (nimm(";")) {
            k.mitAnzahl = true;
            kindAnhaengen(k, ausdruckLesen(false));
        } else {
            while (nimm(",")) {
                if (istSymbol(zu)) break;
                kindAnhaengen(k, ausdruckLesen(false));
            }
        }
    }
    erwarte(zu);
}

// `vec![..]` and `vec!(..)` each close with their own bracket; any other opening fails at
// erwarte("(").
KnotenZeiger Parser::vecMakroLesen() {
    KnotenZeiger k = neuerKnoten(Knotenart::VecMakro, akt_.zeile, akt_.spalte);
    weiter();
    const char* zu = ")";
    if (istSymbol("[")) {
        erwarte("[");
        zu = "]";
    } else {
        erwarte("(");
    }
    elementeLesen(*k, zu);
    return k;
}

// The table maps each name to its Makroart and to whether it ends with a line break. A name
// missing from the table leaves makro and zeilenende as the new node had them.
KnotenZeiger Parser::makroLesen() {
    static const struct {
        const char* name;
        Makroart art;
        bool zeilenende;
    } makros[] = {
        {"println!", Makroart::Ausgabe, true},          {"print!", Makroart::Ausgabe, false},
        {"eprintln!", Makroart::Fehlerausgabe, true},   {"eprint!", Makroart::Fehlerausgabe, false},
        {"format!", Makroart::Format, true},            {"panic!", Makroart::Panik, true},
        {"assert!", Makroart::Assert, true},            {"assert_eq!", Makroart::AssertGleich, true},
        {"assert_ne!", Makroart::AssertUngleich, true}, {"todo!", Makroart::Todo, true},
        {"unimplemented!", Makroart::Nichtimplementiert, true}, {"unreachable!", Makroart::Unerreichbar, true},
        {"dbg!", Makroart::Dbg, true},
        {"write!", Makroart::Schreiben, false},         {"writeln!", Makroart::Schreiben, true},
    };
    KnotenZeiger k = neuerKnoten(Knotenart::Makro, akt_.zeile, akt_.spalte);
    const std::string name = akt_.text;
    for (const auto& m : makros) {
        if (name == m.name) {
            k->makro = m.art;
            k->zeilenende = m.zeilenende;
        }
    }
    // Only `write!` and `writeln!` keep their name in text; assert! and dbg! fill text with quoted
    // source instead.
    if (k->makro == Makroart::Schreiben) k->text = name;
    weiter();
    erwarte("(");
    // `dbg!` takes one value and an optional trailing comma. Its text runs from the value's first
    // token to the end of its last, with white space folded.
    if (k->makro == Makroart::Dbg) {
        // One value, quoted as written.
        if (istSymbol(")")) fehlerHier("error: `dbg!` braucht hier einen Wert, etwa `dbg!(x)`");
        const size_t anfang = akt_.anfang;
        kindAnhaengen(*k, ausdruckLesen(false));
        k->text = leerraumFalten(lexer_.quelle().substr(anfang, vorigesEnde_ - anfang));
        nimm(",");
        erwarte(")");
        return k;
    }
    // The operands before the template: the condition of `assert!`, whose
    // text the failure message quotes, and the two sides of `assert_eq!`.
    const size_t operanden = k->makro == Makroart::Assert || k->makro == Makroart::Schreiben ? 1
                             : k->makro == Makroart::AssertGleich || k->makro == Makroart::AssertUngleich ? 2
                                                                                                            : 0;
    for (size_t i = 0; i < operanden; ++i) {
        if (istSymbol(")") || akt_.art == TokenArt::Dateiende)
            fehlerHier("error: `" + name + "` braucht " +
                       (k->makro == Makroart::Schreiben ? std::string("ein Ziel, etwa `" + name + "(s, \"{}\", x)`")
                        : operanden == 1                ? std::string("eine Bedingung")
                                                        : std::string("zwei Werte zum Vergleichen")));
        const size_t anfang = akt_.anfang;
        kindAnhaengen(*k, ausdruckLesen(false));
        if (k->makro == Makroart::Assert) k->text = leerraumFalten(lexer_.quelle().substr(anfang, vorigesEnde_ - anfang));
        if (i + 1 < operanden) erwarte(",");
    }
    // With operands, a template follows only when a comma is followed by something other than `)`,
    // so `assert!(x,)` has none. Without operands, there is none only if `)` comes next. In
    // `assert_eq!(a, b, "{}", c)` the comma after b leads to the template.
    const bool ohneVorlage = operanden > 0 ? !(nimm(",") && !istSymbol(")")) : istSymbol(")");
    // format!, print!, eprint! and write! need a template. println!, eprintln! and writeln!
    // without one get a Vorlage built from one empty string, and the other macros get none.
    if (!ohneVorlage) {
        vorlageLesen(*k, name);
    } else if (k->makro == Makroart::Format ||
               ((k->makro == Makroart::Ausgabe || k->makro == Makroart::Fehlerausgabe ||
                 k->makro == Makroart::Schreiben) &&
                !k->zeilenende)) {
        fehlerHier("error: `" + name + "` braucht eine Vorlage, etwa `" + name +
                   (k->makro == Makroart::Schreiben ? "(s, " : "(") + "\"{}\", x)`");
    } else if (k->makro == Makroart::Ausgabe || k->makro == Makroart::Fehlerausgabe ||
               k->makro == Makroart::Schreiben) {
        k->vorlage = std::make_shared<Vorlage>(Vorlage{{std::string()}, {}, 0});
    }
    erwarte(")");
    return k;
}

// Looks one token ahead in the raw source: `x = 5` is named, while `x == 5` and `x => ..` are not.
// A `=` must have at least one byte after it.
bool Parser::istBenanntesArgument() const {
    if (akt_.art != TokenArt::Name || akt_.text.back() == '!') return false;
    // One token ahead, read from the source: `=` alone, not `==` or `=>`.
    const std::string& q = lexer_.quelle();
    size_t i = akt_.ende;
    while (i < q.size() && (q[i] == ' ' || q[i] == '\t' || q[i] == '\n' || q[i] == '\r')) ++i;
    return i + 1 < q.size() && q[i] == '=' && q[i + 1] != '=' && q[i + 1] != '>';
}

void Parser::vorlageLesen(Knoten& makro, const std::string& makroname) {
    if (akt_.art != TokenArt::Zeichenkette)
        fehlerHier("error: das erste Argument von " + makroname +
                   " ist eine Zeichenkette in Anführungszeichen");
    Vorlagenaufruf aufruf;
    aufruf.zeile = akt_.zeile;
    // The text begins after the quote, or after `r#..."` of a raw string.
    aufruf.spalte = akt_.spalte + 1 + int32_t(lexer_.quelle().find('"', akt_.anfang) - akt_.anfang);
    const std::string text = std::move(akt_.text);
    weiter();
    // Positional arguments start at this child index, after the operands.
    const size_t erstesKind = makro.kinder.size();
    std::vector<KnotenZeiger> benannte;
    // Positional arguments go straight into the macro, while named ones are held apart and
    // appended after the unused check. The children end up as operands, then positional, then
    // named, then captured names.
    while (nimm(",")) {
        if (istSymbol(")")) break;
        if (istBenanntesArgument()) {
            aufruf.benannte.push_back(std::move(akt_.text));
            weiter();
            // The first weiter skips the name (already moved out), the second the `=`.
            weiter();  // the `=`
            benannte.push_back(ausdruckLesen(false));
            continue;
        }
        if (!benannte.empty())
            fehlerHier("error: nach benannten Argumenten (`name = wert`) stehen keine Werte ohne Namen mehr");
        kindAnhaengen(makro, ausdruckLesen(false));
        ++aufruf.positionelle;
    }
    // A syntax error in the call comes before the template's own.
    if (!istSymbol(")")) erwarte(")");
    Vorlage v = ::vorlageLesen(text, aufruf);
    v.erstesKind = erstesKind;
    // benutzt counts positional arguments first, then named ones. Each unused argument is reported
    // at its own position.
    for (size_t i = 0; i < aufruf.benutzt.size(); ++i) {
        if (aufruf.benutzt[i]) continue;
        const Knoten& unbenutzt = i < aufruf.positionelle ? *makro.kinder[erstesKind + i]
                                                          : *benannte[i - aufruf.positionelle];
        fehler(unbenutzt.zeile, unbenutzt.spalte,
               i < aufruf.positionelle
                   ? "error: dieser Wert wird in der Vorlage nie benutzt -- jeder Wert braucht einen Platzhalter `{}`"
                   : "error: das benannte Argument `" + aufruf.benannte[i - aufruf.positionelle] +
                         "` wird in der Vorlage nie benutzt");
    }
    for (KnotenZeiger& b : benannte) kindAnhaengen(makro, std::move(b));
    // For `write!(s, "..", a, k = b)` the children are s, a and b, followed by one Name node per
    // captured entry. erstesKind is 1 and erstesErfasstes is 3.
    v.erstesErfasstes = makro.kinder.size();
    for (const Erfassung& e : aufruf.erfasst) {
        KnotenZeiger n = neuerKnoten(Knotenart::Name, e.zeile, e.spalte);
        n->text = e.name;
        kindAnhaengen(makro, std::move(n));
    }
    makro.vorlage = std::make_shared<Vorlage>(std::move(v));
}
