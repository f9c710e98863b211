import sys
sys.stdout.write('fn main() {\n    let x = ' + '-' * 100000 + '1;\n}\n')
