// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/methodentabelle.h"

#include <cstring>

namespace {

using E = Empfaenger;
using S = Sigtyp;
using M = Methode;

// Entries of one name stand together.
const Methodeneintrag kMethoden[] = {
    {"push", M::Push, E::Vec, true, 1, {S::Element}, S::Einheit},
    {"push", M::Push, E::String, true, 1, {S::Char}, S::Einheit},
    {"push_str", M::PushStr, E::String, true, 1, {S::StrVerweis}, S::Einheit},
    {"clear", M::Clear, E::Vec, true, 0, {}, S::Einheit},
    {"clear", M::Clear, E::String, true, 0, {}, S::Einheit},
    {"pop", M::Pop, E::Vec, true, 0, {}, S::OptionElement},
    {"swap", M::Swap, E::Vec, true, 2, {S::Usize, S::Usize}, S::Einheit},
    {"sort", M::Sort, E::Vec, true, 0, {}, S::Einheit},
    {"insert", M::Insert, E::Vec, true, 2, {S::Usize, S::Element}, S::Einheit},
    {"remove", M::Remove, E::Vec, true, 1, {S::Usize}, S::Element},
    {"truncate", M::Truncate, E::Vec, true, 1, {S::Usize}, S::Einheit},
    {"clone", M::Clone, E::Klonbar, false, 0, {}, S::Selbst},
    {"len", M::Len, E::Vec, false, 0, {}, S::Usize},
    {"len", M::Len, E::Text, false, 0, {}, S::Usize},
    {"is_empty", M::IsEmpty, E::Vec, false, 0, {}, S::Bool},
    {"is_empty", M::IsEmpty, E::Text, false, 0, {}, S::Bool},
    {"iter", M::Selbst, E::Vec, false, 0, {}, S::IterVerweis},
    {"into_iter", M::Selbst, E::Vec, false, 0, {}, S::IterElement},
    {"iter_mut", M::IterMut, E::Vec, false, 0, {}, S::IterVerweisMut},
    {"as_str", M::Selbst, E::String, false, 0, {}, S::StrVerweis},
    // A copy of the elements, not the same Vec.
    {"to_vec", M::Clone, E::Vec, false, 0, {}, S::VecElement},
    {"sum", M::Sum, E::Iterator, false, 0, {}, S::Summe},
    {"to_string", M::ToString, E::Anzeigbar, false, 0, {}, S::String},
    {"to_owned", M::ToString, E::Text, false, 0, {}, S::String},
    {"into", M::ToString, E::Text, false, 0, {}, S::String},
    {"sqrt", M::Sqrt, E::Kommazahl, false, 0, {}, S::Selbst},
    {"sin", M::Sin, E::Kommazahl, false, 0, {}, S::Selbst},
    {"cos", M::Cos, E::Kommazahl, false, 0, {}, S::Selbst},
    {"tan", M::Tan, E::Kommazahl, false, 0, {}, S::Selbst},
    {"exp", M::Exp, E::Kommazahl, false, 0, {}, S::Selbst},
    {"ln", M::Ln, E::Kommazahl, false, 0, {}, S::Selbst},
    {"log10", M::Log10, E::Kommazahl, false, 0, {}, S::Selbst},
    {"floor", M::Floor, E::Kommazahl, false, 0, {}, S::Selbst},
    {"ceil", M::Ceil, E::Kommazahl, false, 0, {}, S::Selbst},
    {"round", M::Round, E::Kommazahl, false, 0, {}, S::Selbst},
    {"abs", M::Abs, E::Vorzeichen, false, 0, {}, S::Selbst},
    {"powi", M::Powi, E::Kommazahl, false, 1, {S::I32}, S::Selbst},
    {"pow", M::Powi, E::Ganzzahl, false, 1, {S::U32}, S::Selbst},
    {"powf", M::Powf, E::Kommazahl, false, 1, {S::Selbst}, S::Selbst},
    {"max", M::Max, E::Zahl, false, 1, {S::Selbst}, S::Selbst},
    {"min", M::Min, E::Zahl, false, 1, {S::Selbst}, S::Selbst},
    {"is_nan", M::IsNan, E::Kommazahl, false, 0, {}, S::Bool},
    {"wrapping_add", M::WrappingAdd, E::Ganzzahl, false, 1, {S::Selbst}, S::Selbst},
    {"wrapping_sub", M::WrappingSub, E::Ganzzahl, false, 1, {S::Selbst}, S::Selbst},
    {"wrapping_mul", M::WrappingMul, E::Ganzzahl, false, 1, {S::Selbst}, S::Selbst},
    {"saturating_add", M::SaturatingAdd, E::Ganzzahl, false, 1, {S::Selbst}, S::Selbst},
    {"saturating_sub", M::SaturatingSub, E::Ganzzahl, false, 1, {S::Selbst}, S::Selbst},
    {"saturating_mul", M::SaturatingMul, E::Ganzzahl, false, 1, {S::Selbst}, S::Selbst},
    {"rem_euclid", M::RemEuclid, E::Ganzzahl, false, 1, {S::Selbst}, S::Selbst},
    {"trim", M::Trim, E::Text, false, 0, {}, S::StrVerweis},
    {"read_line", M::ReadLine, E::Eingabestrom, false, 1, {S::StringVerweisMut}, S::ErgebnisUsize},
    {"lines", M::Lines, E::Eingabestrom, false, 0, {}, S::IterZeilen},
    {"lines", M::Zeilen, E::Text, false, 0, {}, S::IterTexte},
    {"flush", M::Flush, E::Ausgabestrom, false, 0, {}, S::ErgebnisEinheit},
    {"unwrap", M::Unwrap, E::Ergebnis, false, 0, {}, S::Element},
    {"expect", M::Expect, E::Ergebnis, false, 1, {S::StrVerweis}, S::Element},
    {"parse", M::Parse, E::Text, false, 0, {}, S::ErgebnisZiel},
    {"unwrap_or", M::UnwrapOr, E::Ergebnis, false, 1, {S::Element}, S::Element},
    {"is_some", M::IsSome, E::Option, false, 0, {}, S::Bool},
    {"is_none", M::IsNone, E::Option, false, 0, {}, S::Bool},
    {"is_ok", M::IsOk, E::Result, false, 0, {}, S::Bool},
    {"is_err", M::IsErr, E::Result, false, 0, {}, S::Bool},
    {"get", M::Get, E::Vec, false, 1, {S::Usize}, S::OptionElementVerweis},
    {"first", M::First, E::Vec, false, 0, {}, S::OptionElementVerweis},
    {"last", M::Last, E::Vec, false, 0, {}, S::OptionElementVerweis},
    {"checked_add", M::CheckedAdd, E::Ganzzahl, false, 1, {S::Selbst}, S::OptionSelbst},
    {"checked_sub", M::CheckedSub, E::Ganzzahl, false, 1, {S::Selbst}, S::OptionSelbst},
    {"checked_mul", M::CheckedMul, E::Ganzzahl, false, 1, {S::Selbst}, S::OptionSelbst},
    {"checked_div", M::CheckedDiv, E::Ganzzahl, false, 1, {S::Selbst}, S::OptionSelbst},
    {"find", M::Find, E::Text, false, 1, {S::Muster}, S::OptionUsize},
    {"ok_or", M::OkOr, E::Option, false, 1, {S::Frei}, S::ErgebnisMitFrei},
    {"to_digit", M::ToDigit, E::Zeichen, false, 1, {S::U32}, S::OptionU32},
    {"chars", M::Chars, E::Text, false, 0, {}, S::IterZeichen},
    {"bytes", M::Bytes, E::Text, false, 0, {}, S::IterBytes},
    {"split_whitespace", M::SplitWhitespace, E::Text, false, 0, {}, S::IterTexte},
    {"split", M::Split, E::Text, false, 1, {S::Muster}, S::IterTexte},
    {"trim_start", M::TrimStart, E::Text, false, 0, {}, S::StrVerweis},
    {"trim_end", M::TrimEnd, E::Text, false, 0, {}, S::StrVerweis},
    {"to_uppercase", M::ToUppercase, E::Text, false, 0, {}, S::String},
    {"to_lowercase", M::ToLowercase, E::Text, false, 0, {}, S::String},
    {"contains", M::Contains, E::Text, false, 1, {S::Muster}, S::Bool},
    {"starts_with", M::StartsWith, E::Text, false, 1, {S::Muster}, S::Bool},
    {"ends_with", M::EndsWith, E::Text, false, 1, {S::Muster}, S::Bool},
    {"replace", M::Replace, E::Text, false, 2, {S::Muster, S::StrVerweis}, S::String},
    {"repeat", M::Repeat, E::Text, false, 1, {S::Usize}, S::String},
    {"is_alphabetic", M::IsAlphabetic, E::Zeichen, false, 0, {}, S::Bool},
    {"is_numeric", M::IsNumeric, E::Zeichen, false, 0, {}, S::Bool},
    {"is_alphanumeric", M::IsAlphanumeric, E::Zeichen, false, 0, {}, S::Bool},
    {"is_ascii_digit", M::IsAsciiDigit, E::Zeichen, false, 0, {}, S::Bool},
    {"is_whitespace", M::IsWhitespace, E::Zeichen, false, 0, {}, S::Bool},
    {"is_uppercase", M::IsUppercase, E::Zeichen, false, 0, {}, S::Bool},
    {"is_lowercase", M::IsLowercase, E::Zeichen, false, 0, {}, S::Bool},
    {"is_ascii_alphabetic", M::IsAsciiAlphabetic, E::Zeichen, false, 0, {}, S::Bool},
    {"is_ascii_uppercase", M::IsAsciiUppercase, E::Zeichen, false, 0, {}, S::Bool},
    {"is_ascii_lowercase", M::IsAsciiLowercase, E::Zeichen, false, 0, {}, S::Bool},
    {"is_ascii_punctuation", M::IsAsciiPunctuation, E::Zeichen, false, 0, {}, S::Bool},
    {"is_ascii", M::IsAscii, E::Zeichen, false, 0, {}, S::Bool},
    {"is_ascii", M::IsAscii, E::Text, false, 0, {}, S::Bool},
    {"to_ascii_uppercase", M::ToAsciiUppercase, E::Zeichen, false, 0, {}, S::Selbst},
    {"to_ascii_uppercase", M::ToAsciiUppercase, E::Text, false, 0, {}, S::String},
    {"to_ascii_lowercase", M::ToAsciiLowercase, E::Zeichen, false, 0, {}, S::Selbst},
    {"to_ascii_lowercase", M::ToAsciiLowercase, E::Text, false, 0, {}, S::String},
    {"is_digit", M::IsDigit, E::Zeichen, false, 1, {S::U32}, S::Bool},
    {"is_ascii_alphanumeric", M::IsAsciiAlphanumeric, E::Zeichen, false, 0, {}, S::Bool},
    {"is_ascii_whitespace", M::IsAsciiWhitespace, E::Zeichen, false, 0, {}, S::Bool},
    {"is_ascii_hexdigit", M::IsAsciiHexdigit, E::Zeichen, false, 0, {}, S::Bool},
    {"eq_ignore_ascii_case", M::EqIgnoreAsciiCase, E::Text, false, 1, {S::StrVerweis}, S::Bool},
    {"len_utf8", M::LenUtf8, E::Zeichen, false, 0, {}, S::Usize},
    {"rev", M::Rev, E::Iterator, false, 0, {}, S::Selbst},
    {"count", M::Count, E::Iterator, false, 0, {}, S::Usize},
    {"collect", M::Collect, E::Iterator, false, 0, {}, S::Sammlung},
};

}  // namespace

