#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

// Whole coordinates lie between pixels. Angles are in degrees, clockwise from three o'clock.

struct Point
{
    double x = 0;
    double y = 0;
};

/// Adds an outline to the current path.
using Shape = std::function<void(cairo_t*)>;

double Radians(double degrees);

Shape Box(double left, double top, double width, double height, double cornerRadius = 0);
Shape Circle(Point center, double radius);
Shape Arc(Point center, double radius, double from, double to);
Shape Wedge(Point center, double radius, double from, double to);
Shape Line(std::vector<Point> points);
Shape Polygon(std::vector<Point> points);
/// Both outlines. Where they overlap, a fill leaves a hole.
Shape operator+(Shape first, Shape second);
