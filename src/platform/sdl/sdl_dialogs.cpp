/*
 * Draws classic-looking dialogs with ImGui inside the SDL window, each control placed at fixed
 * coordinates. BeginDialog pushes the style and font and stores the client area's corner in
 * FOrigin; the control methods add their x and y to it, so they belong between BeginDialog and
 * EndDialog, which undoes the pushes. Clickable controls report a click through their return value
 * in the frame it happens. The free helpers paint on the current window's draw list.
 */
#include "platform/sdl/sdl_dialogs.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

#include <cfloat>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The dialogs' type faces (a narrow sans serif close to the classic dialog font), at the line height of
// the dialogs' layout. A missing face falls back to ImGui's own font.
constexpr const char* RegularFace = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
constexpr const char* BoldFace = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
constexpr float FaceSize = 13.0f;

// Colours of the dialog windows.
constexpr ImU32 Black = IM_COL32(0, 0, 0, 255);
constexpr ImU32 Lime = IM_COL32(0, 255, 0, 255);
constexpr ImU32 ButtonFace = IM_COL32(240, 240, 240, 255);
constexpr ImU32 Shadow = IM_COL32(160, 160, 160, 255);
constexpr ImU32 Highlight = IM_COL32(255, 255, 255, 255);
constexpr ImU32 EditBorder = IM_COL32(122, 122, 122, 255);

constexpr float LabelWidth = 80.0f;
constexpr float LabelHeight = 13.0f;

// Looks for the file first because ImGui asserts on a font file it cannot open. The error_code
// overload makes a file system error a plain false instead of an exception; null lets the
// constructor fall back.
ImFont* LoadFace(const char* path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    return ImGui::GetIO().Fonts->AddFontFromFileTTF(path, FaceSize);
}

ImVec4 Rgb(int r, int g, int b) { return ImVec4(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// PopDialogStyle pops by count: six variables and eight colours. A push added or removed here
// needs the number changed there, or the style stacks go out of balance.
void PushDialogStyle() {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 1.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(4, 3));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, Rgb(240, 240, 240));
    ImGui::PushStyleColor(ImGuiCol_TitleBg, Rgb(219, 219, 219));
    ImGui::PushStyleColor(ImGuiCol_TitleBgActive, Rgb(153, 180, 209));
    ImGui::PushStyleColor(ImGuiCol_Text, Rgb(0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Border, Rgb(100, 100, 100));
    ImGui::PushStyleColor(ImGuiCol_Button, Rgb(225, 225, 225));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Rgb(229, 241, 251));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, Rgb(204, 228, 247));
}

void PopDialogStyle() {
    ImGui::PopStyleColor(8);
    ImGui::PopStyleVar(6);
}

ImU32 Colour(TSdlDialogKit::TRgb c) { return IM_COL32(c.R, c.G, c.B, 255); }

// Text at a point of the client area.
void DrawText(ImFont* font, ImVec2 origin, float x, float y, ImU32 colour, const std::string& text,
              bool underline = false) {
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImVec2 at(origin.x + x, origin.y + y);
    draw->AddText(font, font->FontSize, at, colour, text.c_str());
    if (!underline) return;
    // Measured without wrapping, so the underline spans the whole text; at size 13 it lies 12
    // pixels below the text's top.
    const float width = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0.0f, text.c_str()).x;
    const float line = at.y + font->FontSize - 1.0f;
    draw->AddLine(ImVec2(at.x, line), ImVec2(at.x + width, line), colour);
}

// A fixed-size label that can be clicked: its background, its caption cut at its right edge.
bool DrawClickLabel(const char* id, ImFont* font, ImVec2 origin, float x, float y, ImU32 colour,
                    const std::string& text, bool lit) {
    const ImVec2 a(origin.x + x, origin.y + y), b(a.x + LabelWidth, a.y + LabelHeight);
    ImGui::SetCursorScreenPos(a);
    // Supplies the hit area and the click but draws nothing; the label is then painted over the
    // same rectangle.
    const bool clicked = ImGui::InvisibleButton(id, ImVec2(LabelWidth, LabelHeight));
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(a, b, lit ? Lime : ButtonFace);
    const ImVec4 clip(a.x, a.y, b.x, b.y);
    draw->AddText(font, font->FontSize, a, colour, text.c_str(), nullptr, 0.0f, &clip);
    return clicked;
}

// One half of the up-down control.
bool DrawArrowButton(const char* id, ImVec2 origin, float x, float y, float w, float h, bool up) {
    const ImVec2 a(origin.x + x, origin.y + y), b(a.x + w, a.y + h);
    ImGui::SetCursorScreenPos(a);
    const bool clicked = ImGui::InvisibleButton(id, ImVec2(w, h));
    // Asks about the last item submitted, so it must directly follow the InvisibleButton.
    const bool held = ImGui::IsItemActive();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(a, b, held ? IM_COL32(204, 228, 247, 255) : IM_COL32(225, 225, 225, 255));
    draw->AddRect(a, b, EditBorder);
    const float cx = (a.x + b.x) * 0.5f, cy = (a.y + b.y) * 0.5f;
    // Both arrows are 6 wide and 4 high: on a button from x 10 to 26 the tip is at 18.
    if (up)
        draw->AddTriangleFilled(ImVec2(cx - 3, cy + 2), ImVec2(cx + 3, cy + 2), ImVec2(cx, cy - 2), Black);
    else
        draw->AddTriangleFilled(ImVec2(cx - 3, cy - 1), ImVec2(cx + 3, cy - 1), ImVec2(cx, cy + 3), Black);
    return clicked;
}

}  // namespace

