/*
 * Exercises TextCache with real fonts: what it draws, how it lays out lines, and when it reuses a
 * texture. The tests ask for a font, a text and a style, then judge the result by its size, by the
 * pixels inkOf finds, and by the cache's hit and miss counters. Expected sizes are measured from
 * the font in the layout test, not written down, so they hold for whatever metrics it has. The
 * DejaVu fonts must be installed at the paths below.
 */
#include "platform/render/text_cache.hpp"

#include <gtest/gtest.h>

#include "platform/engine/log.hpp"

namespace leap {
namespace {

constexpr std::string_view kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr std::string_view kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Columns holding any ink.
struct Ink {
    // Stays -1, like right, when the texture has no ink at all.
    int left = -1;
    int right = -1;
    int pixels = 0;
    Rgba8 strongest;
};

// Scans every pixel and counts those with any alpha. The strongest one is the first with the
// highest alpha, which stands for the text's full colour because the smoothed edges of letters are
// only partly opaque.
Ink inkOf(const Texture& texture) {
    Ink ink;
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            Rgba8 p = texture.pixel(x, y);
            if (p.a == 0) {
                continue;
            }
            ++ink.pixels;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            if (p.a > ink.strongest.a) {
                ink.strongest = p;
            }
        }
    }
    return ink;
}

TEST(TextCache, RendersTextInItsColour) {
    TextCache cache;
    TextStyle style;
    style.pixelSize = 40;
    style.color = {1, 0.5f, 0, 1};
    std::shared_ptr<const Texture> text = cache.get(kBold, "PLAY", style);
    Ink ink = inkOf(*text);
    EXPECT_GT(ink.pixels, 100);
    // A green of 0.5 is 127.5 of 255, which rounds up to 128.
    EXPECT_EQ(ink.strongest, (Rgba8{255, 128, 0, 255}));
    EXPECT_GT(text->width(), 60);
    EXPECT_GE(text->height(), 40);
}

// The same pointer means a hit, a different one a new texture. Font, text, colour, size, wrap
// width and alignment must each be part of what the cache compares.
TEST(TextCache, SecondIdenticalRequestHitsAndAnyChangeMisses) {
    TextCache cache;
    TextStyle style;
    std::shared_ptr<const Texture> first = cache.get(kFont, "Score 10", style);
    EXPECT_EQ(cache.get(kFont, "Score 10", style), first);
    EXPECT_EQ(cache.hits(), 1u);
    EXPECT_EQ(cache.misses(), 1u);

    TextStyle colour = style;
    colour.color = Color::black();
    TextStyle size = style;
    size.pixelSize = 20;
    TextStyle wrap = style;
    wrap.wrapWidth = 300;
    // Starts from wrap, not style, so the two requests differ in alignment alone and the miss
    // count shows whether alignment is compared.
    TextStyle align = wrap;
    align.align = TextAlign::Right;
    cache.get(kFont, "Score 11", style);
    cache.get(kBold, "Score 10", style);
    for (const TextStyle& changed : {colour, size, wrap, align}) {
        EXPECT_NE(cache.get(kFont, "Score 10", changed), first);
    }
    EXPECT_EQ(cache.hits(), 1u);
    // One miss for the first request, two for the other text and font, four for the changed
    // styles. With the single hit that makes 8 requests.
    EXPECT_EQ(cache.misses(), 7u);
    EXPECT_DOUBLE_EQ(cache.hitRate(), 1.0 / 8.0);
}

// With room for two, asking for a again makes b the older entry, so c pushes b out. The next a is
// then the second hit, and b is the fourth miss after a, b and c.
TEST(TextCache, DropsTheLeastRecentlyUsedWhenFull) {
    TextCache cache(2);
    TextStyle style;
    std::shared_ptr<const Texture> a = cache.get(kFont, "a", style);
    cache.get(kFont, "b", style);
    cache.get(kFont, "a", style);
    cache.get(kFont, "c", style);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.get(kFont, "a", style), a);
    EXPECT_EQ(cache.hits(), 2u);
    cache.get(kFont, "b", style);
    EXPECT_EQ(cache.misses(), 4u);
    // The dropped texture is still whole for whoever holds it.
    EXPECT_GT(inkOf(*a).pixels, 0);
}

