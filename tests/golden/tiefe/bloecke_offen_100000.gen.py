import sys
sys.stdout.write('fn main() ' + '{' * 100000)
