/*
 * Fills the image through Qt, then zeroes the upper register halves on x86-64 processors found at
 * run time to have AVX.
 */
#include "toolkit/image_fill.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define QUIRAVEL_AVX_UPPER_HALVES 1
#endif

namespace quiravel::toolkit {

namespace {

#ifdef QUIRAVEL_AVX_UPPER_HALVES
// The attribute allows AVX here without a build flag, so a caller must check the processor first.
[[gnu::target("avx")]] void ZeroUpperHalves() {
    _mm256_zeroupper();
}
#endif

} // namespace

void FillImage(QImage& image, const QColor& colour) {
    image.fill(colour);
#ifdef QUIRAVEL_AVX_UPPER_HALVES
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) {
        ZeroUpperHalves();
    }
#endif
}

} // namespace quiravel::toolkit
