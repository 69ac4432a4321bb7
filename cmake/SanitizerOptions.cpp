// Linked into every program of a sanitized build; a program that needs options of its own defines
// this function again, with these among them.

// When a thread first touches the thread-local storage of a library loaded at run time (the GL
// driver's, say), AddressSanitizer notes the new block, and where it cannot tell the block's size
// it reads a header that glibc stopped writing long ago. When the block happens to begin 16 bytes
// into a page, that header is garbage, and the leak check at exit crashes on it instead of
// reporting. Without the note such a block is an ordinary allocation of the dynamic
// linker, which the leak check counts as reachable.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizers chose the name.
extern "C" __attribute__((weak)) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
