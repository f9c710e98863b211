import sys
sys.stdout.write('fn main() {\n    let x = 1' + ' + 1' * 100000 + ';\n}\n')
