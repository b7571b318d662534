#pragma once

#include "platform/Geometry.h"

#include <stdexcept>

/// Calls `create` with the size, and with ever narrower ones whose height follows from the width in the proportion
/// of `shape` (rounded down) until it returns something. Throws when not even the smallest can be had.
template <typename Create>
auto CreateLargestCanvas(CSize size, CSize shape, Create create)
{
    constexpr int kWidthStep = 200;

    for (CSize tried = size; tried.cx >= kWidthStep;)
    {
        if (auto canvas = create(tried))
            return canvas;
        tried.cx -= kWidthStep;
        tried.cy = tried.cx * shape.cy / shape.cx;
    }
    throw std::runtime_error("no memory for a canvas");
}
