import sys
sys.stdout.write('fn main() ' + '{' * 100000 + '\n    "offen\n')
