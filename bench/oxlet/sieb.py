# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sieve of Eratosthenes over [True] * (n + 1).
n = 4000000
ist_prim = [True] * (n + 1)
ist_prim[0] = False
ist_prim[1] = False
i = 2
while i * i <= n:
    if ist_prim[i]:
        j = i * i
        while j <= n:
            ist_prim[j] = False
            j += i
    i += 1
anzahl = 0
for k in range(0, n + 1):
    if ist_prim[k]:
        anzahl += 1
print("{} Primzahlen bis {}".format(anzahl, n))
