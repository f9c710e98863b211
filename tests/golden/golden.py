#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs oxlet on golden cases and compares stdout, stderr and exit status.

    golden.py OXLET AREA_DIR    every case in one folder
    golden.py OXLET --befehlszeile    command line (status 2) and stream order

A case is NAME.rs, or NAME.gen.py whose standard output is the program
(for inputs too large to keep in the repository). NAME.ein, if there is one,
is the program's standard input (empty otherwise). NAME.out and NAME.err
hold the expected standard output and standard error byte for byte; a
missing file stands for empty. The expected status is 1 when NAME.err is
non-empty, else 0.
"""

import difflib
import os
import subprocess
import sys
import tempfile

ZEITLIMIT = 60  # seconds per case; generous for sanitizer builds


def lesen(pfad):
    try:
        with open(pfad, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return b""


def unterschied(name, erwartet, erhalten):
    zeilen = difflib.unified_diff(
        erwartet.decode("utf-8", "replace").splitlines(True),
        erhalten.decode("utf-8", "replace").splitlines(True),
        "erwartet/" + name, "erhalten/" + name)
    text = "".join(z if z.endswith("\n") else z + "\n\\ kein Zeilenende\n" for z in zeilen)
    if len(text) > 4000:
        text = text[:4000] + "... (gekuerzt)\n"
    return text


def ausfuehren(befehl, cwd=None, eingabe=b""):
    try:
        p = subprocess.run(befehl, input=eingabe, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           timeout=ZEITLIMIT, cwd=cwd)
    except subprocess.TimeoutExpired:
        return None
    return p.returncode, p.stdout, p.stderr


def vergleichen(name, ergebnis, out, err, status):
    """Returns the report of a failing case, or None when it passes."""
    if ergebnis is None:
        return "%s: nach %d s abgebrochen\n" % (name, ZEITLIMIT)
    rc, stdout, stderr = ergebnis
    bericht = ""
    if rc != status:
        bericht += "Status: erwartet %d, erhalten %d\n" % (status, rc)
    if stdout != out:
        bericht += unterschied(name + ".out", out, stdout)
    if stderr != err:
        bericht += unterschied(name + ".err", err, stderr)
    return ("%s:\n%s" % (name, bericht)) if bericht else None


def faelle(ordner):
    namen = set()
    for datei in os.listdir(ordner):
        if datei.endswith(".gen.py"):
            namen.add(datei[:-len(".gen.py")])
        elif datei.endswith(".rs"):
            namen.add(datei[:-len(".rs")])
    return sorted(namen)


def bereich(oxlet, ordner):
    ergebnisse = []
    with tempfile.TemporaryDirectory() as tmp:
        for name in faelle(ordner):
            basis = os.path.join(ordner, name)
            quelle = basis + ".rs"
            if not os.path.exists(quelle):
                erzeugt = ausfuehren([sys.executable, basis + ".gen.py"])
                if erzeugt is None or erzeugt[0] != 0:
                    ergebnisse.append("%s: Erzeuger gescheitert\n%s" %
                                      (name, erzeugt[2].decode("utf-8", "replace") if erzeugt else ""))
                    continue
                quelle = os.path.join(tmp, name + ".rs")
                with open(quelle, "wb") as f:
                    f.write(erzeugt[1])
            out = lesen(basis + ".out")
            err = lesen(basis + ".err")
            status = 1 if err else 0
            ergebnisse.append(vergleichen(name, ausfuehren([oxlet, quelle], eingabe=lesen(basis + ".ein")),
                                          out, err, status))
    return ergebnisse


def befehlszeile(oxlet):
    with tempfile.TemporaryDirectory() as tmp:
        pfad = os.path.join("gibt", "es", "nicht.rs")
        # Both streams into one pipe: what the program printed must come
        # before the diagnostic.
        programm = os.path.join(tmp, "reihenfolge.rs")
        with open(programm, "wb") as f:
            f.write(b'fn main() {\n    println!("eins");\n    print!("zwei ");\n'
                    b'    let v: Vec<i64> = Vec::new();\n    let x = v[0];\n}\n')
        try:
            p = subprocess.run([oxlet, programm], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               timeout=ZEITLIMIT)
            gemischt = (p.returncode, p.stdout, b"")
        except subprocess.TimeoutExpired:
            gemischt = None
        # A reader that stops early: the endless printer ends with one
        # diagnostic and status 1, not with SIGPIPE.
        endlos = os.path.join(tmp, "endlos.rs")
        with open(endlos, "wb") as f:
            f.write(b'fn main() {\n    loop {\n        println!("ja");\n    }\n}\n')
        leser = subprocess.Popen([oxlet, endlos], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        leser.stdout.read(4)
        leser.stdout.close()
        try:
            fehlertext = leser.stderr.read()
            geschlossen = (leser.wait(timeout=ZEITLIMIT), b"", fehlertext)
        except subprocess.TimeoutExpired:
            leser.kill()
            geschlossen = None
        # A full disk: the last output is written when the program ends.
        hallo = os.path.join(tmp, "hallo.rs")
        with open(hallo, "wb") as f:
            f.write(b'fn main() {\n    println!("hallo");\n}\n')
        with open("/dev/full", "wb") as voll:
            p = subprocess.run([oxlet, hallo], stdout=voll, stderr=subprocess.PIPE, timeout=ZEITLIMIT)
        platt = (p.returncode, b"", p.stderr)
        return [
            vergleichen("Leser hört auf", geschlossen, b"",
                        "oxlet:3:9 error: die Ausgabe lässt sich nicht schreiben -- wer sie lesen "
                        "sollte, liest nicht mehr\n".encode(), 1),
            vergleichen("volle Platte", platt, b"",
                        "oxlet:0:0 error: die Ausgabe lässt sich nicht schreiben -- auf dem "
                        "Datenträger ist kein Platz mehr\n".encode(), 1),
            vergleichen("Verzeichnis statt Datei", ausfuehren([oxlet, tmp], cwd=tmp),
                        b"", ("oxlet: %s lässt sich nicht öffnen\n" % tmp).encode(), 2),
            vergleichen("Ausgabe vor Diagnose", gemischt,
                        "eins\nzwei oxlet:5:14 panicked: index out of bounds: the len is 0 but the index is 0\n"
                        .encode(), b"", 1),
            vergleichen("ohne Argument", ausfuehren([oxlet], cwd=tmp),
                        b"", b"Aufruf: oxlet datei.rs\n", 2),
            vergleichen("fehlende Datei", ausfuehren([oxlet, pfad], cwd=tmp),
                        b"", ("oxlet: %s lässt sich nicht öffnen\n" % pfad).encode(), 2),
        ]


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("Aufruf: golden.py OXLET (BEREICH | --befehlszeile)\n")
        return 2
    oxlet = os.path.abspath(sys.argv[1])
    if sys.argv[2] == "--befehlszeile":
        ergebnisse = befehlszeile(oxlet)
    else:
        ergebnisse = bereich(oxlet, sys.argv[2])
    fehlgeschlagen = [e for e in ergebnisse if e is not None]
    for e in fehlgeschlagen:
        sys.stdout.write(e + "\n")
    print("%d passed, %d failed" % (len(ergebnisse) - len(fehlgeschlagen), len(fehlgeschlagen)))
    return 1 if fehlgeschlagen else 0


if __name__ == "__main__":
    sys.exit(main())