// Scans kMethoden from the front and returns the first entry of the name's group. The caller reads
// `anzahl` consecutive entries from there, e.g. `erster[0]` is the Vec `push` and `erster[1]` the
// String one. The pointer addresses the static table, so it stays valid for the whole run.
const Methodeneintrag* methodenSuchen(const std::string& name, size_t& anzahl) {
    // Reset first, so a miss leaves 0 rather than whatever the caller passed in. methodenCode uses
    // only the returned pointer and ignores the count.
    anzahl = 0;
    // Stays null until the first entry with the name is seen. Once it is set, a mismatch no longer
    // means "skip" but "stop".
    const Methodeneintrag* erster = nullptr;
    // A name with no entry costs a full pass over the table and returns null with `anzahl` 0. A
    // name that is found stops right after its group.
    for (const Methodeneintrag& e : kMethoden) {
        // Compares the std::string with the entry's C string by content, so spelling and case must
        // match exactly: `Push` or `push ` find nothing.
        if (name != e.name) {
            // The first mismatch after a match ends the search. That is why entries of one name
            // must stand together: a further `push` entry placed lower down would be neither
            // counted nor reachable through the returned pointer.
            if (erster) break;
            // Entries before the group are passed over. Searching `pop` first skips the two
            // `push`, the `push_str` and the two `clear` entries.
            continue;
        }
        // Only the first match is kept. The others are reached by offset from it, which holds only
        // because the group is contiguous.
        if (!erster) erster = &e;
        // Counts the receivers that share the name: 2 for `push`, `clear`, `len`, `lines` and
        // `is_ascii`, and 1 for `clone` or `sum`.
        ++anzahl;
    }
    // Null only when nothing matched; otherwise `anzahl` is at least 1.
    return erster;
}
