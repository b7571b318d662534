#include "frame/PropertiesBar.h"

#include "platform/Geometry.h"

namespace
{
constexpr CSize kBarSize{670, 26};
} // namespace

CPropertiesBar::CPropertiesBar(wxWindow& frame) : CTiledBar(frame, IDW_PROPERTIES_BAR, {kBarSize.cx, kBarSize.cy}) {}
