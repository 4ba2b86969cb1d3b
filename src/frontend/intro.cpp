#include "frontend/intro.h"

#include <algorithm>

#include "engine/data_access.h"
#include "engine/sprite_set.h"
#include "engine/tile_map.h"
#include "game/explode.h"
#include "platform/dx_draw.h"
#include "platform/jpeg.h"

namespace {

// The frames at which the sequences end.
constexpr int32_t IntroLength = 6900;
constexpr int32_t EndingLength = 3480;
// Frames of black at the start of a sequence (and after a surface restore).
constexpr int32_t FadeFrames = 16;

// The next pattern of a looping strip: 0 after the last one.
int32_t NextWrapped(int32_t Frame, int Count) { return Frame + 1 >= Count ? 0 : Frame + 1; }

// The next pattern of a strip that stops at its last one (stays 0 on a picture without patterns).
int32_t NextHeld(int32_t Frame, int Count) { return std::min(Frame + 1, std::max(0, Count - 1)); }

std::unique_ptr<TMaps> LoadScene(TDXDraw* DXDraw, const std::string& DataPath, const std::string& FileName) {
    auto map = std::make_unique<TMaps>(DXDraw);
    map->LoadMap(DataPath, FileName);
    // Mend (docs/fixes.md#scene-maps): a scene whose map cannot be read draws nothing.
    // A map that could not be read names no tile set; the images loaded for it came from whatever tile set
    // was read last, so the scene keeps none and draws nothing.
    if (map->TileSetName.Str().empty()) map->ImageList.Clear();
    return map;
}

std::unique_ptr<TVSprite> LoadSet(TDXDraw* DXDraw, const std::string& DataPath, const std::string& FileName) {
    auto set = std::make_unique<TVSprite>(DXDraw);
    set->LoadFromFile(DataPath, FileName);
    return set;
}

}  // namespace

TIntro::TIntro(TDXDraw* DXDraw) : DXDraw(DXDraw) { Reset(); }

TIntro::~TIntro() {
    Unload();
    Stream.clear();
}

void TIntro::AddPicture(const std::string& FileName, bool Jpeg, int PatternWidth, int PatternHeight) {
    TPictureCollectionItem& item = Pictures.Add();
    item.Name = FileName;
    item.PatternWidth = PatternWidth;
    item.PatternHeight = PatternHeight;
    item.SystemMemory = true;
    item.Transparent = false;
    Stream.clear();
    if (!LoadDataFile(FileName, Stream)) {
        // Mend (docs/fixes.md#picture-budget): a picture that, with its surface, would take the pictures
        // held past the budget is not decoded, and draws nothing as a missing one does.
        int64_t w = 0, h = 0;
        int bits = 24;
        const bool sized = Jpeg ? JpegSize(Stream.data(), Stream.size(), w, h)
                                : BitmapHeader(Stream.data(), Stream.size(), w, h, bits);
        if (sized && PictureBudgetAllows(TPictureCollectionItem::MostBytes(w, h, bits <= 8))) {
            if (Jpeg)
                DecodeJpeg(Stream.data(), Stream.size(), item.Picture);
            else
                item.Picture.LoadFromMemory(std::move(Stream));
        }
    }
    std::vector<uint8_t>().swap(Stream);
    item.Restore();
}

void TIntro::LoadIntro(const std::string& DataPath) {
    Pictures.Clear();
    for (const char* name : {"earth.jpg", "factory.jpg", "meeting.jpg", "meeting2.jpg", "meeting3.jpg"})
        AddPicture(DataPath + name, true, 640, 240);
    AddPicture(DataPath + "zirodoz.jpg", true, 0, 0);
    AddPicture(DataPath + "introtext.bmp", false, 640, 120);

    IntroMap = LoadScene(DXDraw, DataPath, "intro.map");
    IntroMap->ScrollTo(0, 0);
    KidnapMap = LoadScene(DXDraw, DataPath, "kidnap.map");
    KidnapMap->ScrollTo(0, 0);
    IntroExplode = std::make_unique<TExplode>(DXDraw);
    IntroExplode->LoadSprites(DataPath);
    PodSprite = LoadSet(DXDraw, DataPath, "blobpod.spr");
    CartSprite = LoadSet(DXDraw, DataPath, "pgcart.spr");
    Reset();
}

