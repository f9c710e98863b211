import sys
sys.stdout.write('fn main() {\n    let n = s' + '.len()' * 100000 + ';\n}\n')
