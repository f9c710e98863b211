# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Table lines built with f-strings: width, fill and alignment, float precision, hexadecimal, sign.
namen = ["Ada", "Bo", "Cem", "Dana"]
laenge = 0
pruefsumme = 0
letzte = ""
for i in range(0, 500000):
    x = i * 0.37 + 1.0 / ((i % 7) + 1.0)
    name = namen[i % 4]
    s = f"{i:>7}|{name:<5}|{x:9.3f}|{i * 3:#x}|{i - 200000:+}|{i % 97:*^8}"
    laenge += len(s)
    pruefsumme = (pruefsumme * 31 + len(s) + i) % 1000003
    if i % 100000 == 0:
        print(s)
    letzte = s
print(laenge, pruefsumme, letzte)
