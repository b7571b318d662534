/*
 * Moves pictures between loose and background roles within a section of the canvas, and changes
 * which of the two discs lies on top. The methods share the view's object array, where each object
 * names its section in m_strSection and a picture's role is its Background number. SetAsBackground
 * stretches a picture over its section and puts it low in the array; BringToFront undoes that role
 * and appends the picture at the end. RemoveBackground deletes the picture and whitens the
 * section, while IsCoveredByBackground measures whether a background really hides a part. Undo
 * records are made through the view, before an object is freed.
 */
#include "canvas/RichTextEditor.h"

#include "canvas/OrvelleView.h"
#include "platform/CatchAll.h"
#include "platform/Image.h"

#include <random>

namespace
{
constexpr int kFrontPictureSize = 1250;
// Background number of a picture that fills its section or, on a folded front, the right half. A
// picture with number 0 is no background.
constexpr int kSectionBackground = 1;
/// The background of the left half, the inside, of a folded front cover.
constexpr int kInsideBackground = 2;
/// How far a background may fall short of a section's edge and still cover it.
constexpr int kCoverTolerance = 2;

bool IsSectionPart(const CRichChild& object)
{
    return object.m_strType == Kind::Cover || object.m_strType == Kind::Boundary;
}

// Only the section named Side::Front can count as folded; a fold value on another section has no
// effect here.
bool IsFolded(const CRichChild& section)
{
    return section.m_strName == Side::Front && section.m_nFolded;
}

int CentreX(const CRichChild& object)
{
    return object.Left() + object.Width() / 2;
}

// Compares addresses, not names, so the object must be the very one held in the array. For one
// that is not there the result equals the array's size, which is no valid index.
std::size_t IndexOf(const CObjectArray& objects, const CRichChild& object)
{
    const auto& all = objects.GetAll();
    return static_cast<std::size_t>(std::ranges::find_if(all, [&](const auto& each) { return each.get() == &object; }) -
                                    all.begin());
}
} // namespace

// A null image means the current object, and anything but an image is ignored. A loose picture
// only changes its place in the array; a background also becomes a square of kFrontPictureSize
// near the middle of its area.
void CRichTextEditor::BringToFront(CRichChild* image)
{
    CatchAll(EError::BringToFront, [&] {
        if (!image)
            image = m_view.GetCurrentObject();
        if (!image || !image->IsImage())
            return;
        const CRichChild* section = m_view.FindObject(image->m_strSection);
        if (!section)
            return;
        m_view.m_arrSelection.clear();
        CRichChild& moved = m_view.m_arrObjects.Add(m_view.m_arrObjects.RemoveAt(IndexOf(m_view.m_arrObjects, *image)));

        if (moved.Background())
        {
            const int left = section->Left();
            const int top = section->Top();
            const int width = section->Width();
            constexpr int half = kFrontPictureSize / 2;
            // Top left corner that centres the square in the section: with left 0 and width 4800
            // it is 2400 - 625 = 1775. On a folded cover the square is centred in its own half
            // instead, giving 575 for the inside and 2975 for the right half. The old Background
            // number decides the half, so it is cleared only afterwards.
            CPoint corner{left + width / 2 - half, top + section->Height() / 2 - half};
            if (section->m_strName == Side::Disc1 || section->m_strName == Side::Disc2)
                corner = {left, top + width / 2 - half};
            else if (IsFolded(*section))
                corner.x = moved.Background() == kInsideBackground ? left + width / 4 - half
                                                                   : left + width / 2 + width / 4 - half;
            std::mt19937 generator{std::random_device{}()};
            // The shift is 0 to 999 to the right and, drawn separately, 0 to 999 down, so pictures
            // brought forward one after another seldom land on the same spot.
            std::uniform_int_distribution<int> offset(0, 999);
            moved.Left(corner.x + offset(generator));
            moved.Top(corner.y + offset(generator));
            moved.Width(kFrontPictureSize);
            moved.Height(kFrontPictureSize);
            moved.Background(0);
        }
        // SetAspectRatioLock works on the current object, so the picture has to be selected first.
        m_view.SelectObjectByName(moved.m_strName);
        SetAspectRatioLock(true, false);
        UpdatePropertiesBar();
    });
}

