/* Preloaded into the windowed sanitizer run: libraries stay loaded until the process ends.
 * A GL driver that is unloaded at exit takes its own bookkeeping with it, and the leak
 * checker would then report that memory as leaked, from a library it can no longer name. */
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
