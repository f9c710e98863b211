# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Asking rustc: compile one program, run it, read its first error or panic.

Shared by the corpus re-check (`nachpruefen`) and the golden re-check
(`golden_nachpruefen`). RUSTC in the environment picks the compiler; without
it, `rustc` on PATH, else the one rustup installs for root.
"""

import json
import os
import re
import shutil
import subprocess

import korpus

RUSTC = os.environ.get("RUSTC") or shutil.which("rustc") or "/root/.cargo/bin/rustc"
ZEITLIMIT = 30
PANIK_KOPF = re.compile(r"^thread '[^']*'(?: \(\d+\))? panicked at (.*):(\d+):\d+:$")
LINT_NAME = re.compile(r"#\[deny\(([a-z_]+)\)\]")


class Unerwartet(Exception):
    """rustc or the compiled program did something no verdict can express:
    a crash, a time-out, a panic outside the program's own file."""


def zeile_im_programm(spans, rs_pfad):
    """The line an error points at in the program itself: its primary span,
    unless that lies in a macro of the standard library; then the span in
    the program, or the call site the macro was expanded from."""
    datei = os.path.basename(rs_pfad)
    primaer = [s for s in spans if s.get("is_primary")] or spans
    for s in primaer + spans:
        if os.path.basename(s.get("file_name", "")) == datei:
            return s["line_start"]
    s = primaer[0]
    while s.get("expansion") and os.path.basename(s.get("file_name", "")) != datei:
        s = s["expansion"]["span"]
    return s["line_start"]


def erster_fehler(stderr, rs_pfad):
    """Verdict from the first error of rustc's JSON diagnostics."""
    for zeile in stderr.splitlines():
        try:
            d = json.loads(zeile)
        except ValueError:
            continue
        if d.get("level") != "error" or not d.get("spans"):
            continue
        nummer = zeile_im_programm(d["spans"], rs_pfad)
        if d.get("code") and d["code"].get("code", "").startswith("E"):
            return korpus.Urteil("fehler", zeile=nummer, code=d["code"]["code"])
        lint = None
        for kind in d.get("children", []):
            m = LINT_NAME.search(kind.get("message", ""))
            if m:
                lint = m.group(1)
        if lint is None and d.get("code"):
            lint = d["code"].get("code")
        return korpus.Urteil("fehler", zeile=nummer, lint=lint or "unbenannt")
    raise Unerwartet("rustc lehnte ab, ohne einen Fehler zu nennen: "
                     + (stderr.strip().splitlines() or ["(nichts)"])[-1][:200])


def panik(stderr, rs_pfad):
    """(line, message lines) of the panic in a run's stderr; the verdict
    format has no room for a panic located outside the program's own file."""
    zeilen = stderr.splitlines()
    for i, z in enumerate(zeilen):
        m = PANIK_KOPF.match(z)
        if m:
            if os.path.basename(m.group(1)) != os.path.basename(rs_pfad):
                raise Unerwartet("Panik ausserhalb des Programms: " + z)
            meldung = []
            for rest in zeilen[i + 1:]:
                if rest.startswith("note: run with"):
                    break
                meldung.append(rest)
            return int(m.group(2)), meldung
    raise Unerwartet("Status 101 ohne Panikmeldung: " + stderr[:200])


def eingabe_zu(rs_pfad):
    """The bytes fed to a program's stdin: NAME.ein beside it, else nothing."""
    try:
        with open(rs_pfad[:-3] + ".ein", "rb") as f:
            return f.read()
    except FileNotFoundError:
        return b""


def urteil(rs_pfad, tmp, eingabe=b""):
    """What rustc and the compiled program say about one program (status 1
    with `Error: ...` is main returning Err); raises
    Unerwartet for anything outside the verdict format."""
    exe = os.path.join(tmp, "prog")
    if os.path.exists(exe):
        os.remove(exe)
    try:
        c = subprocess.run([RUSTC, "--edition", "2021", "--error-format=json",
                            "-C", "opt-level=0", "-o", exe, rs_pfad],
                           capture_output=True, text=True, timeout=10 * ZEITLIMIT)
    except subprocess.TimeoutExpired:
        raise Unerwartet("rustc nach %d s abgebrochen" % (10 * ZEITLIMIT))
    except FileNotFoundError:
        raise SystemExit("rustc nicht gefunden: %s (RUSTC setzen)" % RUSTC)
    if c.returncode != 0:
        return erster_fehler(c.stderr, rs_pfad)
    umgebung = dict(os.environ, RUST_BACKTRACE="0")
    try:
        r = subprocess.run([exe], input=eingabe, capture_output=True,
                           timeout=ZEITLIMIT, env=umgebung, cwd=tmp)
    except subprocess.TimeoutExpired:
        raise Unerwartet("das Programm lief länger als %d s" % ZEITLIMIT)
    if r.returncode == 0:
        return korpus.Urteil("ok", ausgabe=r.stdout, fehlerausgabe=r.stderr)
    if r.returncode == 101:
        zeile, meldung = panik(r.stderr.decode("utf-8", "replace"), rs_pfad)
        return korpus.Urteil("panik", zeile=zeile, meldung=meldung, ausgabe=r.stdout)
    fehler = r.stderr.decode("utf-8", "replace").strip().splitlines()
    if r.returncode == 1 and fehler and fehler[0].startswith("Error: "):
        return korpus.Urteil("err", meldung=fehler, ausgabe=r.stdout)
    raise Unerwartet("das Programm endete mit Status %d%s" % (
        r.returncode, ": " + fehler[-1][:200] if fehler else ""))
