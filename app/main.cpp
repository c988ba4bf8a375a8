#include <cstdio>
int main() { std::puts("tollymere"); return 0; }
