# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Building strings by appending.
gesamt = 0
runde = 0
while runde < 3000:
    s = ""
    for i in range(0, 1000):
        s += str(i)
        if i % 10 == 0:
            s += ", "
    gesamt += len(s)
    runde += 1
print("{} Bytes gebaut".format(gesamt))
