# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
import sys
sys.stdout.write('fn f(v: ' + 'Vec<' * 100000 + 'i64' + '>' * 100000 + ') {}\n')
