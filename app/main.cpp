// Tovrenvale entry point (placeholder until the headless backend lands).
int main() { return 0; }
