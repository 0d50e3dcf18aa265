// Linked into the sanitized programs only, so that what LeakSanitizer reports is ours.

/// A graphics driver keeps a few allocations in its globals. Once it is unloaded they look like leaks from an
/// unknown module, which no suppression can name; so nothing is unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// The D-Bus library, which SDL uses for a real window, leaves one buffer behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
