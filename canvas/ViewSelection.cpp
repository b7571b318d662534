#include "canvas/OrvelleView.h"

#include "canvas/DiscRing.h"
#include "canvas/TimerIds.h"
#include "frame/ColorBar.h"
#include "frame/MainFrame.h"
#include "frame/PropertiesBar.h"
#include "platform/CatchAll.h"
#include "platform/WxConversions.h"

#include <cairo.h>

namespace
{
constexpr int kSelectionTickMilliseconds = 75;
/// One black and one white dash of the strips.
constexpr int kAntsPhases = 6;
constexpr int kHandleSize = 10;
/// Larger than any object's area, so that the first object under the point wins.
constexpr float kNoArea = 10'000'000'000.0F;
constexpr float kPi = 3.14159F;
/// How far right of the front cover's left edge an object on a flat inside must reach to be found there.
constexpr int kInsideReach = 50;

/// Sections and pages have no border or handles: they cannot be moved.
bool IsSectionObject(const CRichChild& object)
{
    return object.m_strType == Kind::Cover || object.m_strType == Kind::Boundary || object.m_strType == Kind::Page;
}

bool IsPageName(const std::string& name)
{
    return name == ObjectName::Page1 || name == ObjectName::Page2 || name == ObjectName::Page3;
}

/// Removes the first name that matches after the first that `after` matches.
template <typename After, typename Match>
void EraseFirstAfter(std::vector<std::string>& names, After after, Match match)
{
    const auto anchor = std::ranges::find_if(names, after);
    if (anchor == names.end())
        return;
    if (const auto found = std::find_if(std::next(anchor), names.end(), match); found != names.end())
        names.erase(found);
}
} // namespace

CRichChild* COrvelleView::SelectObjectByName(const std::string& name, bool startTimer)
{
    return CatchAll(EError::SelectObjectByName, nullptr, [&] {
        m_editor.EndEdit();
        CRichChild* object = SelectGroup(name);
        if (object)
        {
            SetSelectionCommandStates(*object);
            m_frame.m_wndColorBar->ShowSelectionColor(object);
            m_frame.m_wndColorBar->RefreshColorDialog();
            m_frame.m_wndPropertiesBar->ShowControlsFor(object);
        }
        if (object && object->HasText())
            m_editor.BeginEdit();
        if (startTimer)
        {
            StartSelectionTimer();
            RedrawObject(nullptr, false);
        }
        return object;
    });
}

void COrvelleView::SetSelectionCommandStates(const CRichChild& object)
{
    CatchAll(EError::SetSelectionCommandStates, [&] {
        const bool movable = object.HasText() || object.IsImage();
        m_frame.m_bCanCutObject = m_frame.m_bCanCopyObject = movable;
        m_frame.m_bCanCenterHorz = m_frame.m_bCanCenterVert = movable;
    });
}

CRichChild* COrvelleView::HitTestObjects(CPoint point)
{
    return CatchAll(EError::HitTestObjects, nullptr, [&]() -> CRichChild* {
        const std::vector<std::string> previous = std::exchange(m_arrHitCandidates, {});
        m_arrHitScan.clear();
        for (std::string name = HitTestSide(point); !name.empty(); name = HitTestSide(point))
        {
            m_arrHitScan.push_back(name);
            m_arrHitCandidates.push_back(name);
        }
        RemoveHiddenCandidates();
        // The list can also run empty on a disc printer's paper, where everything under the point may belong to the
        // disc that is not shown.
        if (m_arrHitCandidates.empty())
        {
            StopSelectionTimer();
            return nullptr;
        }

        std::string chosen = m_arrHitCandidates.front();
        if (const CRichChild* current = GetCurrentObject(); current && m_arrHitCandidates == previous)
        {
            auto at = std::ranges::find(m_arrHitCandidates, current->m_strName);
            if (at != m_arrHitCandidates.end() && ++at != m_arrHitCandidates.end())
                chosen = *at;
        }
        return FindObject(chosen);
    });
}

// A page is offered only where nothing else lies, a cover not where its inside or a tab is found, and on a disc
// printer's paper nothing of the disc that is not shown.
void COrvelleView::RemoveHiddenCandidates()
{
    std::vector<std::string>& names = m_arrHitCandidates;
    if (names.size() > 1)
        if (const auto page = std::find_if(std::next(names.begin()), names.end(), IsPageName); page != names.end())
            names.erase(page);
    EraseFirstAfter(
        names, [](const std::string& name) { return name == ObjectName::FrontInside; },
        [](const std::string& name) { return name == Side::Front; });
    EraseFirstAfter(
        names, [](const std::string& name) { return name == ObjectName::LeftTab || name == ObjectName::RightTab; },
        [](const std::string& name) { return name == Side::Back; });

    if (m_rcPage.Height() == CLabelDim::kDiscPrinterPageHeight &&
        (m_strCurrentSide == Side::Disc1 || m_strCurrentSide == Side::Disc2))
    {
        const std::string otherDisc = m_strCurrentSide == Side::Disc1 ? Side::Disc2 : Side::Disc1;
        std::erase_if(names, [&](const std::string& name) {
            const CRichChild* object = FindObject(name);
            return object && object->m_strSection == otherDisc;
        });
    }
}

