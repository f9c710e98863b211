# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A list of objects updated in place.
class Teilchen:
    def __init__(self, x, v, stoesse):
        self.x = x
        self.v = v
        self.stoesse = stoesse


def schritt(t, dt):
    for i in range(0, len(t)):
        t[i].x += t[i].v * dt
        if t[i].x < 0.0 or t[i].x > 100.0:
            t[i].v = -t[i].v
            t[i].stoesse += 1


teilchen = []
for i in range(0, 1000):
    teilchen.append(Teilchen(float(i % 100), float(i % 7) - 3.0, 0))
for _ in range(0, 10000):
    schritt(teilchen, 0.5)
summe = 0
ort = 0.0
for t in teilchen:
    summe += t.stoesse
    ort += t.x
print("{} Stoesse, mittlerer Ort {:.3f}".format(summe, ort / len(teilchen)))
