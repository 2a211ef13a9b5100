// Settings the sanitizer runtimes read at start-up in the sanitizer build (LEAPLING_SANITIZE),
// so that a test program or the game started by hand checks as strictly as under CTest.

extern "C" {

const char* __asan_default_options() {
    return "detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Leaks that are not ours. fontconfig keeps its configuration, font set and pattern caches
// for the life of the process and never frees them; librsvg reaches it through pango when a
// picture holds text, and SDL_ttf's font lookup does too. cairo keeps the font faces pango
// made from them in caches of its own; the fast unwinder stops inside cairo, which is built
// without frame pointers, so those leaks never show fontconfig.
//
// libpq keeps the error result of a statement whose socket fails mid-read (the pool's
// deadline shuts down a stalled server's socket) where its connection's close does not free
// it; the connection itself is freed.
//
// OpenSSL 3 keeps what a thread made on its first digest or random bytes (its generators,
// its error queue, fetched methods) in per-thread slots the leak checker does not read;
// libFuzzer's check after each input then reports the cloud service's store thread as
// leaking them. The cloud code only calls OpenSSL's one-shot functions, which own nothing
// afterwards. The fast unwinder stops inside libcrypto, built without frame pointers.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libcairo.so\nleak:PQmakeEmptyPGresult\nleak:libcrypto.so\n";
}

// Libraries stay loaded to the end. SDL unloads the EGL and Mesa drivers it opened when the
// window closes; what their globals still pointed to would then be reported as leaked, from
// addresses that no longer name a library.
int dlclose(void* /*handle*/) {
    return 0;
}
}
