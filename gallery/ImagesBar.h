#pragma once

#include "frame/TiledBar.h"

/// The resizable "Images" bar. Its sizes follow from that of a thumbnail cell.
class CImagesBar : public CTiledBar
{
public:
    explicit CImagesBar(wxWindow& frame);

    static wxSize GetDockedSize();
    static wxSize GetFloatingSize();
    static wxSize GetSmallestSize();
};
