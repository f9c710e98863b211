#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the build into a temporary prefix and checks the installed tree.

    installed.py BUILD_DIR SOURCE_DIR

The prefix differs from the configured one and holds a space, so the
programs must find their parts relative to themselves. Exits with 77
(skipped) when desktop-file-validate or appstreamcli is missing.
"""
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

APP_ID = "de.quellbrett.Quellbrett"
VALIDATORS = ("desktop-file-validate", "appstreamcli")
BUILD = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else None
SOURCE = pathlib.Path(sys.argv[2]).resolve() if len(sys.argv) > 2 else None

HELLO_RS = 'fn main() {\n    let name = String::from("Welt");\n    println!("Hallo, {}!", name);\n}\n'
HELLO_CPP = '#include <iostream>\nint main() { std::cout << "Hallo aus C++" << std::endl; }\n'


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, timeout=120, **kwargs)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG"
    return struct.unpack(">II", head[16:24])


class InstalledTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = pathlib.Path(tempfile.mkdtemp(prefix="quellbrett-install-"))
        cls.prefix = cls.tmp / "mein prefix"
        installed = run(["cmake", "--install", str(BUILD), "--prefix", str(cls.prefix)])
        if installed.returncode != 0:
            raise AssertionError("cmake --install failed:\n" + installed.stdout + installed.stderr)
        cls.share = cls.prefix / "share"
        cls.base = cls.share / "quellbrett"
        cls.runners = cls.prefix / "libexec" / "quellbrett"

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def app_environment(self, name):
        home = self.tmp / name / "home"
        runtime = self.tmp / name / "runtime"
        home.mkdir(parents=True)
        runtime.mkdir(mode=0o700)
        env = dict(os.environ, HOME=str(home), XDG_RUNTIME_DIR=str(runtime), QT_QPA_PLATFORM="offscreen")
        env.pop("QT_MESSAGE_PATTERN", None)
        # The learner's files go below HOME, never to the real XDG places.
        env.pop("XDG_CONFIG_HOME", None)
        env.pop("XDG_CACHE_HOME", None)
        return env

    def test_layout(self):
        programs = ["bin/quellbrett", "bin/oxlet", "libexec/quellbrett/tarn", "libexec/quellbrett/tarnxx",
                    "libexec/quellbrett/runguard"]
        files = ["share/quellbrett/data/kurs.json", "share/quellbrett/qml/main.qml",
                 "share/quellbrett/qml/qmldir", f"share/applications/{APP_ID}.desktop",
                 f"share/metainfo/{APP_ID}.metainfo.xml", f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
                 "share/man/man1/quellbrett.1.gz", "share/man/man1/oxlet.1.gz",
                 "share/doc/quellbrett/copyright", "share/doc/quellbrett/changelog.gz",
                 "libexec/quellbrett/libqbrunstart.so"]
        for relative in programs + files:
            with self.subTest(path=relative):
                path = self.prefix / relative
                self.assertTrue(path.is_file(), f"{relative} is not installed")
                self.assertEqual(os.access(path, os.X_OK), relative in programs, f"{relative}: wrong mode")
        # oxlet is on the path and beside the other runners, as one program.
        link = self.runners / "oxlet"
        self.assertTrue(link.is_symlink())
        self.assertFalse(os.path.isabs(os.readlink(link)), "the link inside the prefix must move with it")
        self.assertEqual(link.resolve(), (self.prefix / "bin" / "oxlet").resolve())
        compiler = self.base / "toolchain" / "usr" / "bin" / "g++-4.4"
        self.assertTrue(compiler.is_symlink() and compiler.exists(), "the toolchain link is missing or dangling")

    def test_icon_sizes(self):
        sizes = []
        for png in sorted((self.share / "icons" / "hicolor").glob(f"*/apps/{APP_ID}.png")):
            width, height = png_size(png)
            self.assertEqual(png.parent.parent.name, f"{width}x{height}", png)
            sizes.append(width)
        self.assertTrue({16, 32, 48, 64, 128, 256} <= set(sizes), sizes)

    def test_no_build_paths_inside(self):
        # Every installed file and link, programs included, must work without the checkout.
        needle = str(SOURCE).encode()
        for path in self.prefix.rglob("*"):
            with self.subTest(path=str(path.relative_to(self.prefix))):
                if path.is_symlink():
                    self.assertNotIn(needle, os.readlink(path).encode())
                elif path.is_file():
                    self.assertNotIn(needle, path.read_bytes())

    def test_app_finds_its_parts(self):
        stage = BUILD / "stage"
        cases = [("installed", self.prefix / "bin" / "quellbrett", self.base, self.runners),
                 ("stage", stage / "bin" / "quellbrett", stage, stage / "bin")]
        for name, program, base, runners in cases:
            with self.subTest(tree=name):
                result = run([str(program), "--check"], env=self.app_environment(name))
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertEqual(result.stdout.splitlines(), [
                    f"Kurs: {base}/data/kurs.json",
                    f"Oberfläche: {base}/qml/main.qml",
                    f"Ausführer: {runners}",
                    "Sprachen: c cpp python rust",
                ], result.stderr)
        version = run([str(self.prefix / "bin" / "quellbrett"), "--version"], env=self.app_environment("version"))
        self.assertRegex(version.stdout, r"^quellbrett \d+\.\d+\.\d+\n$")

    def test_runners_work_from_the_prefix(self):
        work = self.tmp / "work"
        work.mkdir()
        (work / "hallo.rs").write_text(HELLO_RS)
        (work / "hallo.cpp").write_text(HELLO_CPP)
        # oxlet alone, found through PATH as a learner would call it.
        env = dict(os.environ, PATH=f"{self.prefix / 'bin'}{os.pathsep}{os.defpath}")
        rust = run(["oxlet", "hallo.rs"], cwd=work, env=env)
        self.assertEqual((rust.returncode, rust.stdout, rust.stderr), (0, "Hallo, Welt!\n", ""))
        # tarnxx finds the toolchain in the installed data directory, not in the stage.
        cpp = run([str(self.runners / "tarnxx"), str(work / "hallo.cpp")], cwd=work)
        self.assertEqual((cpp.returncode, cpp.stdout), (0, "Hallo aus C++\n"), cpp.stderr)

    def test_desktop_entry(self):
        entry = self.share / "applications" / f"{APP_ID}.desktop"
        result = run(["desktop-file-validate", str(entry)])
        problems = [line for line in result.stdout.splitlines() if not re.search(r": hint: ", line)]
        self.assertEqual((result.returncode, problems), (0, []), result.stdout + result.stderr)
        keys = dict(line.split("=", 1) for line in entry.read_text().splitlines() if "=" in line)
        self.assertTrue((self.prefix / "bin" / keys["Exec"].split()[0]).is_file())
        self.assertEqual(keys["Icon"], APP_ID)
        self.assertEqual(keys["Categories"], "Education;Development;")
        self.assertEqual(keys["X-Purism-FormFactor"], "Workstation;Mobile;")
        for key in ("Name", "GenericName", "Comment", "Keywords"):
            self.assertIn(f"{key}[de]", keys)

    def test_metainfo(self):
        metainfo = self.share / "metainfo" / f"{APP_ID}.metainfo.xml"
        result = run(["appstreamcli", "validate", "--no-net", "--explain", str(metainfo)])
        problems = [line for line in result.stdout.splitlines() if re.match(r"[EW]: ", line)]
        self.assertEqual((result.returncode, problems), (0, []), result.stdout + result.stderr)
        root = ElementTree.parse(metainfo).getroot()
        self.assertEqual(root.findtext("launchable"), f"{APP_ID}.desktop")
        self.assertEqual(sorted(b.text for b in root.iter("binary")), ["oxlet", "quellbrett"])
        images = [image.text for image in root.iter("image")]
        self.assertTrue(images)
        for url in images:
            with self.subTest(url=url):
                self.assertRegex(url, r"^https://[^/]+(/.*)?/screenshots/[^/]+\.png$")
                name = url.rsplit("/", 1)[1]
                self.assertTrue((SOURCE / "docs" / "screenshots" / name).is_file(), f"no docs/screenshots/{name}")


if __name__ == "__main__":
    missing = [tool for tool in VALIDATORS if shutil.which(tool) is None]
    if missing:
        print(f"SKIP: {' und '.join(missing)} {'fehlen' if len(missing) > 1 else 'fehlt'}; scripts/install-deps installiert {'sie' if len(missing) > 1 else 'es'}.")
        sys.exit(77)
    if BUILD is None or SOURCE is None:
        sys.exit("Aufruf: installed.py BUILD_DIR SOURCE_DIR")
    unittest.main(argv=sys.argv[:1], verbosity=2)
