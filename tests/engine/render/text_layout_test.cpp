/*
 * Shapes texts into positioned pieces and checks tags, wrapping, shrinking, cutting and alignment.
 * Most tests turn the pieces back into a short string with Read, which finds each glyph in the
 * main font by its place in the texture and so compares what is shown and not what was asked for.
 * Boxes are centred on the origin, so a box 200 wide ends at x = 100.
 */
#include "engine/render/text_layout.h"

#include <array>
#include <string>

#include "engine/render/asset_pack.h"
#include "support/engine_test.h"

namespace {

class TextLayoutTest : public EngineTest {
protected:
    static constexpr Vec2 ROOMY{2000, 1000};

    /// What the layout shows, without spaces: * for a sprite, ~ for an ellipsis and / between lines.
    static std::string Read(const TextLayout& layout) {
        std::string text;
        // This lies left of any piece, so the first one does not count as a new line.
        float x = -1e9f;
        for (const TextLayout::Piece& piece : layout.pieces) {
            // Pieces of one line run from left to right. One whose centre is not further right
            // than the last has started a new line.
            if (std::exchange(x, piece.box.Center().x) >= piece.box.Center().x) text += '/';
            if (piece.isSprite) text += '*';
            for (const auto& [character, glyph] : AssetPack::Current().MainFont().glyphs) {
                if (glyph.uv == piece.uv) text += character == U'…' ? '~' : static_cast<char>(character);
            }
        }
        return text;
    }
};

TEST_F(TextLayoutTest, ReadsItsTagsAndShowsAnythingElseAsItIs) {
    // With a single sprite, index 1 is out of range and its tag is shown as text.
    static constexpr std::array SPRITES = {"coin"};
    // Broken UTF-8 becomes a question mark: one for the stray byte 80 and one for the unfinished
    // E2 80. The four bytes starting with F0 are one valid character and give one mark, not four.
    const std::pair<const char*, const char*> cases[] = {{"5 <sprite index=0>", "5*"},
                                                         {"<color=#FF0000>a</color>b", "ab"},
                                                         {"<sprite index=1>", "<spriteindex=1>"},
                                                         {"<color=#GG>a<", "<color=#GG>a<"},
                                                         {"ab\ncd", "ab/cd"},
                                                         {"a\x80z\xE2\x80", "a?z?"},
                                                         {"\xF0\x9F\x98\x80!", "?!"},
                                                         {"", ""}};
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Read(TextLayout::Shape(text, {.inlineSprites = SPRITES}, ROOMY)), shown);
}

TEST_F(TextLayoutTest, AColourLastsUntilItsClosingTag) {
    const auto pieces = TextLayout::Shape("<color=#FF0000>a</color>b", {}, ROOMY).pieces;
    EXPECT_EQ(pieces.at(0).color, Color::Hex(0xFF0000));
    // An uncoloured piece carries no colour at all, not a default one.
    EXPECT_FALSE(pieces.at(1).color);
}

TEST_F(TextLayoutTest, PlainTextCanNeitherUseTagsNorBreakTheLine) {
    // With rich off the tag appears letter by letter, and the line break disappears without
    // leaving a slash in the result.
    EXPECT_EQ(Read(TextLayout::Shape("</color>a\nb", {.rich = false}, ROOMY)), "</color>ab");
}

TEST_F(TextLayoutTest, TextThatIsTooWideWrapsOrShrinksAndIsCutOnlyAtItsSmallest) {
    const TextLayout wrapped = TextLayout::Shape("one two one", {.wrap = true}, {120, 400});
    EXPECT_EQ(Read(wrapped), "one/two/one");
    // Wrapping alone made the text fit, so the size is not reduced.
    EXPECT_EQ(wrapped.size, 48);
    // A path has no spaces, and breaks after its slashes.
    const TextLayout path = TextLayout::Shape("/one/two/one", {.wrap = true}, {160, 400});
    EXPECT_EQ(Read(path), "/one//two//one");
    EXPECT_EQ(path.size, 48);

    const TextLayout shrunk = TextLayout::Shape("one two one", {}, {200, 400});
    EXPECT_EQ(Read(shrunk), "onetwoone");
    EXPECT_LT(shrunk.size, 48);

    // Five hundred letters are too wide even at the smallest size, so the line ends in an
    // ellipsis, which must itself lie inside the box.
    const TextLayout cut = TextLayout::Shape(std::string(500, 'W'), {}, {200, 400});
    EXPECT_THAT(Read(cut), testing::MatchesRegex("W+~"));
    EXPECT_GE(cut.size, 24);
    EXPECT_LT(cut.pieces.back().box.Center().x, 100);
    // Even a box without any room shows the ellipsis instead of nothing.
    EXPECT_EQ(Read(TextLayout::Shape("no room", {}, {0, 0})), "~");
}

// A product's title may be anything that the store says, such as 32,000 letters without a space.
TEST_F(TextLayoutTest, TheWorkGrowsWithTheLengthOfALongWordAndNoFaster) {
    // The count is compared between this length and four times as much. Work that grows with the
    // length gives a factor near 4, and work that grows with its square gives 16, so the limit of
    // 4.5 tells them apart.
    constexpr size_t SHORT = 2000;
    const struct {
        const char* name;
        std::string start, unit;
        TextOptions options;
    } cases[] = {
        {"a word", "", "W", {.wrap = true}},
        {"a word after a space", "a ", "W", {.wrap = true}},
        {"a path", "", "W/", {.wrap = true}},
        {"a line", "", "W", {}},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        const auto measured = [&sample](size_t length) {
            std::string text = sample.start;
            while (text.size() < length) text += sample.unit;
            // Measured() is a running total, so only the difference across one Shape call belongs
            // to this text.
            const uint64_t before = TextLayout::Measured();
            TextLayout::Shape(text, sample.options, {300, 200});
            return static_cast<double>(TextLayout::Measured() - before);
        };
        // Shrinking tries the text at some 14 sizes, and reads it once or twice at each.
        EXPECT_LT(measured(4 * SHORT), 4.5 * measured(SHORT));
        // Fourteen sizes at two readings each are 28 per character, which leaves some room below
        // 40.
        EXPECT_LT(measured(SHORT), 40.0 * SHORT);
    }
}

TEST_F(TextLayoutTest, AlignsWithinItsBoxAndCentresVertically) {
    // The box reaches from -1000 to 1000, and the centre of a letter at its edge lies about half a
    // letter further in, near 980.
    for (const auto& [align, x] :
         {std::pair{TextAlign::Left, -980}, {TextAlign::Center, 0}, {TextAlign::Right, 980}}) {
        const Vec2 center = TextLayout::Shape("H", {.align = align}, ROOMY).pieces.at(0).box.Center();
        EXPECT_NEAR(center.x, x, 6);
        EXPECT_NEAR(center.y, 0, 2);
    }
}

}  // namespace
