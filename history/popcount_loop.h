#pragma once
// How a hot loop of popcounts is built: on x86-64 twice, for the popcount instruction and
// for any processor, the loader choosing one when the program starts (an ifunc). Not under
// ThreadSanitizer: the loader runs the choice before the sanitizer's runtime is up, and
// the instrumented choice then crashes the program before main.

#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define DUZOR_POPCOUNT_LOOP [[gnu::target_clones("popcnt", "default")]]
#else
#define DUZOR_POPCOUNT_LOOP
#endif
