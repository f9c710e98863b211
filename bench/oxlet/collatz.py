# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Collatz sequences with a match on the remainder.
laengste = 0
start = 0
for n in range(1, 100000):
    x = n
    schritte = 0
    while x != 1:
        match x % 2:
            case 0:
                x = x // 2
            case _:
                x = 3 * x + 1
        schritte += 1
    match schritte > laengste:
        case True:
            laengste = schritte
            start = n
        case False:
            pass
print("{} braucht {} Schritte".format(start, laengste))
