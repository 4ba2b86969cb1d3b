// The head-up display: what is drawn where, the player values it copies and clamps, the sign's blink.
#include <gtest/gtest.h>

#include <memory>

#include "engine/bitmap_font.h"
#include "engine/sprite_set.h"
#include "game/panel.h"
#include "support/pickups_fixture.h"

namespace {

using namespace pickups_fixture;

constexpr uint32_t PanelColor = RGBColor(30, 60, 90);
constexpr int PipBase = 200;
constexpr uint32_t SignColor = RGBColor(250, 40, 40);

// A font picture: row 0 marks the 96 glyphs (space to '~', then '_'), each 3 to 5 columns wide and
// filled below in a colour of its own; the separators are magenta.
std::vector<uint8_t> FontBmp() {
    std::string charset;
    for (int c = 32; c <= 126; ++c) charset += char(c);
    charset += '_';
    constexpr int h = 8;
    // The 1 is the separator column on the left; after it a glyph takes 3 + c % 3 columns and one
    // separator. For '7', code 55, that is 3 + 1 = 4 columns, 5 with the separator. The sum has to
    // agree with the steps of x in the loop below, or pixels would land outside the rows.
    int width = 1;
    for (char c : charset) width += 3 + c % 3 + 1;
    std::vector<uint32_t> pixels(size_t(width) * h, RGBColor(255, 0, 255));
    int x = 1;
    for (char c : charset) {
        const int w = 3 + c % 3;
        // Green is at least 255 - 126 = 129 here, so no glyph body can turn into the magenta that
        // SetUp makes the transparent colour of this image.
        const uint32_t body = RGBColor((c * 5) % 256, 255 - c, 90 + c % 7 * 20);
        for (int i = 0; i < w; ++i) {
            pixels[size_t(x + i)] = RGBColor(255, 255, 255);
            for (int y = 1; y < h; ++y) pixels[size_t(y) * width + x + i] = body;
        }
        x += w + 1;
    }
    return WriteBmp24(width, h, pixels);
}

// A picture of one colour: each pixel is index 0 and the palette has a single entry.
std::vector<uint8_t> Solid(int w, int h, uint32_t color) {
    return WriteBmp8(w, h, std::vector<uint8_t>(size_t(w) * h, 0), {color});
}

// One drawn item of the display: an image of panel.spr or a text through its font.
struct TItem {
    int Image;  // -1: Text
    // For the pips of image 1 this picks the jewel colour; Layout uses 0 for the other images.
    int Frame;
    int X, Y;
    std::string Text;
};

// Builds a panel.spr of plain colours in a scratch directory, loads it into the panel under test
// and compares whole screens. A test sets the global Player, calls Draw and hands the expected
// item list from Layout to ExpectPicture.
class PanelTest : public PickupsTest {
protected:
    void SetUp() override {
        PickupsTest::SetUp();
        Dir.Write("panel0.bmp", Solid(560, 60, PanelColor));
        WriteStrip("pip.bmp", 6, 4, 5, PipBase);
        Dir.Write("font.bmp", FontBmp());
        Dir.Write("sign.bmp", Solid(108, 40, SignColor));
        // The position in this list is the image number used by Layout and by the font lookup: 0
        // back, 1 pips, 4 font, 6 and 7 portraits, 8 sign. A new entry in the middle would shift
        // the later numbers.
        std::vector<TSprImageDesc> images = {
            Img("panel0.bmp", 560, 60), Img("pip.bmp", 6, 4, 5, 1), Img("mark2.bmp", 16, 16),
            Img("mark3.bmp", 16, 16),   Img("font.bmp", 0, 0),      Img("mark5.bmp", 16, 16),
            Img("face6.bmp", 48, 48),   Img("face7.bmp", 48, 48),   Img("sign.bmp", 108, 40)};
        images[4].Transparent = true;
        images[4].TransparentColor = RGBColor(255, 0, 255);
        // The red part i * 30 gives these five images different colours, so two swapped images
        // show up in the picture comparison.
        for (int i : {2, 3, 5, 6, 7})
            Dir.Write(images[i].Name,
                      Solid(images[i].PatternWidth, images[i].PatternHeight, RGBColor(i * 30, 200, 20)));
        WriteSet("panel.spr", images);
        Panel = std::make_unique<TZKPanel>(&DXDraw);
        Panel->LoadSprites(Path);
        Player.CanAdvance = true;
    }

