# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Explicit 1-D heat equation: a stencil over two buffers swapped every step.
zellen = 400
alpha = 0.01
dx = 1.0 / float(zellen - 1)
dt = 0.4 * dx * dx / alpha
r = alpha * dt / (dx * dx)

# A hot rod between 0.4 and 0.6; the left end held at 100 degrees, the right at 0.
u = [0.0] * zellen
for i in range(0, zellen):
    x = float(i) * dx
    if x > 0.4 and x < 0.6:
        u[i] = 50.0
u[0] = 100.0
neu = [0.0] * zellen
neu[0] = 100.0

print("r = {:.6f}, dt = {:.9f}".format(r, dt))
schritte = 15000
for schritt in range(1, schritte + 1):
    for i in range(1, zellen - 1):
        neu[i] = u[i] + r * (u[i - 1] - 2.0 * u[i] + u[i + 1])
    u, neu = neu, u
    if schritt % 2500 == 0:
        waerme = 0.0
        for i in range(0, zellen):
            waerme += u[i] * dx
        print("Schritt {}: t = {:.5f}, u(0.25) = {:.6f}, u(0.5) = {:.6f}, u(0.75) = {:.6f}, Waerme {:.6f}".format(
            schritt, float(schritt) * dt, u[zellen // 4], u[zellen // 2], u[3 * zellen // 4], waerme))