// Keeps at most one picture per role: the section's former background with the same number is
// recorded for undo and freed. Without updateScreen the array still changes, but the selection
// stays empty and nothing is redrawn.
void CRichTextEditor::SetAsBackground(CRichChild* image, bool updateScreen)
{
    CatchAll(EError::SetAsBackground, [&] {
        if (!image)
            image = m_view.GetCurrentObject();
        if (!image || !image->IsImage())
            return;
        m_view.m_arrSelection.clear();
        image->Background(kSectionBackground);
        const CRichChild* section = m_view.FindObject(image->m_strSection);
        if (!section)
            return;

        CRect area = section->GetBoundingRect();
        const PrintOptions& options = m_view.m_printOptions;
        const int bleed = section->m_strName == Side::Front  ? options.frontBleed
                          : section->IsOnDiscPage()          ? options.discBleed
                          : section->m_strName == Side::Back ? options.backBleed
                                                             : 0;
        if (IsFolded(*section))
        {
            // The half is chosen by where the picture's centre lies before it is resized; a centre
            // exactly on the middle goes to the inside. Bleed is added on the three outer sides
            // but not at the fold. With an area from 0 to 4800 and a bleed of 50, the inside spans
            // -50 to 2400 and the right half 2400 to 4850.
            const int middle = (area.left + area.right) / 2;
            if (CentreX(*image) > middle)
                area = {middle, area.top - bleed, area.right + bleed, area.bottom + bleed};
            else
            {
                area = {area.left - bleed, area.top - bleed, middle, area.bottom + bleed};
                image->Background(kInsideBackground);
            }
        }
        else
            area = area.Inflated(bleed);
        image->Left(area.left);
        image->Top(area.top);
        image->Width(area.Width());
        image->Height(area.Height());
        // The picture now has the proportions of the area, not its own, so the lock is released.
        image->AspectRatio(0);

        CObjectArray& objects = m_view.m_arrObjects;
        // Taken out before the search below, which would otherwise find this picture itself as the
        // old background.
        std::unique_ptr<CRichChild> owned = objects.RemoveAt(IndexOf(objects, *image));
        const std::string sectionName = owned->m_strSection;
        const auto& all = objects.GetAll();
        if (const auto old = std::ranges::find_if(all,
                                                  [&](const auto& each) {
                                                      return each->IsImage() && each->m_strSection == sectionName &&
                                                             each->Background() == owned->Background();
                                                  });
            old != all.end())
        {
            m_view.RecordUndoChange(UndoKey::PrevRich, old->get());
            FreeObjectContents(objects.RemoveAt(static_cast<std::size_t>(old - all.begin())));
        }
        // Counted after both removals, so that the index fits the array as it now is. The picture
        // goes right behind the last cover or boundary of its section: with cover, boundary, text
        // the result is 2, and the text stays after it. With no such part it goes to the start.
        std::size_t at = 0;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i].m_strSection == sectionName && IsSectionPart(objects[i]))
                at = i + 1;
        CRichChild& placed = objects.InsertAt(at, std::move(owned));

        if (!updateScreen)
            return;
        m_view.SelectObjectByName(placed.m_strName);
        m_view.RedrawObject(nullptr, true);
        UpdatePropertiesBar();
    });
}

// The whitening is part of the same undo step as the deletion, so that Undo brings back the picture and the colours
// together.
void CRichTextEditor::RemoveBackground(CRichChild* object, bool updateScreen)
{
    CatchAll(EError::RemoveBackground, [&] {
        if (!object)
            object = m_view.GetCurrentObject();
        if (!object)
            return;
        const CRichChild* section = m_view.FindObject(object->m_strSection);
        if (!section)
            return;
        // Copied because the loop below may free the object, and the name is needed afterwards to
        // select it again.
        const std::string name = object->m_strName;
        const std::string sectionName = section->m_strName;
        const int kind =
            IsFolded(*section) && CentreX(*object) < CentreX(*section) ? kInsideBackground : kSectionBackground;

        m_view.BeginUndoStep();
        m_view.RecordUndoChange(UndoKey::PrevOrder, object);
        CObjectArray& objects = m_view.m_arrObjects;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i].IsImage() && objects[i].m_strSection == sectionName && objects[i].Background() == kind)
            {
                m_view.m_arrSelection.clear();
                m_view.RecordUndoChange(UndoKey::PrevRich, &objects[i]);
                FreeObjectContents(objects.RemoveAt(i));
                break;
            }
        for (const auto& part : objects)
        {
            // A part without colours is skipped, since front() on an empty list is undefined. Only
            // the first colour turns white; further ones are kept.
            if (part->m_strSection != sectionName || !IsSectionPart(*part) || part->m_arrColors.empty())
                continue;
            m_view.RecordUndoChange(UndoKey::PrevColor, part.get());
            part->m_arrColors.front() = kWhite;
            m_view.RecordUndoChange(UndoKey::NextColor, part.get());
            if (kind == kInsideBackground && part->m_strName == ObjectName::FrontInside)
                break;
        }

        // The object may have been the picture itself; its section is then the one to show.
        if (!m_view.SelectObjectByName(name))
            m_view.SelectObjectByName(sectionName);
        m_view.RecordUndoChange(UndoKey::NextOrder);
        m_view.EndUndoStep();
        if (!updateScreen)
            return;
        UpdatePropertiesBar();
        m_view.RedrawObject(nullptr, true);
    });
}

