// The address sanitizer's defaults, linked into every program; empty in a build without it.
//
// The leak checker scans each thread's dynamic thread-local blocks, which it learns of by watching __tls_get_addr. With
// the GL driver's libraries, which are loaded at run time, it reads back one of those blocks with impossible bounds and
// its tracer faults as the program exits ("Tracer caught signal 11"), failing a run that found no leak. Without the
// watch it still scans every thread's stack and static thread-local data, where all of ours lives.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming): the name the sanitizer looks for.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
#endif
