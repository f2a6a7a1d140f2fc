int b() { return 3; }
