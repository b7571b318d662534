#pragma once

#include "app/LabelModel.h"
#include "tests/support/TextObjects.h"

// Puts objects on a label that has its standard layout. Rectangles count from the corner of the section.

inline CRichChild& AddNamed(CLabelModel& model, CRichChild object, std::string name, const char* side,
                            const CRect& rect)
{
    object.m_strName = std::move(name);
    return PutOnSection(model, side, std::move(object), rect);
}

inline CRichChild& AddText(CLabelModel& model, std::string name, const char* side, const CRect& rect,
                           std::string text = "Text|")
{
    return AddNamed(model, MakeTextObject(Kind::Text, std::move(text)), std::move(name), side, rect);
}

/// An object that shows the album field of its name.
inline CRichChild& AddLinkedText(CLabelModel& model, const std::string& name, const char* side, const CRect& rect)
{
    CRichChild object =
        MakeTextObject(name.starts_with("Track") ? Kind::Track : Kind::Text, model.GetBoundFieldText(name));
    object.LinkText(1);
    return AddNamed(model, std::move(object), name, side, rect);
}

inline CRichChild& AddPicture(CLabelModel& model, std::string name, const char* side, const CRect& rect,
                              std::shared_ptr<CxImage> picture)
{
    CRichChild object;
    object.m_strType = Kind::Image;
    object.m_pPicture = std::move(picture);
    return AddNamed(model, std::move(object), std::move(name), side, rect);
}

/// Ten objects for each of the four sections: album fields, a track list and free texts.
inline void AddSampleObjects(CLabelModel& model)
{
    int number = 0;
    for (const char* side : {Side::Front, Side::Back, Side::Disc1, Side::Disc2})
    {
        const std::string suffix = "(" + std::to_string(++number) + ")";
        AddLinkedText(model, "Artist" + suffix, side, {1200, 300, 3400, 700}).AutoFit(1);
        AddLinkedText(model, "Title" + suffix, side, {900, 750, 3700, 1200}).m_arrColors.front() =
            MakeColor(160, 0, 16);
        AddLinkedText(model, "Track List" + suffix, side, {1300, 3150, 3400, 4400});
        for (int line = 0; line < 7; ++line)
            AddText(model, "Text" + std::to_string(10 * number + line), side,
                    CRect::At({300, 1500 + 220 * line}, {1100, 210}), "Recorded live|");
    }
}
