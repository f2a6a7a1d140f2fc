int planted() { return 2; }
