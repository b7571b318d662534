#pragma once

#include "platform/DC.h"

class wxWindow;

// The bars are grey whatever the desktop's theme, so nothing on them takes a colour from it.
inline constexpr COLORREF kBarHighlight = MakeColor(0xF4, 0xF4, 0xF4);
inline constexpr COLORREF kBarShadow = MakeColor(0x78, 0x78, 0x78);

/// The thickness of the handle that a toolbar is dragged by.
inline constexpr int kGripperSize = 9;

/// Tiles what is to be painted of a bar or of the main window, so that the pattern runs on from one to the other.
void TileBar(CDC& dc, const wxWindow& window);

/// One colour for the top and left edges, the other for the bottom and right ones.
void DrawBevel(CDC& dc, const CRect& rect, COLORREF topLeft, COLORREF bottomRight);

// These run along the middle of the rectangle's longer side.
void DrawBarGripper(CDC& dc, const CRect& rect);
void DrawBarSeparator(CDC& dc, const CRect& rect);
