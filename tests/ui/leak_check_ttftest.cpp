// The offscreen video driver loads the system's graphics libraries, which keep a few small
// allocations to the end; the leak checker cannot name them (they are unloaded by then), so
// this program runs without it. Memory errors are still caught and still abort.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
