/*
 * Checks how JSON numbers are turned into whole-number fields and how deeply a text may nest.
 * Fractions are cut off toward zero, while a number outside the field's range is refused instead
 * of wrapped. Read goes through ReadField, so it also covers the exceptions.
 */
#include "engine/core/json.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

template <class T>
T Read(const std::string& value) {
    T field{};
    ReadField(ParseJson(R"({"field": )" + value + "}"), "field", field);
    return field;
}

TEST(Json, AWholeNumberThatDoesNotFitItsFieldIsRefused) {
    EXPECT_EQ(Read<int64_t>("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Read<int64_t>("-2.5"), -2);
    // The last two are 2^63, one more than the largest int64_t, written as an integer and as a
    // fraction.
    for (const char* number : {"-1e300", "9223372036854775808", "9223372036854775808.0"})
        EXPECT_THROW(Read<int64_t>(number), std::out_of_range) << number;

    EXPECT_EQ(Read<std::vector<int>>("[1, -2]"), (std::vector{1, -2}));
    // 1e18 fits 64 bits but not an int, 4294967296 is 2^32 and would wrap to 0, and 7 is no list.
    for (const char* list : {"[1, 1e18]", "[4294967296]", "7"})
        EXPECT_THROW(Read<std::vector<int>>(list), std::exception) << list;
}

TEST(Json, AWholeNumberIsReadOneWayWhateverItIsStoredAs) {
    const struct {
        const char* text;
        std::optional<int64_t> number;
    } cases[] = {
        {"7", 7},
        {"-7", -7},
        {"1.5", 1},
        {"-1.5", -1},
        {"0.99", 0},
        {"14.0", 14},
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"9223372036854775808", std::nullopt},
        {"1e300", std::nullopt},
        {"true", std::nullopt},
        {R"("3")", std::nullopt},
        {"null", std::nullopt},
        {"[1]", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(WholeNumberOf(ParseJson(c.text)), c.number) << c.text;
    EXPECT_EQ(Read<int>("2.9"), 2) << "a field reads the same number";
    EXPECT_THROW(Read<int>("true"), std::invalid_argument);
}

TEST(Json, NestingIsCountedOutsideTextsOnly) {
    const auto nested = [](int depth, const std::string& inner) {
        return std::string(depth, '[') + inner + std::string(depth, ']');
    };
    EXPECT_NO_THROW(ParseJson(nested(64, "1")));
    EXPECT_THROW(ParseJson(nested(65, "1")), std::invalid_argument);
    // Depth carries on through an object: 33 lists, the object and 32 more lists are 66 levels.
    EXPECT_THROW(ParseJson(nested(33, R"({"a": )" + nested(32, "1") + "}")), std::invalid_argument);
    // Were the escaped quote taken for the end of the text, the brackets after it would be too many.
    EXPECT_NO_THROW(ParseJson(nested(63, R"(["[[[\"{{{", "\\", "{"])")));
}

}  // namespace
