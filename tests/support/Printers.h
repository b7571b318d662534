#pragma once

#include "platform/Geometry.h"

#include <ostream>

// How GoogleTest shows these values when an expectation fails.

inline void PrintTo(CPoint point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(CSize size, std::ostream* out)
{
    *out << size.cx << " x " << size.cy;
}

inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}
