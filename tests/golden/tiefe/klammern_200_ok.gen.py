# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
import sys
sys.stdout.write('fn main() {\n    let x = ' + '(' * 200 + '1' + ')' * 200 + ';\n    { { { { { } } } } }\n}\n')