    // The picture the display should make: Items drawn in order on a cleared buffer.
    void ExpectPicture(const std::vector<TItem>& Items) {
        // The reference picture gets its own buffer and its own load of the set, independent of
        // the state of the panel under test.
        TDXDraw ref;
        ref.Initialize();
        ref.Surface.Fill(Background);
        TVSprite set(&ref);
        set.LoadFromFile(Path, "panel.spr");
        const TBitmapFont font(set.Item(4));
        for (const TItem& item : Items) {
            if (item.Image < 0) {
                font.TextOut(ref, item.X, item.Y, item.Text);
            } else {
                set.Place(item.X, item.Y, 0, item.Image, item.Frame);
                // Drawing right after placing keeps images and texts in list order, which decides
                // what covers what.
                set.Draw();
            }
        }
        // Counts each differing pixel but reports the first five, so a shifted image doesn't flood
        // the log.
        int differ = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (ref.Surface.Pixel(x, y) != At(x, y) && differ++ < 5)
                    ADD_FAILURE() << "differs at " << x << "," << y;
        EXPECT_EQ(differ, 0);
    }

    // The expected draw list, back to front. The texts arrive ready formatted, so a test also pins
    // the format, such as "x 12" for 12 lives; portrait is an image number, 6 or 7.
    static std::vector<TItem> Layout(const std::string& health, const std::string& ammo, const std::string& score,
                                     const std::string& stage, int portrait, const std::string& lives,
                                     const int (&jewels)[5], bool sign) {
        std::vector<TItem> items = {
            {0, 0, 10, 10, ""}, {2, 0, 78, 2, ""}, {-1, 0, 130, 6, health}, {3, 0, 83, 34, ""}, {-1, 0, 130, 38, ammo}};
        // Pip i of a colour sits at y 48 - 6 * i: the first at 42, the fifth at 18. Columns are 8
        // apart, so colour 2 stands at x 37.
        for (int c = 0; c < 5; ++c)
            for (int i = 1; i <= jewels[c]; ++i) items.push_back({1, c, 21 + 8 * c, 48 - 6 * i, ""});
        items.push_back({5, 0, 210, 6, ""});
        items.push_back({-1, 0, 272, 9, score});
        items.push_back({-1, 0, 190, 36, stage});
        items.push_back({portrait, 0, 450, 6, ""});
        items.push_back({-1, 0, 506, 20, lives});
        if (sign) items.push_back({8, 0, 266, 190, ""});
        return items;
    }

