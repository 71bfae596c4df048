// Sanitizer options built into every test program of the sanitizer build, so
// that a test program run by hand behaves as it does under ctest.
//
// intercept_tls_get_addr=0: the leak checker of GCC 12 and 13 (and of clang
// before 17) reads the 16 bytes before each dynamic-TLS block as the header
// of an old glibc, which these blocks have not had since glibc 2.25. When
// such a block lands 16 bytes into a page (libjpeg's, loaded with Qt's JPEG
// plugin, does, depending on which plugins are installed and how many tests
// a program registers), it scans a bogus range and the process dies at exit
// with "Tracer caught signal 11". Without the interception those blocks are
// ordinary heap blocks, still checked for leaks. This can go once the
// oldest toolchain we build with has GCC 14's or LLVM 17's sanitizer
// runtime.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
