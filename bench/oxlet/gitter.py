# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Jacobi relaxation of the Laplace equation on a square plate, a grid of nested lists.
n = 40
g = [[0.0] * n for _ in range(0, n)]
# The top edge is held at 100 degrees, the right edge at 50, the others at 0.
for j in range(0, n):
    g[0][j] = 100.0
for i in range(1, n):
    g[i][n - 1] = 50.0
neu = [zeile[:] for zeile in g]

runden = 0
aenderung = 1.0
while aenderung > 1e-4 and runden < 5000:
    aenderung = 0.0
    for i in range(1, n - 1):
        for j in range(1, n - 1):
            neu[i][j] = 0.25 * (g[i - 1][j] + g[i + 1][j] + g[i][j - 1] + g[i][j + 1])
            d = abs(neu[i][j] - g[i][j])
            if d > aenderung:
                aenderung = d
    g, neu = neu, g
    runden += 1
    if runden % 100 == 0:
        print("Runde {}: groesste Aenderung {:.8f}, Mitte {:.6f}".format(runden, aenderung, g[n // 2][n // 2]))
print("Fertig nach {} Runden".format(runden))
for i in range(0, 5):
    zeile = i * (n - 1) // 4
    print("Zeile {}: {:.4f} {:.4f} {:.4f} {:.4f} {:.4f}".format(
        zeile, g[zeile][0], g[zeile][(n - 1) // 4], g[zeile][(n - 1) // 2], g[zeile][3 * (n - 1) // 4], g[zeile][n - 1]))
