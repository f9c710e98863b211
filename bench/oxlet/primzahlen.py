# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Trial division with `continue` and `break`.
grenze = 300000
anzahl = 0
letzte = 0
n = 1
while n < grenze:
    n += 1
    if n > 2 and n % 2 == 0:
        continue
    prim = True
    t = 3
    while t * t <= n:
        if n % t == 0:
            prim = False
            break
        t += 2
    if not prim:
        continue
    anzahl += 1
    letzte = n
print("{} Primzahlen, die groesste ist {}".format(anzahl, letzte))
