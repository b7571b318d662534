/*
 * Builds outlines as functions that add to the path of a cairo context once they are called;
 * nothing is painted here. They own copies of their numbers and points, so they can be kept and
 * combined freely. Box, Arc and Line open a sub-path of their own, which stops cairo from linking
 * them to what came before.
 */
#include "res/artwork/Shapes.h"

#include <numbers>

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

Shape Box(double left, double top, double width, double height, double cornerRadius)
{
    return [=](cairo_t* cr) {
        const double r = cornerRadius;
        cairo_new_sub_path(cr);
        // Cairo links the arcs with straight lines, which make the sides. A radius of 0 shrinks
        // each arc to its corner point.
        cairo_arc(cr, left + r, top + r, r, Radians(180), Radians(270));
        cairo_arc(cr, left + width - r, top + r, r, Radians(270), Radians(360));
        cairo_arc(cr, left + width - r, top + height - r, r, Radians(0), Radians(90));
        cairo_arc(cr, left + r, top + height - r, r, Radians(90), Radians(180));
        cairo_close_path(cr);
    };
}

Shape Circle(Point center, double radius)
{
    return Arc(center, radius, 0, 360) + cairo_close_path;
}

Shape Arc(Point center, double radius, double from, double to)
{
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, center.x, center.y, radius, Radians(from), Radians(to));
    };
}

Shape Wedge(Point center, double radius, double from, double to)
{
    return Arc(center, radius, from, to) + [=](cairo_t* cr) { cairo_line_to(cr, center.x, center.y); } +
           cairo_close_path;
}

Shape Line(std::vector<Point> points)
{
    return [points = std::move(points)](cairo_t* cr) {
        cairo_new_sub_path(cr);
        // With no current point yet, the first call only sets the starting point.
        for (const Point& point : points)
            cairo_line_to(cr, point.x, point.y);
    };
}

Shape Polygon(std::vector<Point> points)
{
    return Line(std::move(points)) + cairo_close_path;
}

Shape operator+(Shape first, Shape second)
{
    return [first = std::move(first), second = std::move(second)](cairo_t* cr) {
        first(cr);
        second(cr);
    };
}