    std::unique_ptr<TZKPanel> Panel;
};

TEST_F(PanelTest, ResetShowsTheDefaultStageNameAndZeroes) {
    // These fields get values other than the defaults first, so that a Reset which skipped one of
    // them would fail.
    Panel->StageName = "Old";
    Panel->BlinkTimer = 30;
    Panel->Health = 5;
    Panel->Jewels[3] = 2;
    Panel->Reset();
    EXPECT_EQ(Panel->StageName, "Stage Name Here!");
    EXPECT_EQ(Panel->BlinkTimer, 0);
    EXPECT_EQ(Panel->Health, 0);
    EXPECT_EQ(Panel->Jewels[3], 0);
    ASSERT_TRUE(Panel->Font);
    EXPECT_GT(Panel->Font->Glyphs[int('7')].Width, 0) << "the font is cut from image 4";
}

TEST_F(PanelTest, DrawsThePlayerValuesInTheirPlaces) {
    // Positional values: health 3000 comes first, drone ammunition 1000 third, score 123450
    // fourth, lives 12 sixth, then the five jewel counts; the last value is CanAdvance, true here
    // to keep the sign away.
    Player = {3000, 3, 1000, 123450, 0, 12, {5, 0, 3, 0, 1}, false, 0, 0, 0, 0, true};
    Panel->Draw();
    const int jewels[5] = {5, 0, 3, 0, 1};
    ExpectPicture(Layout("3000", "1000", "123450", "Stage Name Here!", 6, "x 12", jewels, false));
    EXPECT_EQ(Panel->Score, 123450);
    EXPECT_EQ(Panel->DroneAmmo, 1000);
    EXPECT_EQ(Panel->Lives, 12);
    EXPECT_EQ(Panel->Jewels[2], 3);
}

TEST_F(PanelTest, JewelBarsGrowUpwardFromY42) {
    Player = {3000, 3, 0, 0, 0, 1, {5, 0, 3, 0, 1}, false, 0, 0, 0, 0, true};
    Panel->Draw();
    struct TBar {
        int Colour, Pips;
    };
    for (const TBar& bar : {TBar{0, 5}, TBar{1, 0}, TBar{2, 3}, TBar{3, 0}, TBar{4, 1}}) {
        const int x = 21 + 8 * bar.Colour;
        for (int i = 1; i <= 5; ++i) {
            // Samples the second row of each possible pip. Colour 2 with 3 pips must show its
            // strip colour at y 43, 37 and 31, and the bare panel at 25 and 19.
            const uint16_t want = i <= bar.Pips ? Pix(StripColor(PipBase, bar.Colour)) : Pix(PanelColor);
            EXPECT_EQ(At(x + 2, 48 - 6 * i + 1), want) << "colour " << bar.Colour << " pip " << i;
        }
    }
}

TEST_F(PanelTest, ANegativeHealthShowsZeroAndTheSecondPortrait) {
    Player = {-250, 3, 0, 7, 1, 0, {}, false, 100, 100, 50, 50, false};
    Panel->StageName = "Jungle";
    // Puts the blink into its shown part, so a single Draw has the sign in the picture.
    Panel->BlinkTimer = 20;
    Panel->Draw();
    // Draw clamps the global player value itself, not just the copy the panel shows.
    EXPECT_EQ(Player.Health, 0);
    EXPECT_EQ(Panel->Health, 0);
    EXPECT_FALSE(PlayerAlive);
    // The second box lies wholly inside the first, so the cleared PlayerAlive flag is what denies
    // the hit.
    EXPECT_NE(BoxHit(100, 100, 50, 50, 110, 110, 10, 10), 1) << "a dead player touches nothing";
    const int jewels[5] = {};
    ExpectPicture(Layout("0", "0", "7", "Jungle", 7, "x 0", jewels, true));

    // Draw sets the flag again as soon as health is positive, so death isn't latched here.
    Player.Health = 1;
    Panel->Draw();
    EXPECT_TRUE(PlayerAlive);
}

TEST_F(PanelTest, TheSignBlinksWhileThePlayerMayNotAdvance) {
    Player = {3000, 3, 0, 0, 0, 1, {}, false, 0, 0, 0, 0, false};
    // Hidden 17 frames, shown 33, then hidden 16 and shown 33 over and over.
    std::vector<bool> want;
    // The first wait is one frame longer than the later ones: hidden in frames 1 to 17, shown 18
    // to 50, hidden 51 to 66, shown from 67. The full list has 17 + 2 * 49 = 115 frames.
    want.insert(want.end(), 17, false);
    for (int cycle = 0; cycle < 2; ++cycle) {
        want.insert(want.end(), 33, true);
        want.insert(want.end(), 16, false);
    }
    for (size_t f = 0; f < want.size(); ++f) {
        Clear();
        Panel->Draw();
        // The sample point is the middle of the 108 by 40 sign.
        ASSERT_EQ(At(266 + 54, 190 + 20) == Pix(SignColor), want[f]) << "frame " << f + 1;
    }

    // While it may advance the sign is away and the timer keeps its count.
    const int32_t timer = Panel->BlinkTimer;
    Player.CanAdvance = true;
    // 40 frames outlast the longest hidden stretch of 17, so a sign that still blinked would be
    // caught.
    for (int f = 0; f < 40; ++f) {
        Clear();
        Panel->Draw();
        ASSERT_NE(At(266 + 54, 190 + 20), Pix(SignColor));
    }
    EXPECT_EQ(Panel->BlinkTimer, timer);
}

}  // namespace