std::string COrvelleView::HitTestSide(CPoint point)
{
    return CatchAll(EError::HitTestSide, std::string(), [&] {
        const auto scanned = [this](const std::string& name) {
            return std::ranges::find(m_arrHitScan, name) != m_arrHitScan.end();
        };
        // A label that has lost a disc stays clickable everywhere else.
        const CRichChild* discs[] = {FindObject(Side::Disc1), FindObject(Side::Disc2)};

        float bestArea = kNoArea;
        std::string best;
        // A disc is hit only on its ring. Disc 2 takes a point from Disc 1 whatever their sizes: on a disc printer's
        // paper they lie on top of each other.
        for (const CRichChild* disc : discs)
            if (disc && disc->m_strPage == m_strCurrentPage && !scanned(disc->m_strName) &&
                MakeRing(GetObjectRect(*disc, true), GetObjectRect(*disc, true, false)).Contains(point))
            {
                best = disc->m_strName;
                const auto radius = static_cast<float>(disc->Width() / 2);
                bestArea = radius * radius * kPi;
            }

        const CPoint label = ClientPointToLabel(point, true);
        if (label.x < 0 || label.y < 0 || label.x > m_rcPage.right || label.y > m_rcPage.bottom)
            return std::string();

        const CRichChild* front = FindObject(Side::Front);
        for (const auto& object : m_arrObjects)
        {
            const CRect rect = object->GetBoundingRect();
            if (object->m_strPage != m_strCurrentPage || object->m_strName == Side::Disc1 ||
                object->m_strName == Side::Disc2 || scanned(object->m_strName) || !rect.Contains(label))
                continue;
            // The inside of a cover that is not folded is not shown.
            if (front && !front->m_nFolded && object->m_strSection == Side::Front && object->m_strType != Kind::Cover &&
                (object->m_strType == Kind::Boundary || rect.right + kInsideReach <= front->Left()))
                continue;
            // Of equal areas the later object wins, since it lies on top.
            if (const float area = static_cast<float>(rect.Width()) * static_cast<float>(rect.Height());
                area <= bestArea)
            {
                bestArea = area;
                best = object->m_strName;
            }
        }
        return best;
    });
}

CRect COrvelleView::GetObjectRect(const CRichChild& object, bool client, bool outer) const
{
    return CatchAll(EError::GetObjectRect, CRect(), [&] {
        return LabelToClient(object.IsDisc() && !outer ? object.GetHoleRect() : object.GetBoundingRect(), true, client);
    });
}

CRect COrvelleView::GetObjectRect(const CRichChild* object, bool client, bool outer) const
{
    if (!object)
        object = GetCurrentObject();
    return object ? GetObjectRect(*object, client, outer) : CRect();
}

CRect COrvelleView::GetObjectDeviceRect(const CRichChild& object, CDC& dc, bool outer, int inflate) const
{
    return CatchAll(EError::GetObjectDeviceRect, CRect(), [&] {
        const CRect units = object.IsDisc() && !outer ? object.GetHoleRect().Inflated(-inflate)
                                                      : object.GetBoundingRect().Inflated(inflate);
        if (!object.IsOnDiscPage())
            return units;
        // The regions of the disc sheet are made in device units.
        const auto toDevice = [&](CPoint corner) {
            double x = corner.x;
            double y = corner.y;
            cairo_user_to_device(dc.GetContext(), &x, &y);
            return CPoint{static_cast<int>(x), static_cast<int>(y)};
        };
        const CPoint topLeft = toDevice(units.TopLeft());
        const CPoint bottomRight = toDevice(units.BottomRight());
        return CRect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    });
}

void COrvelleView::DrawSelectionHandles(CDC& dc, const CRichChild* object)
{
    CatchAll(EError::DrawSelectionHandles, [&] {
        if (!m_bSelectionTimer)
            return;
        if (!object)
            object = GetCurrentObject();
        if (!object || IsSectionObject(*object))
            return StopSelectionTimer();

        const CRect rect = GetObjectRect(*object).Moved({-1, -1});
        const int left = rect.left;
        const int top = rect.top;
        const int right = rect.right + 2;
        const int bottom = rect.bottom + 2;
        const int cx = (right + left) / 2;
        const int cy = (top + bottom) / 2;
        constexpr int h = kHandleSize;
        m_rcHandles = {{
            {cx - h / 2, top - h, cx + h / 2, top},
            {cx - h / 2, bottom, cx + h / 2, bottom + h},
            {left - h, cy - h / 2, left, cy + h / 2},
            {right, cy - h / 2, right + h, cy + h / 2},
            {left - h, top - h, left, top},
            {right, bottom, right + h, bottom + h},
            {left - h, bottom, left, bottom + h},
            {right, top - h, right + h, top},
        }};
        for (const CRect& handle : m_rcHandles)
            dc.InvertRect(handle);
    });
}

