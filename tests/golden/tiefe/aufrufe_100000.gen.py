import sys
sys.stdout.write('fn main() {\n    ' + 'f(' * 100000 + ')' * 100000 + ';\n}\n')
