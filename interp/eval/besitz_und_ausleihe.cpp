// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Ownership as the run tracks it: reading a variable that was moved (E0382),
// taking `&mut` (E0596 not mutable), writing to a variable directly (E0384
// not mutable). Borrow conflicts are decided before the run, with
// non-lexical lifetimes, in check/.
#include "eval/deuter.h"

#include "eval/diagnose.h"

void Deuter::schreibPruefung(Schritt& k, Zelle* z) {
    if (!z->veraenderlich && !z->name->empty())
        fehlerAn(k, "error[E0384]: `" + *z->name + "` ist nicht veränderlich -- schreibe `let mut " + *z->name + "`");
}

Wert Deuter::nameLesen(Schritt& k, bool verschiebend) {
    Zelle* z = zelleVon(k);
    if (!z && istKonstante(k)) return k.literal;
    if (!z) fehlerAn(k, "error[E0425]: `" + k.text + "` gibt es hier nicht");
    if (z->verschoben)
        fehlerAn(k, "error[E0382]: `" + k.text +
                        "` wurde weitergegeben und gehört jetzt jemand anderem. Wer beides braucht, leiht mit `&" +
                        k.text + "` aus oder kopiert mit `" + k.text + ".clone()`");
    if (verschiebend && istVerschiebeart(z->wert)) {
        // A string literal behaves like Rust's `&str`: handing it on copies it.
        if (z->wert.art == Wertart::Text && z->wert.ausLiteral) {
            Wert kopie = text(z->wert.text());
            kopie.ausLiteral = true;
            kopie.zeichen = z->wert.istZeichen();
            return kopie;
        }
        z->verschoben = true;
    }
    return z->wert;
}

Wert Deuter::ausleihen(Schritt& k) {
    Schritt& x = *k.kind[0];
    if (x.art == Knotenart::Name) {
        Zelle* z = zelleVon(x);
        if (!z) fehlerAn(k, "error[E0425]: `" + x.text + "` gibt es hier nicht");
        if (z->verschoben)
            fehlerAn(k, "error[E0382]: `" + x.text + "` wurde weitergegeben und lässt sich nicht mehr ausleihen");
        if (k.mut && !z->veraenderlich)
            fehlerAn(k, "error[E0596]: `" + x.text + "` ist nicht veränderlich -- `&mut` gibt es nur auf `let mut`");
        return verweis(ZelleRef(z), k.mut);
    }
    if (x.art == Knotenart::Index && x.kind[1]->art == Knotenart::Bereich) return textAusschnitt(x);
    if (x.art == Knotenart::Index || x.art == Knotenart::Feldzugriff) {
        // `&` or `&mut` on an element or field of a variable points at that
        // very slot; a pure place is found without building an Ort.
        if (x.rein) {
            Zelle* besitzer = nullptr;
            bool durchVerweis = false;
            Stelle stelle;
            if (reinerOrt(x, besitzer, durchVerweis, k.mut, &stelle) && stelle.behaelter &&
                (!k.mut || durchVerweis || besitzer->veraenderlich)) {
                ZelleRef zelle = neueZelle(&leererName(), Wert(), k.mut);
                zelle->behaelter = *stelle.behaelter;
                zelle->stelle = stelle.index;
                zelle->feld = stelle.feld;
                return verweis(std::move(zelle), k.mut);
            }
        }
        const Schritt* wurzel = &x;
        while (wurzel->art == Knotenart::Index || wurzel->art == Knotenart::Feldzugriff) wurzel = wurzel->kinder[0];
        // A `&` that is no pure place reads its value as any read does
        // (E0382 and the rest), below.
        if (k.mut && (wurzel->art == Knotenart::Name || wurzel->art == Knotenart::Aufloesung)) {
            Ort ort = ortAufloesen(x);
            SPRUNG_PRUEFEN();
            if (!ort.durchVerweis && !ort.zelle->veraenderlich)
                fehlerAn(k, "error[E0596]: `" + *ort.zelle->name +
                                "` ist nicht veränderlich -- `&mut` gibt es nur auf `let mut`");
            ZelleRef zelle = neueZelle(&leererName(), Wert(), true);
            zelle->behaelter = ort.halter;
            zelle->stelle = ort.stelle;
            zelle->feld = ort.feld;
            return verweis(zelle, true);
        }
    }
    if (x.art == Knotenart::Aufloesung) {
        // `&*r` and `&mut *r` borrow again what r points to.
        Wert r = auswerten(*x.kind[0], false);
        SPRUNG_PRUEFEN();
        if (r.art != Wertart::Verweis || !r.ziel())
            fehlerAn(x, "error[E0614]: nur ein Verweis lässt sich mit `*` auflösen");
        if (k.mut && !r.veraenderlich)
            fehlerAn(k, "error[E0596]: hinter einer gemeinsamen Ausleihe `&` gibt es kein `&mut`");
        return verweis(ZelleRef(r.ziel()), k.mut);
    }
    Wert w = auswerten(x, false);
    SPRUNG_PRUEFEN();
    return verweis(neueZelle(&leererName(), std::move(w), k.mut), k.mut);
}
