// Numbers as the framework writes them into its messages.

#include "SysUtils.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(SysUtilsTest, IntToStrWritesDecimalDigits)
{
    // INT_MIN has a row because its magnitude, 2147483648, does not fit in an int: negating the
    // value before taking digits would overflow.
    const struct {
        int value;
        const wchar_t* text;
    } cases[] = {
        {0, L"0"},           {7, L"7"},
        {10, L"10"},         {1234567890, L"1234567890"},
        {-1, L"-1"},         {-305, L"-305"},
        {INT_MAX, L"2147483647"}, {INT_MIN, L"-2147483648"},
    };
    // The value is streamed so a failure names its row.
    for (const auto& c : cases)
        EXPECT_EQ(IntToStr(c.value), c.text) << c.value;
}

}  // namespace
