/*
 * Finds, selects, builds, loads and moves the objects of the open label. Objects are tied together
 * by plain texts: a name finds an object, and a shared section text makes it follow its cover when
 * that is moved or resized. The selection holds indices into the object array, with the current
 * object first, so it has to be renewed when the array changes. Side, page, disc mode and case
 * type live in the model; CopyStateToAlbum writes them to the album record and TakeLabel reads
 * them back, replacing values it does not know.
 */
#include "app/LabelModel.h"

#include "platform/CatchAll.h"
#include "platform/ScopedValue.h"

namespace
{
constexpr int kDefaultDiscTextMargin = 50;

void SetPlace(CRichChild& object, const CLabelDim::Place& place)
{
    object.Left(place.x);
    object.Top(place.y);
    object.Width(place.width);
    object.Height(place.height);
}

void MoveBy(CRichChild& object, CPoint shift)
{
    object.Left(ClampLength(object.Left() + shift.x));
    object.Top(ClampLength(object.Top() + shift.y));
}

void ScaleAbout(CRichChild& object, CPoint origin, double factor)
{
    // The distance from the origin is scaled, not the coordinate itself, so a point at the origin
    // stays put. Fractions are cut off: a width of 1001 at factor 0.5 becomes 500.
    SetPlace(object, {ClampLength((object.Left() - origin.x) * factor + origin.x),
                      ClampLength((object.Top() - origin.y) * factor + origin.y), ClampLength(object.Width() * factor),
                      ClampLength(object.Height() * factor)});
}

void FitBoundaryToCover(CRichChild& boundary, const CRichChild& cover)
{
    boundary.Height(cover.Height());
    if (cover.m_strSection == Side::Front)
        boundary.Width(cover.Width() / 2);
    else if (cover.m_strSection == Side::Back)
    {
        boundary.Width(cover.m_nTabWidth);
        // The caller has already shifted the tab along with the cover's left edge, which is enough
        // for the left tab. The right tab hangs on the other edge, so a new cover width moves it:
        // a cover at 500, 5900 wide with tabs of 250, puts it at 6150.
        if (boundary.m_strName == ObjectName::RightTab)
            boundary.Left(cover.Left() + cover.Width() - cover.m_nTabWidth);
    }
}
} // namespace

CRichChild* CLabelModel::FindObject(std::string_view name) const
{
    return CatchAll(EError::FindObject, nullptr, [&] {
        const auto found =
            std::ranges::find_if(m_arrObjects, [name](const auto& object) { return object->m_strName == name; });
        return found == m_arrObjects.end() ? nullptr : found->get();
    });
}

CRichChild* CLabelModel::GetCurrentObject() const
{
    // The bounds test turns an index left over from a longer object array into null instead of a
    // read past the end.
    const bool selected = !m_arrSelection.empty() && m_arrSelection.front() < m_arrObjects.size();
    return selected ? &m_arrObjects[m_arrSelection.front()] : nullptr;
}

CRichChild* CLabelModel::SelectGroup(std::string_view name)
{
    m_arrSelection.clear();
    CRichChild* chosen = FindObject(name);
    if (!chosen)
        return nullptr;

    const bool linked = chosen->HasText() && chosen->LinkText();
    for (std::size_t i = 0; i < m_arrObjects.size(); ++i)
    {
        const CRichChild& object = m_arrObjects[i];
        // The chosen object goes to the front because the first index is the current object; its
        // partners follow in array order. If objects 2, 5 and 7 are linked and 5 is chosen, the
        // selection becomes 5, 2, 7.
        if (&object == chosen)
            m_arrSelection.insert(m_arrSelection.begin(), i);
        else if (linked && object.LinkText() && object.m_strName != name &&
                 GetBaseName(object.m_strName) == GetBaseName(name))
            m_arrSelection.push_back(i);
    }

    // The standard pages have an empty section, so selecting a page keeps the side that was
    // current.
    if (chosen->m_strType != Kind::Page)
        m_strCurrentSide = chosen->m_strSection;
    m_strCurrentPage = chosen->m_strPage;
    return chosen;
}

bool CLabelModel::HasBackground(const CRichChild& section) const
{
    return CatchAll(EError::HasBackground, false, [&] {
        return section.GetFillColor() != kWhite || std::ranges::any_of(m_arrObjects, [&](const auto& object) {
                   return object->Background() && object->m_strSection == section.m_strSection;
               });
    });
}

