#pragma once

// Lets the compiler check printf-style arguments: `formatIndex` is the 1-based position of
// the format parameter (count `this` as 1 in member functions), `firstArgIndex` that of the
// first variable argument.
#if defined(__GNUC__) || defined(__clang__)
#define KOVA_PRINTF_FORMAT(formatIndex, firstArgIndex) \
    __attribute__((format(printf, formatIndex, firstArgIndex)))
#else
#define KOVA_PRINTF_FORMAT(formatIndex, firstArgIndex)
#endif
