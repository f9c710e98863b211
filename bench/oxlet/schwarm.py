# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A swarm of points in a box: 2-D motion under gravity and air drag, counting wall hits.
class Punkt:
    def __init__(self, x, y, vx, vy, treffer):
        self.x = x
        self.y = y
        self.vx = vx
        self.vy = vy
        self.treffer = treffer


# Reflects one coordinate at the walls 0 and grenze, losing a tenth of the speed; 1 on a hit.
def abprallen(ort, tempo, grenze):
    if ort < 0.0:
        ort = -ort
    elif ort > grenze:
        ort = 2.0 * grenze - ort
    else:
        return ort, tempo, 0
    return ort, -0.9 * tempo, 1


def bewegen(schwarm, dt, breite, hoehe):
    g = 9.81
    reibung = 0.05
    for i in range(0, len(schwarm)):
        p = schwarm[i]
        p.vx -= reibung * p.vx * dt
        p.vy -= (g + reibung * p.vy) * dt
        p.x += p.vx * dt
        p.y += p.vy * dt
        p.x, p.vx, treffer = abprallen(p.x, p.vx, breite)
        p.treffer += treffer
        p.y, p.vy, treffer = abprallen(p.y, p.vy, hoehe)
        p.treffer += treffer

def energie(schwarm):
    summe = 0.0
    for p in schwarm:
        summe += 0.5 * (p.vx * p.vx + p.vy * p.vy) + 9.81 * p.y
    return summe / float(len(schwarm))


breite = 20.0
hoehe = 10.0
# Start values from a small linear congruential generator.
zufall = 12345
schwarm = []
for _ in range(0, 800):
    werte = []
    for _ in range(0, 4):
        zufall = (zufall * 1103515245 + 12345) % 2147483648
        werte.append(float(zufall) / 2147483648.0)
    schwarm.append(Punkt(werte[0] * breite, werte[1] * hoehe, 20.0 * werte[2] - 10.0, 20.0 * werte[3] - 10.0, 0))
print("Start: mittlere Energie {:.6f}".format(energie(schwarm)))
dt = 0.001
for runde in range(1, 11):
    for _ in range(0, 400):
        bewegen(schwarm, dt, breite, hoehe)
    treffer = 0
    for p in schwarm:
        treffer += p.treffer
    print("t = {:.1f}: {} Wandtreffer, mittlere Energie {:.6f}, erster Punkt ({:.4f}, {:.4f})".format(
        float(runde) * 400.0 * dt, treffer, energie(schwarm), schwarm[0].x, schwarm[0].y))
