#pragma once

#include "platform/Geometry.h"

#include <vector>

/// What a message dialog has to find room for, in pixels.
struct CMessageContents
{
    CSize textSize;
    bool multiLine = false;
    bool hasIcon = false;
    int buttonCount = 1;
    /// Zero without a check box.
    CSize checkBoxSize{};
    /// Of the client area, for the sake of the title above it.
    int minimumWidth = 0;
};

/// The size of a message dialog's client area and the places within it.
struct CMessageLayout
{
    CSize clientSize;
    CRect icon;
    CRect text;
    CRect checkBox;
    std::vector<CRect> buttons;
};

CMessageLayout LayOutMessage(const CMessageContents& contents);
