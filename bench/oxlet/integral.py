# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Numerical integration and a 1-D heat stencil with floats.
def f(x):
    return x * x * (1.0 - x) + 0.5 * x


n = 2000000
h = 1.0 / float(n)
summe = 0.0
for i in range(0, n):
    x = (float(i) + 0.5) * h
    summe += f(x)
print("Integral {:.10f}".format(summe * h))

zellen = 200
u = [0.0] * zellen
u[zellen // 2] = 100.0
for _ in range(0, 3000):
    neu = [0.0] * zellen
    for i in range(1, zellen - 1):
        neu[i] = u[i] + 0.25 * (u[i - 1] - 2.0 * u[i] + u[i + 1])
    u = neu
print("Mitte {:.6f}".format(u[zellen // 2]))