bool CRichTextEditor::IsCoveredByBackground(const CRichChild& object) const
{
    return CatchAll(EError::IsCoveredByBackground, false, [&] {
        if (!IsSectionPart(object))
            return false;
        const auto& all = m_view.m_arrObjects.GetAll();
        const auto background = std::ranges::find_if(all, [&](const auto& each) {
            return each->Background() != 0 && each->m_strSection == object.m_strSection;
        });
        if (background == all.end() ||
            ((*background)->Background() == kInsideBackground && object.m_strName != ObjectName::FrontInside))
            return false;

        CRect area = object.GetBoundingRect();
        // The tabs on both sides of the back need no cover: an area from 0 to 1500 with tabs of 65
        // is tested from 65 to 1435.
        if (object.m_strName == Side::Back)
            area = {area.left + object.m_nTabWidth, area.top, area.right - object.m_nTabWidth, area.bottom};
        // The left half of a folded cover is the inside, so only the right half has to be covered.
        if (IsFolded(object))
            area.left = (area.left + area.right) / 2;
        const CRect cover = (*background)->GetBoundingRect();
        // The background may reach beyond the area by any amount, but may fall short by 2 at most:
        // for an area starting at 2400, a picture starting at 2402 passes and one at 2403 does
        // not.
        return cover.left - kCoverTolerance <= area.left && cover.top - kCoverTolerance <= area.top &&
               area.right <= cover.right + kCoverTolerance && area.bottom <= cover.bottom + kCoverTolerance;
    });
}

void CRichTextEditor::SetAspectRatioLock(bool lock, bool updateScreen)
{
    CatchAll(EError::SetAspectRatioLock, [&] {
        CRichChild* image = m_view.GetCurrentObject();
        if (!image || !image->IsImage())
            return;
        // The size is fitted only when the lock goes from off to on. Locking again or unlocking
        // leaves the size alone.
        if (lock && !image->AspectRatio())
        {
            int width = image->Width();
            int height = image->Height();
            // The bar already shows the lock that was asked for: it goes back to what the picture keeps.
            if (!m_view.FitAspectRatio(*image, width, height, false))
                return UpdatePropertiesBar();
            image->Width(width);
            image->Height(height);
        }
        image->AspectRatio(lock ? 1 : 0);
        if (!updateScreen)
            return;
        m_view.RedrawObject(nullptr, true);
        m_view.SetFocus();
        UpdatePropertiesBar();
    });
}

void CRichTextEditor::SetDiscPosition(int mode, bool updateScreen, bool showSide)
{
    CatchAll(EError::SetDiscPosition, [&] {
        CRichChild* disc1 = m_view.FindObject(Side::Disc1);
        CRichChild* disc2 = m_view.FindObject(Side::Disc2);
        if (!disc1 || !disc2)
            return;
        m_view.BeginUndoStep();
        const int before = m_view.m_printOptions.discPosition;
        int position = mode;
        bool swap = false;
        // Mode 4 asks for a swap and is never stored itself. The position is read from the layout
        // before the swap: if disc 1 is now the lower one, it ends up on top, hence kDiscTop. A
        // single disc set to duplicate keeps that setting.
        if (mode == 4)
        {
            position = disc1->Top() > disc2->Top() ? PrintOptions::kDiscTop : PrintOptions::kDiscBottom;
            swap = true;
            if (before == PrintOptions::kDiscDuplicate && !m_view.IsDoubleDisc())
                position = PrintOptions::kDiscDuplicate;
        }
        else if (mode == PrintOptions::kDiscTop)
            swap = disc2->Top() <= disc1->Top();
        else if (mode == PrintOptions::kDiscBottom)
            swap = disc1->Top() <= disc2->Top();

        if (swap)
        {
            // Measured once, before the loop moves anything. With disc 1 at top 1000 and disc 2 at
            // 6000, dy is -5000: objects of disc 1 go down by 5000 and those of disc 2 up by 5000,
            // each keeping its place relative to its disc.
            const int dx = disc1->Left() - disc2->Left();
            const int dy = disc1->Top() - disc2->Top();
            for (const auto& object : m_view.m_arrObjects)
            {
                const int sign = object->m_strSection == Side::Disc1 ? -1 : object->m_strSection == Side::Disc2 ? 1 : 0;
                if (sign == 0)
                    continue;
                object->Left(object->Left() + sign * dx);
                object->Top(object->Top() + sign * dy);
                InvalidateTextLayout(*object);
            }
        }
        m_view.RecordUndoChange(UndoKey::DiscPosition, disc1, std::to_string(before), std::to_string(position));
        m_view.m_printOptions.discPosition = position;
        m_view.SavePrintOptions();
        m_view.EndUndoStep();

        // Independent of updateScreen: the side is shown even when the rest of the refresh is
        // skipped.
        if (showSide)
            m_view.ShowSide(false);
        if (!updateScreen)
            return;
        // Chosen in the print dialog, the keyboard stays there: giving it to the view would lift the main window
        // above that dialog where no window manager keeps it on top.
        wxWindow* focus = wxWindow::FindFocus();
        if (!focus || wxGetTopLevelParent(focus) == wxGetTopLevelParent(&m_view))
            m_view.SetFocus();
        UpdatePropertiesBar();
        m_view.RedrawObject(nullptr, false);
    });
}