void TIntro::LoadEnding(const std::string& DataPath) {
    Pictures.Clear();
    AddPicture(DataPath + "bdeath.jpg", true, 640, 480);
    AddPicture(DataPath + "victory.jpg", true, 640, 480);

    // The fall: only the tiles move, 8 px a step straight down.
    DropMap = LoadScene(DXDraw, DataPath, "bbdrop.map");
    DropMap->ScrollTo(Clamp32(int64_t(DropMap->Width) - 640), 0);
    DropMap->SetSpeeds(0, 0, 8);
    HomeMap = LoadScene(DXDraw, DataPath, "home.map");
    HomeMap->ScrollTo(Clamp32(int64_t(HomeMap->Width) - 640), 0);
    PilotSprite = LoadSet(DXDraw, DataPath, "fbpilotd.spr");
    Reset();
    Phase = 6;
}

void TIntro::Reset() {
    Phase = Counter = Frame = 0;
    Reverse = false;
    CanvasTop = FadeCounter = PodFrame = CartFrame = Lift = BandOpen = 0;
    BandTop = 240;
    PilotY = -160;
}

void TIntro::ResetFade() { FadeCounter = 0; }

void TIntro::Unload() {
    Pictures.Clear();
    IntroMap.reset();
    KidnapMap.reset();
    DropMap.reset();
    HomeMap.reset();
    if (IntroExplode) IntroExplode->FreeSprites();
    IntroExplode.reset();
    PodSprite.reset();
    CartSprite.reset();
    PilotSprite.reset();
}

void TIntro::FillBlack() {
    if (DXDraw) DXDraw->Surface.Fill(0);
}

void TIntro::BeginFrame() {
    if (FadeCounter < FadeFrames) FillBlack();
    ++Counter;
    ++FadeCounter;
}

int TIntro::PatternsOf(int Item) const {
    const TPictureCollectionItem* item = Pictures.Item(Item);
    return item ? item->PatternCount() : 0;
}

void TIntro::ShowPicture(int N, int P, int X, int Y) {
    const TPictureCollectionItem* item = Pictures.Item(N);
    if (item && DXDraw) item->Draw(DXDraw->Surface, X, Y, P, false);
}

void TIntro::CopyBand(int R1, int R2, int Y) {
    if (!DXDraw || !IntroCanvas) return;
    DXDraw->Surface.Draw(0, Y, Rect(0, R1, IntroCanvas->Width(), R2), *IntroCanvas, false);
}

bool TIntro::RunIntro() {
    BeginFrame();
    if (Phase == 0) {
        // The earth: the strip plays forward and back, each step held 16 frames.
        ShowPicture(0, Frame, 0, 120);
        ShowText(0);
        if (Counter % 16 == 1) {
            Frame += Reverse ? -1 : 1;
            const int last = std::max(0, PatternsOf(0) - 1);
            if (Frame < 0) {
                Frame = 0;
                Reverse = false;
            } else if (Frame > last) {
                Frame = last;
                Reverse = true;
            }
        }
        if (Counter >= 500) Phase = 1;
    }
    if (Phase == 1) {
        // The first map scene: the view pans down it, then the map scrolls right.
        if (IntroMap && IntroCanvas) IntroMap->DrawTo(*IntroCanvas);
        CopyBand(CanvasTop, CanvasTop + 240, 120);
        if (Counter >= 620 && CanvasTop < 225) ++CanvasTop;
        if (Counter < 1100) {
            ShowText(1);
        } else if (IntroMap) {
            IntroMap->ScrollRight();
            if (IntroMap->ScrollX >= 400) ShowText(2);
        }
        if (Counter >= 2200) {
            Frame = 0;
            Phase = 2;
        }
    }
    if (Phase == 2) {
        // The factory, looping a step every 4 frames.
        ShowPicture(1, Frame, 0, 120);
        ShowText(3);
        if (Counter % 4 == 1) Frame = NextWrapped(Frame, PatternsOf(1));
        if (Counter >= 3200) Phase = 3;
    }
    if (Phase == 3) {
        KidnapScene();
        if (Counter >= 4700) {
            Frame = 0;
            Phase = 4;
        }
    }
    if (Phase == 4) {
        // The three meeting pictures.
        if (Counter < 5220) {
            ShowPicture(2, Frame, 0, 120);
            ShowText(6);
            if (Counter % 2 == 1) Frame = NextWrapped(Frame, PatternsOf(2));
        } else if (Counter < 5520) {
            if (Counter == 5220) Frame = 0;
            ShowPicture(3, Frame, 0, 120);
            ShowText(7);
            if (Counter >= 5340 && Counter % 8 == 1) Frame = NextHeld(Frame, PatternsOf(3));
        } else {
            if (Counter == 5520) Frame = 0;
            ShowPicture(4, Frame, 0, 120);
            if (Counter >= 5640 && Counter % 8 == 1) Frame = NextHeld(Frame, PatternsOf(4));
        }
        if (Counter >= 5900) {
            Phase = 5;
            FillBlack();
        }
    }
    if (Phase == 5) {
        // The last picture: its lower half pans up to its middle, then the band opens to the full screen.
        if (Counter == 5900 && IntroCanvas)
            if (const TPictureCollectionItem* item = Pictures.Item(5)) item->Draw(*IntroCanvas, 0, 0, 0, false);
        CopyBand(BandTop - BandOpen, BandTop + BandOpen + 240, 120 - BandOpen);
        if (Counter >= 6080 && Counter % 4 == 1) BandTop = std::max(120, BandTop - 1);
        if (BandTop == 120 && Counter >= 6500 && BandOpen < 120) ++BandOpen;
    }
    return Counter >= IntroLength;
}

