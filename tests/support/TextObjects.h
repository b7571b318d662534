#pragma once

#include "app/LabelModel.h"

#include <array>

inline void PlaceObject(CRichChild& object, const CRect& rect)
{
    object.Left(rect.left);
    object.Top(rect.top);
    object.Width(rect.Width());
    object.Height(rect.Height());
}

/// A Text or Track object in 10-point Arial, left-aligned and word-wrapped. In the text, '|' stands for kFieldEnd.
inline CRichChild MakeTextObject(std::string_view kind, std::string text)
{
    std::replace(text.begin(), text.end(), '|', kFieldEnd);
    CRichChild object;
    object.m_strType = kind;
    object.SetPlainText(text);
    object.m_arrFonts.resize(text.size());
    object.m_arrColors.resize(text.size());
    object.m_arrUnderline.resize(text.size());
    if (!text.empty())
        object.m_arrFonts.front() = LOGFONT{.face = "Arial", .height = 100};
    object.Alignment(Align::Left);
    object.WrapStyle(Wrap::Word);
    object.TrackNumbers(TrackColumns::NumbersAndTimes);
    return object;
}

/// The text of a track list with titles of the usual lengths, for MakeTextObject.
inline std::string MakeTrackText(int count)
{
    static constexpr std::array kTitles = {
        "Morning Ferry",  "The Long Way Round the Harbour", "Glass",    "Caf\xE9 at Nine",
        "Paper Lanterns", "Nobody Knows the Way (Reprise)", "Slow Tide"};
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(i + 1) + ". |" + kTitles[i % kTitles.size()] + "| " + std::to_string(2 + i % 9) + ":" +
                std::to_string(10 + i * 7 % 50) + "|";
    return text;
}

/// Puts an object on a section of the label, at a place given from the section's corner.
inline CRichChild& PutOnSection(CLabelModel& model, std::string_view side, CRichChild object, const CRect& place)
{
    const CRichChild& section = *model.FindObject(side);
    object.m_strSection = side;
    object.m_strPage = section.m_strPage;
    PlaceObject(object, place.Moved({section.Left(), section.Top()}));
    return model.m_arrObjects.Add(std::make_unique<CRichChild>(std::move(object)));
}
