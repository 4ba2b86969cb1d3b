// What the main window's code needs of its native window. The SDL layer implements it; tests and
// headless runs use THeadlessWindow.
#pragma once
#include <functional>
#include <string>
#include <vector>

enum class TBorderStyle { bsSizeable, bsNone };

// The pointer shown over the display area.
enum class TPointerShape { crNone, crDefault };

// One item of the main menu; the window renders the tree and calls OnClick.
struct TMenuItem {
    std::string Name;
    std::string Caption;
    bool Visible = true;
    bool Checked = false;
    bool RadioItem = false;
    int GroupIndex = 0;
    std::function<void()> OnClick;
    std::vector<TMenuItem*> Items;
};

class TWindowHost {
public:
    virtual ~TWindowHost() = default;
    // The client area is the display area below the menu bar.
    virtual void SetClientSize(int width, int height) = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    virtual TBorderStyle BorderStyle() const = 0;
    virtual void SetBorderStyle(TBorderStyle style) = 0;
    virtual void SaveWindowPlacement() = 0;
    // Restores the placement saved last, when one was saved.
    virtual void RestoreWindowPlacement() = 0;
    virtual void SetPointer(TPointerShape shape) = 0;
    // Ends the message loop after the current event; the window's destroy path runs.
    virtual void Close() = 0;
    virtual void SetMenu(TMenuItem* root) = 0;
    // Shows the window centred and maximized (after the main window has been created).
    virtual void ShowMaximized() = 0;
};

class THeadlessWindow : public TWindowHost {
public:
    int Width = 640, Height = 480;
    TBorderStyle Border = TBorderStyle::bsSizeable;
    TPointerShape Pointer = TPointerShape::crDefault;
    bool Closed = false;
    bool PlacementSaved = false;
    int PlacementRestores = 0;
    TMenuItem* Menu = nullptr;
    bool Shown = false;

    void SetClientSize(int w, int h) override {
        Width = w;
        Height = h;
    }
    int ClientWidth() const override { return Width; }
    int ClientHeight() const override { return Height; }
    TBorderStyle BorderStyle() const override { return Border; }
    void SetBorderStyle(TBorderStyle style) override { Border = style; }
    void SaveWindowPlacement() override { PlacementSaved = true; }
    void RestoreWindowPlacement() override {
        if (PlacementSaved) ++PlacementRestores;
    }
    void SetPointer(TPointerShape shape) override { Pointer = shape; }
    void Close() override { Closed = true; }
    void SetMenu(TMenuItem* root) override { Menu = root; }
    void ShowMaximized() override { Shown = true; }
};