void TIntro::KidnapScene() {
    if (Counter % 40 == 1 && IntroExplode) {
        IntroExplode->Quiet = true;
        IntroExplode->Burst(90, 220, 0);
        IntroExplode->Quiet = true;
        IntroExplode->Burst(320, 230, 0);
    }
    if (KidnapMap && IntroCanvas) KidnapMap->DrawTo(*IntroCanvas);
    const int32_t sx = KidnapMap ? KidnapMap->ScrollX : 0, sy = KidnapMap ? KidnapMap->ScrollY : 0;
    if (IntroExplode) {
        if (IntroExplode->Sprite) IntroExplode->Sprite->DrawToCanvas = true;
        IntroExplode->Process(sx, sy);
    }
    if (CartSprite) {
        CartSprite->DrawToCanvas = true;
        CartSprite->Place(1080 - sx, 285 - sy - Lift, 0, 0, CartFrame);
        CartSprite->Draw();
    }
    if (PodSprite) {
        PodSprite->DrawToCanvas = true;
        PodSprite->Place(1110 - sx, 215 - sy - Lift, 0, 0, PodFrame);
        PodSprite->Draw();
    }
    // A delay from the set's data below 1 reads as 1 (and then the frame never steps).
    if (CartSprite && Counter % CartSprite->FrameDelayOf(0) == 1) {
        ++CartFrame;
        if (CartFrame >= CartSprite->FrameCountOf(0)) CartFrame = 0;
    }
    if (PodSprite && Counter % PodSprite->FrameDelayOf(0) == 1) {
        ++PodFrame;
        if (PodFrame >= PodSprite->FrameCountOf(0)) PodFrame = 0;
    }
    CopyBand(220, 460, 120);
    if (Counter < 3620) {
        ShowText(4);
    } else if (KidnapMap) {
        KidnapMap->ScrollRight();
        if (KidnapMap->ScrollX >= 400) ShowText(5);
    }
    if (Counter >= 4180) ++Lift;
}

bool TIntro::RunEnding() {
    BeginFrame();
    if (Phase == 6) {
        // The pilot falls past the scrolling shaft, stops for a while, then falls on.
        if (Counter <= 200)
            PilotY = std::min(160, PilotY + 2);
        else if (Counter >= 300)
            PilotY += 2;
        if (DropMap) DropMap->Draw();
        if (PilotSprite) {
            PilotSprite->Place(260, PilotY, 0, 0, Frame);
            PilotSprite->Draw();
            Frame = NextWrapped(Frame, PilotSprite->FrameCountOf(0));
        }
        if (DropMap) DropMap->ScrollDown();
        if (Counter >= 480) {
            Phase = 7;
            Frame = 0;
        }
    }
    if (Phase == 7) {
        ShowPicture(0, Frame, 0, 0);
        if (Counter >= 601 && Counter < 840 && Counter % 2 == 1) Frame = NextWrapped(Frame, PatternsOf(0));
        if (Counter >= 1080) {
            Phase = 8;
            Frame = 0;
        }
    }
    if (Phase == 8) {
        ShowPicture(1, Frame, 0, 0);
        if (Counter % 10 == 1) Frame = NextWrapped(Frame, PatternsOf(1));
        if (Counter >= 1680) {
            Phase = 9;
            Frame = 0;
        }
    }
    if (Phase == 9) {
        if (HomeMap) {
            HomeMap->Draw();
            if (Counter >= 2480) HomeMap->ScrollLeft();
        }
    }
    return Counter >= EndingLength;
}