TSdlDialogKit::TSdlDialogKit(SDL_Window* window) : FWindow(window) {
    ImGuiIO& io = ImGui::GetIO();
    // The first font stays ImGui's own, so the menu bar keeps its look and height.
    if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();
    FRegular = LoadFace(RegularFace);
    FBold = LoadFace(BoldFace);
    // Order matters: the regular face settles first, on the font ensured above, and bold then
    // falls back to it, so neither stays null.
    if (!FRegular) FRegular = io.Fonts->Fonts[0];
    if (!FBold) FBold = FRegular;
    // The font texture is made again with the new faces at the next frame.
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
}

void TSdlDialogKit::OpenURL(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) std::fprintf(stderr, "SDL_OpenURL: %s\n", SDL_GetError());
}

bool TSdlDialogKit::BeginDialog(const char* caption, float width, float height, bool& activate, bool& open,
                                bool& focused, TPoint& client, TPoint& corner) {
    PushDialogStyle();
    ImGui::PushFont(FRegular);
    // Font size plus twice the vertical frame padding: 13 + 2 * 3 = 19. Read after the pushes
    // above, since both values come from them.
    const float title = ImGui::GetFrameHeight();
    const ImGuiIO& io = ImGui::GetIO();
    // Centred only when it appears, so the user can drag the dialog afterwards.
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f), ImGuiCond_Appearing,
                            ImVec2(0.5f, 0.5f));
    // Callers give the client height alone: 100 makes a window 119 high.
    ImGui::SetNextWindowSize(ImVec2(width, height + title), ImGuiCond_Always);
    // A one-shot request, cleared here so that the dialog does not take the focus again every
    // frame.
    if (activate) {
        ImGui::SetNextWindowFocus();
        activate = false;
    }
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                                   ImGuiWindowFlags_NoScrollWithMouse;
    const bool shown = ImGui::Begin(caption, &open, flags);
    const ImVec2 pos = ImGui::GetWindowPos();
    corner = {pos.x, pos.y};
    client = {pos.x, pos.y + title};
    FOrigin = client;
    // Each time the dialog becomes the active window the pointer is put on its top-left corner.
    const bool now = ImGui::IsWindowFocused();
    // The caller keeps focused between frames, so the pointer moves only on the change from
    // unfocused to focused; otherwise it would be pinned to the corner while the dialog is active.
    if (now && !focused) SDL_WarpMouseInWindow(FWindow, int(pos.x), int(pos.y));
    focused = now;
    return shown;
}

// Needed even when BeginDialog returned false: ImGui wants an End for each Begin, and the font and
// style were pushed regardless. Unwinds in reverse order.
void TSdlDialogKit::EndDialog() {
    ImGui::End();
    ImGui::PopFont();
    PopDialogStyle();
}

void TSdlDialogKit::Text(TFace face, float x, float y, TRgb colour, const std::string& text, bool underline) {
    DrawText(Face(face), ImVec2(FOrigin.X, FOrigin.Y), x, y, Colour(colour), text, underline);
}

bool TSdlDialogKit::ClickLabel(const char* id, TFace face, float x, float y, TRgb colour, const std::string& text,
                               bool lit) {
    return DrawClickLabel(id, Face(face), ImVec2(FOrigin.X, FOrigin.Y), x, y, Colour(colour), text, lit);
}

bool TSdlDialogKit::ArrowButton(const char* id, float x, float y, float w, float h, bool up) {
    return DrawArrowButton(id, ImVec2(FOrigin.X, FOrigin.Y), x, y, w, h, up);
}

bool TSdlDialogKit::Button(TFace face, const std::string& caption, const char* id, float x, float y, float w, float h) {
    ImGui::SetCursorScreenPos(ImVec2(FOrigin.X + x, FOrigin.Y + y));
    ImGui::PushFont(Face(face));
    // ImGui takes the identity from the ### part alone, so the caption can change between frames
    // and the button stays the same item.
    const bool clicked = ImGui::Button((caption + "###" + id).c_str(), ImVec2(w, h));
    ImGui::PopFont();
    return clicked;
}

void TSdlDialogKit::Bevel(float x, float y, float w, float h) {
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // The far corner is the last pixel inside: x 10 with w 100 gives 109. Dark top and left edges
    // with light bottom and right ones look sunken.
    const ImVec2 a(FOrigin.X + x, FOrigin.Y + y), b(a.x + w - 1, a.y + h - 1);
    draw->AddLine(a, ImVec2(b.x, a.y), Shadow);
    draw->AddLine(a, ImVec2(a.x, b.y), Shadow);
    draw->AddLine(ImVec2(a.x, b.y), ImVec2(b.x + 1, b.y), Highlight);
    draw->AddLine(ImVec2(b.x, a.y), b, Highlight);
}

// Paints the look of an edit field and takes no input; the caller passes the text to show on each
// call.
void TSdlDialogKit::Edit(float x, float y, float w, float h, const std::string& text) {
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImVec2 e(FOrigin.X + x, FOrigin.Y + y), f(e.x + w, e.y + h);
    draw->AddRectFilled(e, f, IM_COL32(255, 255, 255, 255));
    draw->AddRect(e, f, EditBorder);
    DrawText(FRegular, ImVec2(FOrigin.X, FOrigin.Y), x + 3, y + 4, Black, text);
}
