# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Building the lines of a report in a called function: appending, str, len, clearing.
def zeile(nummer, spalten):
    s = ""
    s += "Nr. "
    s += str(nummer)
    s += ":"
    gruppe = ""
    for k in range(1, spalten + 1):
        gruppe += str((nummer * k + 7) % 1000)
        if len(gruppe) >= 12:
            s += " ["
            s += gruppe
            s += "]"
            gruppe = ""
        else:
            gruppe += ","
    if len(gruppe) > 0:
        s += " ["
        s += gruppe
        s += "]"
    return s


pruefsumme = 0
zeichen = 0
laengste = ""
for nummer in range(0, 400000):
    z = zeile(nummer, 12)
    zeichen += len(z)
    pruefsumme = (pruefsumme * 31 + len(z)) % 1000003
    if len(z) > len(laengste):
        laengste = z
print("{} Zeichen, Pruefsumme {}".format(zeichen, pruefsumme))
print("Laengste Zeile ({} Zeichen): {}".format(len(laengste), laengste))
print(zeile(4711, 20))
