fn f(self) {}
