// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "front/treiber.h"

#include <cstdio>
#include <new>
#include <string>
#include <utility>

#include "check/besitzpruefung.h"
#include "check/typpruefung.h"
#include "eval/deuter.h"
#include "front/fehler.h"
#include "front/lexer.h"
#include "front/parser.h"

namespace {

// Writes one diagnostic line. The reader of these lines takes everything up
// to the line end as the message, so a line break inside the message (from a
// multi-line string literal shown in it) is written as `\n` or `\r`.
void diagnoseSchreiben(int32_t zeile, int32_t spalte, const std::string& meldung) {
    std::fflush(stdout);
    std::string zeilentext = "oxlet:" + std::to_string(zeile) + ":" + std::to_string(spalte) + " ";
    zeilentext.reserve(zeilentext.size() + meldung.size() + 1);
    for (char c : meldung) {
        if (c == '\n')
            zeilentext += "\\n";
        else if (c == '\r')
            zeilentext += "\\r";
        else
            zeilentext += c;
    }
    zeilentext += '\n';
    std::fwrite(zeilentext.data(), 1, zeilentext.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

int lauf(const std::string& quelltext) {
    int status = 0;
    try {
        Programm programm;
        {
            Lexer lexer(quelltext);
            Parser parser(lexer);
            parser.programmLesen(programm);
        }
        // Every check runs before `main` starts, so that a rejected program
        // prints nothing: lifetimes in signatures, types, then ownership and
        // borrowing; the lints come last, as with rustc.
        lebensdauerAngabenPruefen(programm);
        Typen typen;
        typenPruefen(programm, typen);
        besitzPruefen(programm, typen);
        if (!typen.lints.empty()) throw typen.lints.front();
        Deuter deuter(std::move(programm), typen);
        deuter.starten();
        if (deuter.hauptFehlgeschlagen()) status = 1;
    } catch (const Fehler& f) {
        diagnoseSchreiben(f.zeile, f.spalte, f.meldung);
        status = 1;
    } catch (const Abbruch&) {
        diagnoseSchreiben(0, 0, "error[E0268]: `break` steht außerhalb einer Schleife");
        status = 1;
    } catch (const Naechster&) {
        diagnoseSchreiben(0, 0, "error[E0268]: `continue` steht außerhalb einer Schleife");
        status = 1;
    } catch (const std::bad_alloc&) {
        // A program that asks for more memory than there is ends like any
        // other failed run instead of aborting.
        diagnoseSchreiben(0, 0,
                          "error: der Speicher ist voll -- das Programm legt mehr Daten an, als "
                          "hier Platz haben");
        status = 1;
    }
    std::fflush(stdout);
    return status;
}
