#include "frame/ColorBar.h"

#include "platform/Geometry.h"

namespace
{
constexpr CSize kBarSize{798, 25};
} // namespace

CColorBar::CColorBar(wxWindow& frame) : CTiledBar(frame, IDW_COLOR_BAR, {kBarSize.cx, kBarSize.cy}) {}
