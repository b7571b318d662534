/*
 * Draws a 13-pixel check box in the colours of its state, with the tick laid over the finished
 * box.
 */
#include "res/artwork/Surfaces.h"

CPicture DrawCheckImage(bool checked, bool enabled)
{
    CPicture image(13, 13);
    image.Draw(Box(0, 0, 13, 13), enabled ? kPaper : kSilver, enabled ? kInk : kSlate);
    if (checked)
        image.Stroke(Line({{3, 6.5}, {5.5, 9}, {10, 3.5}}), enabled ? kInk : kSlate, 2);
    return image;
}