TEST(TextCache, AlignsLinesInsideTheWrapBox) {
    struct Case {
        TextAlign align;
        int inkFrom;  // ink starts at or after this column
        int inkTo;    // and ends before this one
    };
    // The ranges assume that Hello at 24 pixels is less than 150 wide. Blank output fails even the
    // Left case, since its left edge would be -1.
    const Case cases[] = {
        {TextAlign::Left, 0, 150}, {TextAlign::Center, 100, 300}, {TextAlign::Right, 250, 400}};
    TextCache cache;
    for (const Case& c : cases) {
        TextStyle style;
        style.pixelSize = 24;
        style.wrapWidth = 400;
        style.align = c.align;
        std::shared_ptr<const Texture> text = cache.get(kFont, "Hello", style);
        ASSERT_EQ(text->width(), 400);
        Ink ink = inkOf(*text);
        EXPECT_GE(ink.left, c.inkFrom) << static_cast<int>(c.align);
        EXPECT_LT(ink.right, c.inkTo) << static_cast<int>(c.align);
    }
}

// Measures one line's height and two sample widths first, then expects each text to be a whole
// number of those lines high. A wrapped texture is as wide as its wrap width, however short its
// lines are.
TEST(TextCache, WrapsAtSpacesNewlinesAndInsideOverlongWords) {
    TextCache cache;
    TextStyle plain;
    plain.pixelSize = 20;
    auto unwrapped = [&](const char* text) { return cache.get(kFont, text, plain); };
    int lineHeight = unwrapped("x")->height();
    int twoWords = unwrapped("aaa aaa")->width();
    int threeLetters = unwrapped("mmm")->width();
    struct Case {
        const char* text;
        int wrapWidth;
        int lines;
    };
    // Five words at a width that fits two take 2 + 2 + 1, so 3 lines; twelve letters at a width
    // that fits three are cut into 4. A wrap width of 0 breaks only at newlines. The blank line
    // between two newlines counts, and an empty text is still one line high.
    const Case cases[] = {
        {"aaa aaa aaa aaa aaa", 0, 1},
        {"aaa aaa aaa aaa aaa", twoWords + 2, 3},
        {"first\nsecond\n\nfourth", 0, 4},
        {"mmmmmmmmmmmm", threeLetters + 1, 4},
        {"", 0, 1},
    };
    for (const Case& c : cases) {
        TextStyle style = plain;
        style.wrapWidth = c.wrapWidth;
        std::shared_ptr<const Texture> text = cache.get(kFont, c.text, style);
        EXPECT_EQ(text->height(), c.lines * lineHeight) << c.text;
        if (c.wrapWidth > 0) {
            EXPECT_EQ(text->width(), c.wrapWidth) << c.text;
        }
    }
}

TEST(TextCache, MissingFontGivesTheDummyAndLogsOnce) {
    LogCapture log;
    TextCache cache;
    TextStyle style;
    style.pixelSize = 20;
    std::shared_ptr<const Texture> text = cache.get("/nonexistent/font.ttf", "Hi", style);
    EXPECT_TRUE(log.contains("art: cannot open font", LogLevel::Error));
    EXPECT_EQ(text->pixel(0, 0), (Rgba8{255, 0, 255, 255}));
    std::size_t lines = log.lines().size();
    // A different text, so this is not answered by the first request's texture: the error is
    // logged once for the font, not once for each text.
    cache.get("/nonexistent/font.ttf", "Bye", style);
    EXPECT_EQ(log.lines().size(), lines);
}

}  // namespace
}  // namespace leap
