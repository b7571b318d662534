#pragma once

#include "frame/TiledBar.h"

/// The Color toolbar, with room for the palette and the "Custom" button.
class CColorBar : public CTiledBar
{
public:
    explicit CColorBar(wxWindow& frame);
};
