import sys
sys.stdout.write('fn main() {\n    if a {}' + ' else if a {}' * 100000 + '\n}\n')
