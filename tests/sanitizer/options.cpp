// The options of the sanitizer build, built into each of its programs so that every run stops at
// the first error and knows which leaks are not ours, whether it is started by ctest, a script or
// by hand. Options in ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS still take precedence.

extern "C" {

const char* __asan_default_options() { return "halt_on_error=1:detect_leaks=1"; }

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

const char* __lsan_default_options() {
    return "suppressions=" VORLIX_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

}  // extern "C"