void COrvelleView::StartSelectionTimer()
{
    CatchAll(EError::StartSelectionTimer, [&] {
        m_bSelectionTimer = true;
        OnSelectionTick();
        if (m_bSelectionTimer)
            m_timerSelection.Start(kSelectionTickMilliseconds);
    });
}

void COrvelleView::StopSelectionTimer()
{
    m_bSelectionTimer = false;
    m_timerSelection.Stop();
}

// The border is painted from the phase; a tick moves the phase on and has the four edges painted again.
void COrvelleView::OnSelectionTick()
{
    const CRichChild* current = GetCurrentObject();
    if (!current || IsSectionObject(*current))
        return StopSelectionTimer();

    m_nAntsPhase = (m_nAntsPhase + 1) % kAntsPhases;
    const CRect border = GetSelectionBorderRect(*current).Moved(GetPageCorner());
    // A picture's second frame lies inside the first, so two pixels of each edge are painted.
    const int thickness = current->IsImage() ? 2 : 1;
    for (const CRect& edge : {CRect{border.left, border.top, border.right, border.top + thickness},
                              CRect{border.left, border.bottom - thickness + 1, border.right, border.bottom + 1},
                              CRect{border.left, border.top, border.left + thickness, border.bottom},
                              CRect{border.right - thickness + 1, border.top, border.right + 1, border.bottom}})
        RefreshRect(ToWx(edge), false);
}

CRect COrvelleView::GetSelectionBorderRect(const CRichChild& object) const
{
    const CRect rect = GetObjectRect(object).Moved({-1, -1});
    return {rect.left, rect.top, rect.right + 1, rect.bottom + 1};
}

void COrvelleView::PaintSelectionBorder(CDC& dc)
{
    const CRichChild* current = GetCurrentObject();
    if (!m_bSelectionTimer || !current || IsSectionObject(*current) || !m_pStripHorzDash || !m_pStripVertDash)
        return;
    const CRect border = GetSelectionBorderRect(*current);
    PaintDashedFrame(dc, border);
    if (current->IsImage())
        PaintDashedFrame(dc, border.Inflated(-1));
}

// The dashes run round the rectangle in one direction as the phase grows. The corner at the bottom right stays as it
// is, and an edge longer than the strips has dashes only along their length.
void COrvelleView::PaintDashedFrame(CDC& dc, const CRect& rect) const
{
    const int phase = m_nAntsPhase;
    dc.BitBlt({rect.left, rect.top, rect.right, rect.top + 1}, *m_pStripHorzDash, {kAntsPhases - phase, 0});
    dc.BitBlt({rect.left, rect.bottom, rect.right, rect.bottom + 1}, *m_pStripHorzDash, {phase, 0});
    dc.BitBlt({rect.left, rect.top, rect.left + 1, rect.bottom}, *m_pStripVertDash, {0, phase});
    dc.BitBlt({rect.right, rect.top, rect.right + 1, rect.bottom}, *m_pStripVertDash, {0, kAntsPhases - phase});
}

void COrvelleView::RedrawSelectionArea(const CRichChild& object, const CRect& place)
{
    CatchAll(EError::RedrawObject, [&] {
        // The handles stand a pixel off the object's rectangle and reach out by their size.
        const CRect area = place.Inflated(kHandleSize + 2).Moved(GetPageCorner());
        RefreshRect(ToWx(area), false);
        if (object.IsOnDiscPage() && IsDiscDuplicated() && HasAllSections())
            RefreshRect(ToWx(area.Moved(GetSecondDiscOffset())), false);
    });
}

void COrvelleView::RedrawObject(const CRichChild* object, bool rerender)
{
    CatchAll(EError::RedrawObject, [&] {
        if (!object)
        {
            m_timerRedraw.Stop();
            m_rgnFlash = {};
        }
        if (rerender)
        {
            RenderSections(RS_CLEAR_SCREEN);
            RenderSections(RS_DRAW_SCREEN);
        }
        if (!object)
            return Refresh(false);

        const CRect rect = GetObjectRect(*object, true);
        RefreshRect(ToWx(rect), false);
        // The disc sheet shows the first disc a second time.
        if (object->IsOnDiscPage() && IsDiscDuplicated() && object->m_strName != Side::Disc2 && HasAllSections())
            RefreshRect(ToWx(rect.Moved(GetSecondDiscOffset())), false);
    });
}
