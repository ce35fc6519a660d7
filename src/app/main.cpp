// Program entry: the screen saver and its settings editor in one program.
int main() { return 0; }
