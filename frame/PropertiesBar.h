#pragma once

#include "frame/TiledBar.h"

/// The Properties toolbar, with room for the controls of a track list, which has the most.
class CPropertiesBar : public CTiledBar
{
public:
    explicit CPropertiesBar(wxWindow& frame);
};
