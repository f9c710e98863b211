# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
import sys
sys.stdout.write('fn main() {\n' + '{\n' * 2500000 + '}\n' * 2500000 + '}\n')