bool CLabelModel::IsOnHiddenInside(const CRichChild& object) const
{
    const CRichChild* front = object.m_strSection == Side::Front ? FindObject(Side::Front) : nullptr;
    // An object that just touches the cover's left edge still counts as hidden. The inside
    // boundary of an unfolded cover ends exactly there. Without a front cover nothing is hidden.
    return front && object.Left() + object.Width() <= front->Left();
}

void CLabelModel::RepairCurrentSide()
{
    for (const char* side : {Side::Front, Side::Back, Side::Disc1, Side::Disc2})
        if (m_strCurrentSide == side)
            return;
    if (m_strCurrentPage == PageNumber::FirstCase)
        m_strCurrentSide = Side::Front;
    else if (m_strCurrentPage == PageNumber::SecondCase)
        m_strCurrentSide = Side::Back;
    else
        m_strCurrentSide = Side::Disc1;
}

void CLabelModel::CopyStateToAlbum()
{
    m_album.m_strCurrentSide = m_strCurrentSide;
    m_album.m_strPage = m_strCurrentPage;
    m_album.m_strDiscMode = m_strDiscMode;
    m_album.m_strCaseType = m_strCaseType;
}

void CLabelModel::TakeLabel(CAlbumInfo album, CObjectArray::Objects objects)
{
    for (auto& object : objects)
        m_arrObjects.Add(std::move(object));

    m_album = std::move(album);
    m_strCurrentSide = m_album.m_strCurrentSide;
    m_strCurrentPage = m_album.m_strPage;
    // Needs the page set just before, since a side that is none of the four is derived from it.
    RepairCurrentSide();
    // Any text other than the double or DVD one falls back to a single disc or a jewel case, so
    // later comparisons meet only known values.
    m_strDiscMode = m_album.m_strDiscMode == DiscMode::Double ? DiscMode::Double : DiscMode::Single;
    m_strCaseType = m_album.m_strCaseType == CaseType::Dvd ? CaseType::Dvd : CaseType::Jewel;
    // Printing Disc 1 twice applies only to a single-disc label, so a double one goes back to the
    // top position.
    if (IsDoubleDisc() && m_printOptions.discPosition == PrintOptions::kDiscDuplicate)
        m_printOptions.discPosition = PrintOptions::kDiscTop;
}

void CLabelModel::ClearLabel()
{
    ClearUndoHistory();
    m_arrSelection.clear();
    m_arrObjects.RemoveAll();
    // Only the album record is reset. The model's own side, page, disc mode and case type keep
    // their values.
    m_album = {};
}

void CLabelModel::BuildStandardLayout()
{
    CatchAll(EError::BuildStandardLayout, [&] {
        const CScopedValue noRecording(m_bUndoRecording, false);
        m_strCurrentPage = PageNumber::Discs;
        m_strCurrentSide = Side::Disc1;
        CopyStateToAlbum();
        // Must come before the case template is read below, or the covers could take their sizes
        // from paper of the other case type.
        SwitchCaseTemplate();
        CreateDefaultFields();

        const auto add = [this](const char* name, const char* kind, const char* section, const std::string& page,
                                const CLabelDim::Place& place) -> CRichChild& {
            auto object = std::make_unique<CRichChild>();
            object->m_strName = name;
            object->m_strType = kind;
            object->m_strSection = section;
            object->m_strPage = page;
            SetPlace(*object, place);
            if (object->HasFill())
                object->m_arrColors = {kWhite};
            return m_arrObjects.Add(std::move(object));
        };

        const CLabelDim& paper = GetCaseTemplate();
        const CLabelDim::Place& front = paper.m_first;
        const std::string frontPage = std::to_string(paper.m_nFrontPage);
        add(Side::Front, Kind::Cover, Side::Front, frontPage, front).m_nFolded = paper.m_nFolded;
        // With a front cover at 1000 that is 9500 wide, a folded inside covers 1000 to 5750, the
        // cover's left half. An unfolded one lies beside the cover, from -8500 to 1000.
        add(ObjectName::FrontInside, Kind::Boundary, Side::Front, frontPage,
            paper.m_nFolded ? CLabelDim::Place{front.x, front.y, front.width / 2, front.height}
                            : CLabelDim::Place{front.x - front.width, front.y, front.width, front.height});

        const CLabelDim::Place& back = paper.m_second;
        const std::string backPage = std::to_string(paper.m_nBackPage);
        const int tab = paper.m_nTabWidth;
        add(Side::Back, Kind::Cover, Side::Back, backPage, back).m_nTabWidth = tab;
        add(ObjectName::LeftTab, Kind::Boundary, Side::Back, backPage, {back.x, back.y, tab, back.height});
        add(ObjectName::RightTab, Kind::Boundary, Side::Back, backPage,
            {back.x + back.width - tab, back.y, tab, back.height});

        const auto addPage = [&](const char* name, const char* page) {
            const CSize size = GetPageSize(page);
            add(name, Kind::Page, "", page, {0, 0, size.cx, size.cy});
        };
        addPage(ObjectName::Page2, PageNumber::FirstCase);
        addPage(ObjectName::Page3, PageNumber::SecondCase);
        addPage(ObjectName::Page1, PageNumber::Discs);

        for (const char* disc : {Side::Disc1, Side::Disc2})
            add(disc, Kind::Cover, disc, PageNumber::Discs, GetDiscPlace(disc)).TextMargin(kDefaultDiscTextMargin);
        OnDiscShapeChanged();
    });
}

