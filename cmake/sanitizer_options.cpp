// Linked into every program of the sanitize build.
//
// The address sanitizer of g++ 12 guesses where a thread's block of dynamic TLS starts from the 16 bytes in front of
// it whenever the block begins 16 bytes into a page. The C library of today allocates that block with malloc, so those
// bytes are the sanitizer's own chunk header, and the leak check at exit then reads from a nonsense address and dies
// ("Tracer caught signal 11") in about one run in a few hundred. Without the guess, the block is still scanned as the
// heap chunk that it is.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
