// Program entry: starts the launcher.
int main() {
    return 0;
}
