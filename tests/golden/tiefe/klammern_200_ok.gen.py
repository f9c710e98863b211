import sys
sys.stdout.write('fn main() {\n    let x = ' + '(' * 200 + '1' + ')' * 200 + ';\n    { { { { { } } } } }\n}\n')
