import sys
sys.stdout.write('fn f(v: ' + 'Vec<' * 100000 + 'i64' + '>' * 100000 + ') {}\n')
