#pragma once

#include "platform/Geometry.h"

#include <stdexcept>

/// Calls `create` with the size, and with ever smaller ones of about the same shape until it returns something.
/// Throws when not even the smallest can be had.
template <typename Create>
auto CreateLargestCanvas(CSize size, Create create)
{
    constexpr int kWidthStep = 200;

    for (int width = size.cx; width >= kWidthStep; width -= kWidthStep)
        if (auto canvas = create(CSize{width, width * size.cy / size.cx}))
            return canvas;
    throw std::runtime_error("no memory for a canvas");
}
