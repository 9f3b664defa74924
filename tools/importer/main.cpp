// Placeholder importer until the FreeDict reader lands.
int main() { return 0; }
