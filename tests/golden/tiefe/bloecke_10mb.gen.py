import sys
sys.stdout.write('fn main() {\n' + '{\n' * 2500000 + '}\n' * 2500000 + '}\n')
