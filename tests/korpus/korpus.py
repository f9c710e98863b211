# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the corpus: its programs and the verdicts recorded beside them.

A verdict file NAME.urteil holds one of four forms (see README.md):

    ok                          compiled; ran to the end with status 0
    panik 101 LINE              compiled; panicked at LINE with status 101,
    MESSAGE LINES...            the panic message follows, line by line
    err 1                       compiled; main returned Err, status 1,
    STDERR LINES...             its standard error follows (`Error: ...`)
    fehler CODE LINE [LINT]     rejected; CODE is E.... or "-" for a lint
                                without a code, then LINT names it

For "ok", "panik" and "err", NAME.out holds the program's exact standard output;
a program that ends with "ok" and wrote to standard error (eprintln!) has that
in NAME.err.
"""

import os

HIER = os.path.dirname(os.path.abspath(__file__))


class Urteil:
    """One verdict: art is "ok", "panik", "err" or "fehler"."""

    def __init__(self, art, zeile=None, code=None, lint=None, meldung=None,
                 ausgabe=b"", fehlerausgabe=b""):
        self.art = art
        self.zeile = zeile
        self.code = code
        self.lint = lint
        self.meldung = meldung or []
        self.ausgabe = ausgabe
        self.fehlerausgabe = fehlerausgabe

    def text(self):
        """The verdict file's content."""
        if self.art == "ok":
            return "ok\n"
        if self.art == "panik":
            return "panik 101 %d\n%s" % (
                self.zeile, "".join(z + "\n" for z in self.meldung))
        if self.art == "err":
            return "err 1\n" + "".join(z + "\n" for z in self.meldung)
        kopf = "fehler %s %d" % (self.code or "-", self.zeile)
        return kopf + (" " + self.lint if self.lint else "") + "\n"

    def kurz(self):
        """One line for reports."""
        if self.art == "ok":
            return "ok"
        if self.art == "panik":
            erste = self.meldung[0] if self.meldung else ""
            return "panik in Zeile %d: %s" % (self.zeile, erste)
        if self.art == "err":
            return "main gibt Err zurück: %s" % (self.meldung[0] if self.meldung else "")
        return "fehler %s in Zeile %d%s" % (
            self.code or "-", self.zeile, " (" + self.lint + ")" if self.lint else "")

    def __eq__(self, other):
        return (self.art, self.zeile, self.code, self.lint, self.meldung,
                self.ausgabe, self.fehlerausgabe) == (
                    other.art, other.zeile, other.code, other.lint,
                    other.meldung, other.ausgabe, other.fehlerausgabe)


def urteil_lesen(text, ausgabe, fehlerausgabe=b""):
    """Parses a verdict file; raises ValueError on anything malformed."""
    zeilen = text.split("\n")
    if zeilen and zeilen[-1] == "":
        zeilen.pop()
    if not zeilen:
        raise ValueError("leere Urteilsdatei")
    teile = zeilen[0].split(" ")
    if teile == ["ok"] and len(zeilen) == 1:
        return Urteil("ok", ausgabe=ausgabe, fehlerausgabe=fehlerausgabe)
    if len(teile) == 3 and teile[:2] == ["panik", "101"] and teile[2].isdigit() \
            and len(zeilen) >= 2:
        return Urteil("panik", zeile=int(teile[2]), meldung=zeilen[1:],
                      ausgabe=ausgabe)
    if teile == ["err", "1"] and len(zeilen) >= 2:
        return Urteil("err", meldung=zeilen[1:], ausgabe=ausgabe)
    if teile[0] == "fehler" and len(zeilen) == 1 and len(teile) in (3, 4) \
            and teile[2].isdigit():
        code = teile[1]
        if code == "-" and len(teile) == 4:
            return Urteil("fehler", zeile=int(teile[2]), lint=teile[3])
        if len(code) == 5 and code[0] == "E" and code[1:].isdigit() and len(teile) == 3:
            return Urteil("fehler", zeile=int(teile[2]), code=code)
    raise ValueError("unlesbares Urteil: %r" % zeilen[0])


def gruppen(wurzel=HIER):
    """The group folders, sorted."""
    return sorted(d for d in os.listdir(wurzel)
                  if os.path.isdir(os.path.join(wurzel, d)) and not d.startswith(("_", ".")))


def programme(gruppe, wurzel=HIER):
    """(name, path of NAME.rs) of every program in a group, sorted."""
    ordner = os.path.join(wurzel, gruppe)
    return [(d[:-3], os.path.join(ordner, d))
            for d in sorted(os.listdir(ordner)) if d.endswith(".rs")]


def aufgezeichnet(rs_pfad):
    """The recorded verdict beside a program, or None when there is none."""
    basis = rs_pfad[:-3]
    try:
        with open(basis + ".urteil", encoding="utf-8") as f:
            text = f.read()
    except FileNotFoundError:
        return None
    return urteil_lesen(text, lesen(basis + ".out"), lesen(basis + ".err"))


def lesen(pfad):
    """A file's bytes; a missing file stands for empty."""
    try:
        with open(pfad, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return b""


def speichern(rs_pfad, urteil):
    """Writes NAME.urteil, NAME.out where the program ran, and NAME.err
    where it ran to the end and wrote to standard error."""
    basis = rs_pfad[:-3]
    with open(basis + ".urteil", "w", encoding="utf-8") as f:
        f.write(urteil.text())
    beiseite = {".out": None if urteil.art == "fehler" else urteil.ausgabe,
                ".err": urteil.fehlerausgabe or None}
    for endung, inhalt in beiseite.items():
        if inhalt is not None:
            with open(basis + endung, "wb") as f:
                f.write(inhalt)
        elif os.path.exists(basis + endung):
            os.remove(basis + endung)


def auswahl(argumente):
    """Programs named on the command line (groups or .rs files), or all."""
    if not argumente:
        return [(g, n, p) for g in gruppen() for n, p in programme(g)]
    liste = []
    for a in argumente:
        a = os.path.abspath(a)
        if a.endswith(".rs"):
            liste.append((os.path.basename(os.path.dirname(a)),
                          os.path.basename(a)[:-3], a))
        else:
            liste += [(os.path.basename(a), n, p)
                      for n, p in programme(os.path.basename(a), os.path.dirname(a))]
    return liste
