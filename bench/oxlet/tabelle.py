# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A table of the error function, each row computed twice: Simpson's rule and the Taylor series.
import math


def glocke(t):
    return math.exp(-t * t)


def erf_simpson(x, n):
    h = x / float(n)
    summe = glocke(0.0) + glocke(x)
    for k in range(1, n):
        gewicht = 4.0 if k % 2 == 1 else 2.0
        summe += gewicht * glocke(float(k) * h)
    return 2.0 / math.sqrt(3.141592653589793) * summe * h / 3.0


def erf_reihe(x):
    # erf(x) = 2/sqrt(pi) * sum of (-1)^k x^(2k+1) / (k! (2k+1))
    glied = x
    summe = x
    k = 0
    while abs(glied) > 1e-17:
        k += 1
        glied = glied * (-x * x) / float(k)
        summe += glied / float(2 * k + 1)
    return 2.0 / math.sqrt(3.141592653589793) * summe


print("Fehlerfunktion erf(x), Simpson mit 600 Streifen gegen die Taylorreihe")
groesste = 0.0
bei = 0.0
for i in range(1, 10001):
    x = float(i) / 2500.0
    a = erf_simpson(x, 600)
    b = erf_reihe(x)
    abweichung = abs(a - b)
    if abweichung > groesste:
        groesste = abweichung
        bei = x
    print("x = {:.4f}   Simpson {:.10f}   Reihe {:.10f}   Abweichung {:.12f}".format(x, a, b, abweichung))
print("Groesste Abweichung {:.12f} bei x = {:.4f}".format(groesste, bei))