void CLabelModel::MoveObject(CRichChild& object, const CLabelDim::Place& place)
{
    CatchAll(EError::MoveObject, [&] {
        if (object.m_strType == Kind::Cover)
            MoveSection(object, place);
        else if (object.HasText() || object.IsImage())
        {
            // A zero is passed on as kQuery, which leaves that value unchanged, so a place of {0,
            // 500, 0, 0} changes only the top.
            const auto orKeep = [](int value) { return value != 0 ? value : CRichChild::kQuery; };
            SetPlace(object, {orKeep(place.x), orKeep(place.y), orKeep(place.width), orKeep(place.height)});
            InvalidateTextLayout(object);
        }
    });
}

void CLabelModel::MoveSection(CRichChild& cover, const CLabelDim::Place& place)
{
    // Shift and factor compare the old place with the new one, so both are worked out before the
    // cover is overwritten. A cover without width gives no ratio, and its contents keep their
    // size.
    const CPoint shift{place.x - cover.Left(), place.y - cover.Top()};
    const double factor = cover.Width() != 0 ? static_cast<double>(place.width) / cover.Width() : 1;
    SetPlace(cover, place);

    for (const auto& object : m_arrObjects)
    {
        if (object->m_strSection != cover.m_strSection || object->m_strType == Kind::Cover)
            continue;
        // The contents follow the cover to its sheet, which may have changed.
        object->m_strPage = cover.m_strPage;
        MoveBy(*object, shift);
        InvalidateTextLayout(*object);
        if (cover.IsOnDiscPage())
            ScaleAbout(*object, {place.x, place.y}, factor);
        else if (object->m_strType == Kind::Boundary)
            FitBoundaryToCover(*object, cover);
    }
}

CRichChild* CLabelModel::SetDiscTextMargin(CRichChild& object, int margin)
{
    // The current side may be a case cover, in which case the name test below returns null before
    // anything has changed.
    CRichChild* disc = object.m_strType == Kind::Page ? FindObject(m_strCurrentSide) : &object;
    if (!disc || (disc->m_strName != Side::Disc1 && disc->m_strName != Side::Disc2))
        return nullptr;

    disc->TextMargin(margin);
    OnDiscShapeChanged();
    for (const auto& other : m_arrObjects)
        if (other->IsOnDiscPage())
            InvalidateTextLayout(*other);
    return disc;
}

void CLabelModel::ShiftDiscPage(bool forward)
{
    CatchAll(EError::ShiftDiscPage, [&] {
        const CScopedValue noRecording(m_bUndoRecording, false);
        const CLabelDim& paper = GetDiscTemplate();
        // The catalogue clamps its other lengths on reading but not these rectangles, so it is
        // done here. With the rectangle at 1500 and the disc at 250, everything moves by 1250.
        // Forward and back cancel out only while the same disc template stays in use.
        const int dx = ClampLength(paper.m_arrRects[0].left) - paper.m_first.x;
        const int dy = ClampLength(paper.m_arrRects[0].top) - paper.m_first.y;
        const int sign = forward ? 1 : -1;
        for (const auto& object : m_arrObjects)
            if (object->IsOnDiscPage())
                SetPlace(*object,
                         {object->Left() + sign * dx, object->Top() + sign * dy, object->Width(), object->Height()});
    });
}
