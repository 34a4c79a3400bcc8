/*
 * Checks the calls between native code and the activity, and the text conversion they need. Most
 * cases script the activity's answer, call a bridge function, and look at what arrived, often in a
 * prefilled buffer where an untouched byte can be told from a written one. The PNG cases also
 * record what was handed to the activity.
 */
#include <array>

#include "platform/bridges/account.h"
#include "platform/bridges/modified_utf8.h"
#include "platform/bridges/png.h"
#include "platform/bridges/storage.h"
#include "platform/bridges/tag_reader.h"
#include "platform/bridges/ui.h"
#include "platform/display/view.h"
#include "tests/platform/platform_test.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using BridgeTest = PlatformTest;

TEST_F(BridgeTest, TextsAreCutToTheirDestinationBetweenCharacters) {
    // The destination has eight bytes, one of them for the terminator. The emoji takes four: after
    // "abc" it ends at byte seven and fits, after "abcd" it would leave no room for the zero and
    // is dropped whole. The rest is filled with zeros.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"01234567890123456789", "0123456\0"s},
        {"abcd\U0001F600", "abcd\0\0\0\0"s},
        {"abc\U0001F600", "abc\U0001F600\0"s},
        {std::nullopt, std::string(8, '\0')},
    };
    for (const auto& [answer, expected] : cases) {
        game_.Activity().Answer("UI_GetEditText", answer);
        std::string buffer(10, '.');
        UI_GetEditText(std::span(buffer).first(8));
        EXPECT_EQ(buffer, expected + "..");
    }
    // Only has to return, as an empty destination has no room even for a terminator.
    K7iD_GetUdkey({});
}

TEST_F(BridgeTest, APathThatDoesNotFitIsEmpty) {
    // The directory's 253 characters, a separator and a name of one letter make 255, the longest
    // path that fits. One letter more and the result is empty rather than cut.
    game_.Activity().Answer("CARD_GetFilesDirName", std::string(253, 'd'));
    EXPECT_EQ(CARD_GetFileName("a").size(), 255);
    EXPECT_EQ(CARD_GetFileName("ab").view(), "");
    game_.Activity().Answer("DL_GetFileName", std::string(256, 'd'));
    EXPECT_EQ(DL_GetFileName().view(), "");
}

TEST_F(BridgeTest, TagDataIsCopiedAsFarAsBothSidesReach) {
    using Data = std::optional<std::vector<uint8_t>>;
    std::array<uint8_t, 3> buffer = {9, 9, 9};
    game_.Activity().Answer("NFC_GetData", Data());
    EXPECT_EQ(NFC_GetData(buffer), 0);
    game_.Activity().Answer("NFC_GetData", Data({1, 2, 3, 4}));
    EXPECT_EQ(NFC_GetData(std::span(buffer).first(2)), 2);
    game_.Activity().Answer("K7TOUCH_GetData", std::vector<uint8_t>{200});
    EXPECT_EQ(K7TOUCH_GetData(buffer), 1);
    // The buffer has been through all three calls: 200 comes from the last, 2 from the one before,
    // and the 9 was never overwritten.
    EXPECT_THAT(buffer, ElementsAre(200, 2, 9));
}

TEST_F(BridgeTest, TheWebViewIsPlacedInWindowPixels) {
    const auto place = [&](Rect area) {
        UI_StartWebView("https://example.com", area);
        const ActivityCall call = game_.Activity().LastCall("UI_WebView");
        return Rect{call.Argument<int>(1), call.Argument<int>(2), call.Argument<int>(3),
                    call.Argument<int>(4)};
    };
    EXPECT_EQ(place({65, 1, 101, 3}), Rect{}) << "the view has no parameters yet";
    GX_SetScreenSize(960, 1704);
    GX_SetViewSize(kMainScreen, {640, 568, 768, 568, 640, 568});
    GX_SetViewSize(kSubScreen, {640, 568, 768, 568, 640, 568});
    // The scale is 960 / 640 = 1.5, and each screen is 568 * 1.5 = 852 pixels high. With a margin
    // of (768 - 640) / 2 = 64, the left edge falls on 1.5 and is cut to 1, while the right edge,
    // 102 * 1.5 = 153, is still reached by a width of 152.
    EXPECT_EQ(place({65, 1, 101, 3}), (Rect{1, 852 + 1, 152, 5}));
}

