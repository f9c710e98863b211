// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in methods of the language's types: the one list of their
// names, receivers, parameters and results. The checker types calls by it;
// the run time takes each method's code from it and dispatches on the code.
#pragma once

#include <cstdint>
#include <string>

// The run time's codes of the built-in methods.
enum class Methode : uint8_t {
    Unbekannt = 0,
    // The mutating group: the receiver is resolved as a place.
    Push,
    PushStr,
    Clear,
    Pop,
    Swap,
    Sort,
    Remove,
    Truncate,
    Insert,
    // The reading group.
    Clone,
    Len,
    IsEmpty,
    Selbst,  // iter, into_iter, as_str: the receiver itself
    Sum,
    ToString,
    // Numbers.
    Sqrt,
    Sin,
    Cos,
    Tan,
    Exp,
    Ln,
    Log10,
    Floor,
    Ceil,
    Round,
    Abs,
    Powi,
    Powf,
    Max,
    Min,
    IsNan,
    // Integers only.
    WrappingAdd,
    WrappingSub,
    WrappingMul,
    SaturatingAdd,
    SaturatingSub,
    SaturatingMul,
    RemEuclid,
    // Strings.
    Trim,
    // Reading input: `stdin().read_line(&mut s)`, `stdin().lines()`,
    // `stdout().flush()`, and the `unwrap`/`expect` and `parse` of their chains.
    ReadLine,
    Lines,
    Flush,
    Unwrap,
    Expect,
    Parse,
    // Option and Result.
    UnwrapOr,
    IsSome,
    IsNone,
    IsOk,
    IsErr,
    // Looking up a Vec's elements.
    Get,
    First,
    Last,
    // Integers: None on overflow or division by zero.
    CheckedAdd,
    CheckedSub,
    CheckedMul,
    CheckedDiv,
    // Looking into texts and chars: the Option of what is found.
    Find,
    ToDigit,
    IterMut,  // `iter_mut`: the receiver borrowed `&mut`
    // Strings and chars (textmethoden.cpp).
    Chars,
    Bytes,
    SplitWhitespace,
    Split,
    Zeilen,  // `lines` of a text
    TrimStart,
    TrimEnd,
    ToUppercase,
    ToLowercase,
    Contains,
    StartsWith,
    EndsWith,
    Replace,
    Repeat,
    IsAlphabetic,
    IsNumeric,
    IsAlphanumeric,
    IsAsciiDigit,
    IsWhitespace,
    IsUppercase,
    IsLowercase,
    IsAsciiAlphabetic,
    IsAsciiUppercase,
    IsAsciiLowercase,
    IsAsciiPunctuation,
    IsAscii,
    ToAsciiUppercase,
    ToAsciiLowercase,
    IsDigit,
    IsAsciiAlphanumeric,
    IsAsciiWhitespace,
    IsAsciiHexdigit,
    EqIgnoreAsciiCase,
    LenUtf8,
    // Iterators (iteratoren.cpp).
    Rev,
    Count,
    Collect,
    OkOr,
};

// What a method is called on (after auto-deref).
enum class Empfaenger : uint8_t {
    Vec,
    String,
    Text,         // String or str
    Ganzzahl,
    Vorzeichen,   // a signed integer or a float
    Kommazahl,
    Zahl,         // any number
    Iterator,
    Klonbar,      // any type that is Clone
    Anzeigbar,    // any type that is Display
    Ergebnis,     // Option or Result
    Eingabestrom,
    Ausgabestrom,
    Option,
    Result,
    Zeichen,  // char
};

// A parameter or result type, relative to the receiver.
enum class Sigtyp : uint8_t {
    Selbst,           // the receiver's own type (dereferenced)
    Element,          // a Vec's element, an iterator's item
    ElementVerweis,   // `&` of a Vec's element
    OptionElement,    // `Option<element>`
    IterElement,      // an iterator over the elements
    IterVerweis,      // an iterator over references to the elements
    Summe,            // the number type an iterator's items add up to
    Usize,
    U32,
    I32,
    Bool,
    Char,
    Einheit,
    StrVerweis,       // &str
    String,
    StringVerweisMut,  // &mut String
    ErgebnisUsize,     // Result<usize, _>
    ErgebnisEinheit,   // Result<(), _>
    IterZeilen,        // an iterator over Result<String, _>
    ErgebnisZiel,      // `parse`: Result<T, _>, T given by `::<T>` or inferred
    OptionElementVerweis,  // `Option<&element>`
    OptionSelbst,          // `Option<receiver>`
    OptionUsize,
    OptionU32,
    VecElement,        // `Vec<element>`
    IterVerweisMut,    // an iterator over `&mut` to the elements
    IterZeichen,       // an iterator over chars
    IterBytes,         // an iterator over u8
    IterTexte,         // an iterator over &str
    Muster,            // what a text is searched for: &str, &String or char
    Sammlung,          // `collect`: String or Vec<item>, given by `::<T>` or the context
    Frei,               // any type, the same one wherever it stands in one entry
    ErgebnisMitFrei,    // `Result<element, Frei>`
};

struct Methodeneintrag {
    const char* name;
    Methode code;
    Empfaenger empfaenger;
    bool veraendernd;  // takes `&mut self`
    uint8_t anzahl;    // arguments besides the receiver
    Sigtyp parameter[2];
    Sigtyp ergebnis;
};

// The entries of that name (several when receivers differ); `anzahl` gets
// their number. Null when no built-in method has the name.
const Methodeneintrag* methodenSuchen(const std::string& name, size_t& anzahl);

inline bool istVeraendernd(Methode code) { return code >= Methode::Push && code <= Methode::Insert; }
inline bool istEingabemethode(Methode code) { return code >= Methode::ReadLine && code <= Methode::Parse; }

inline bool istTextmethode(Methode code) { return code >= Methode::Chars && code <= Methode::LenUtf8; }
inline bool istIteratormethode(Methode code) { return code >= Methode::Rev && code <= Methode::Collect; }

inline Methode methodenCode(const std::string& name) {
    size_t n = 0;
    const Methodeneintrag* e = methodenSuchen(name, n);
    return e ? e->code : Methode::Unbekannt;
}
