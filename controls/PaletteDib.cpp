#include "controls/PaletteDib.h"

CPaletteDib::CPaletteDib(CSize size)
    : m_size(size.cx > 0 && size.cy > 0 ? size : CSize{}), m_arrPixels(GetOffset({0, m_size.cy}))
{
}

void CPaletteDib::BlendPalette(COLORREF color, unsigned percent)
{
    percent = std::min(percent, 100u);
    const auto blend = [percent](unsigned to, unsigned from) { return (to * percent + from * (100 - percent)) / 100; };
    for (COLORREF& entry : m_palette)
        entry = MakeColor(blend(RedOf(color), RedOf(entry)), blend(GreenOf(color), GreenOf(entry)),
                          blend(BlueOf(color), BlueOf(entry)));
}