class PngBridgeTest : public PlatformTest {
protected:
    static std::optional<RgbaImage> Load(const std::string& file) {
        return GL_LoadPNG(std::vector<uint8_t>(file.begin(), file.end()));
    }

    void Answer(std::optional<std::vector<int>> answer) {
        // The lambda holds its own copy of the answer because it runs after this method has
        // returned.
        game_.Activity().Script("GL_LoadPNG", [this, answer](const std::vector<uint8_t>& png) {
            received_.assign(png.begin(), png.end());
            return answer;
        });
    }

    // A signature of eight bytes, a chunk whose four bytes of data spell IEND, and the real end
    // chunk without data. A search for the letters alone would stop too early.
    const std::string png_ = "signatur\0\0\0\4IDATIENDcrc.\0\0\0\0IENDcrc."s;
    std::string received_;
};

TEST_F(PngBridgeTest, PassesTheChunksUpToTheLastAndNeverWalksPastTheData) {
    Answer(std::vector{1, 1, static_cast<int>(0x80112233)});
    for (size_t length = 0; length < png_.size(); ++length) {
        EXPECT_FALSE(Load(png_.substr(0, length))) << length;
    }
    // As a signed number this length is -12, which cancels the 12 bytes of length, type and
    // checksum around a chunk's data. A walk that added it up would stay where it is forever.
    EXPECT_FALSE(Load(std::string(png_).replace(8, 4, "\xFF\xFF\xFF\xF4")));

    const std::optional<RgbaImage> image = Load(png_ + "padding");
    EXPECT_EQ(received_, png_);
    ASSERT_TRUE(image);
    // The pixel arrives as one number with alpha in its top byte, and leaves as bytes with alpha
    // last.
    EXPECT_THAT(image->rgba, ElementsAre(0x11, 0x22, 0x33, 0x80));
}

TEST_F(PngBridgeTest, RefusesAnAnswerThatLacksItsPixels) {
    // In order: nothing, a lone width, three pixels where 2 * 2 need four, negative sizes whose
    // product matches the one pixel, a width of zero, and a product that wraps to zero in 32 bits.
    const std::vector<int> answers[] = {{}, {1}, {2, 2, 0, 0, 0}, {-1, -1, 0}, {0, 5}, {65536, 65536}};
    for (const std::vector<int>& answer : answers) {
        Answer(answer);
        EXPECT_FALSE(Load(png_)) << testing::PrintToString(answer);
    }
    Answer(std::nullopt);
    EXPECT_FALSE(Load(png_));
}

TEST(ModifiedUtf8Test, KeepsCharactersAndReplacesTheRest) {
    // The first text has characters at the edges of the two and three byte ranges, which both
    // forms share. Above U+FFFF the modified form writes two surrogates of three bytes each:
    // U+10000 becomes D800 and DC00.
    const std::pair<std::string, std::string> whole[] = {
        {"a\u0080\u07FF\u0800\uD7FF\uE000\uFFFF", "a\u0080\u07FF\u0800\uD7FF\uE000\uFFFF"},
        {"\U00010000\U0010FFFF", "\xED\xA0\x80\xED\xB0\x80\xED\xAF\xBF\xED\xBF\xBF"},
    };
    for (const auto& [standard, modified] : whole) {
        EXPECT_EQ(ToModifiedUtf8(standard), modified);
        EXPECT_EQ(FromModifiedUtf8(modified), standard);
    }
    // Keeps zero bytes out of the result. The way back does not undo it, as C0 80 is among the
    // broken sequences below.
    EXPECT_EQ(ToModifiedUtf8("\0"s), "\xC0\x80");

    // Stray, cut off, overlong, surrogate and too large sequences each give one replacement
    // character, not one per byte, and the z after them must survive.
    for (const std::string broken : {"\x80", "\xFF", "\xE3\x81", "\xC0\x80", "\xE0\x80\xAF", "\xED\xA0\x80",
                                     "\xED\xB0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(ToModifiedUtf8(broken + "z" + broken), "\uFFFDz\uFFFD");
        EXPECT_EQ(FromModifiedUtf8(broken + "z" + broken), "\uFFFDz\uFFFD");
    }
}

}  // namespace
