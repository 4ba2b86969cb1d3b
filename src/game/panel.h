// The head-up display drawn over the top of the playing screen.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class TDXDraw;
class TVSprite;
class TBitmapFont;

class TZKPanel {
public:
    explicit TZKPanel(TDXDraw* DXDraw);
    ~TZKPanel();
    TZKPanel(const TZKPanel&) = delete;
    TZKPanel& operator=(const TZKPanel&) = delete;

    TDXDraw* DXDraw;
    // "panel.spr": 0 the panel, 1 a jewel pip (frame = colour), 2 and 3 the health and ammunition marks,
    // 4 the font, 5 the score mark, 6 and 7 the portraits, 8 the sign that the player may not advance;
    // the level draws 9 (level complete), 10 (boss bar), 11 (health bar) and 12 (crosshair) itself.
    std::unique_ptr<TVSprite> Sprite;
    // Cut from image 4 of Sprite; the level also writes the boss-health text with it.
    std::unique_ptr<TBitmapFont> Font;
    // Copies of the player's values, taken at the start of each Draw.
    int32_t Health = 0, DroneAmmo = 0, Score = 0, Character = 0, Lives = 0;
    std::string StageName = "Stage Name Here!";
    int32_t Jewels[5] = {};
    int32_t BlinkTimer = 0;

    void LoadSprites(const std::string& DataPath);
    void Reset();
    // One frame of the display; also refreshes PlayerAlive and clamps a negative health to 0.
    void Draw();
    void FreeSprites();
};
