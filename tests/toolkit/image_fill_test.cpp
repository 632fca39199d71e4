// An image filled as the picture box fills it: every pixel in the colour, and the processor's
// vector registers left clean, so that the SSE arithmetic after it runs at full speed.

#include "toolkit/image_fill.h"

#include <gtest/gtest.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#endif

namespace quiravel::toolkit {
namespace {

TEST(FillImage, FillsAndLeavesTheUpperHalvesOfTheAvxRegistersUnused) {
    QImage image(398, 331, QImage::Format_RGB32);
    FillImage(image, QColor(10, 20, 30));
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // XGETBV with ECX = 1 tells which parts of the registers are in use; bit 2, the upper halves
    // of the AVX registers.
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    const bool inUseKnown = __builtin_cpu_supports("avx") &&
                            __get_cpuid_count(0xd, 1, &eax, &ebx, &ecx, &edx) && (eax & 4u) != 0;
    unsigned inUse = 0;
    if (inUseKnown) {
        unsigned high = 0;
        asm volatile("xgetbv" : "=a"(inUse), "=d"(high) : "c"(1));
    }
#endif
    EXPECT_EQ(image.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(image.pixel(397, 330), qRgb(10, 20, 30));
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (!inUseKnown) {
        GTEST_SKIP() << "the processor does not tell which registers are in use";
    }
    EXPECT_EQ(inUse & 4u, 0u) << "the upper halves of the AVX registers are in use";
#endif
}

} // namespace
} // namespace quiravel::toolkit
