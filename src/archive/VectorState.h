#pragma once

// Clears the upper halves of the processor's AVX registers before a long loop of the program's
// own (SSE) code.
//
// Some of the libraries a window application loads leave those halves in use on the main thread
// and never clear them. On x86-64 processors with AVX every plain SSE instruction then pays for
// them: scans, sorts and exports ran up to half again as long in the program as in a console
// process. One vzeroupper before the loop puts the state back. It touches no value the compiler
// keeps: code built for plain x86-64 uses the lower halves only.
namespace vectorstate {

inline void clearUpper()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        asm volatile("vzeroupper");
#endif
}

} // namespace vectorstate
