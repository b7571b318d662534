/*
 * Puts text boxes, track lists and pictures onto the label, and deletes or centres the selected
 * one. InsertObject works out a rectangle and asks the user for what is missing, then
 * AddTextObject or AddImageObject finds the section, fills in a new object and moves it into
 * m_arrObjects. Which section is used depends on m_strCurrentSide, which FindSectionFor reads a
 * second time when the rectangle lies outside that side. The commands open and close the undo
 * steps themselves; the two adding methods do neither.
 */
#include "canvas/OrvelleView.h"

#include "app/OrvelleApp.h"
#include "app/SettingNames.h"
#include "dialogs/DoubleCDDlg.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/ImageCodecs.h"
#include "platform/ImageFormat.h"
#include "platform/WxConversions.h"

#include <fstream>
#include <random>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace
{
constexpr CSize kTextSize{2000, 400};
constexpr CSize kTrackListSize{1500, 1500};
constexpr CSize kImageSize{1500, 1500};
constexpr int kDefaultFontHeight = 400;
// These kinds also begin the names of new objects, and AddTextObject tells its cases apart by that
// beginning. A changed word here must still agree with the "Track" prefix tested there.
constexpr char kTextKind[] = "Text";
constexpr char kImageKind[] = "Image";
constexpr char kTrackListKind[] = "Track List";
constexpr char kDiscQuestion[] = "Which disc do you want this data attached to?";
// Takes the width first and then the height, both as int.
constexpr char kTooLargePicture[] = "The picture is too large to be shown: it has %d x %d pixels, more than a picture "
                                    "can have.";

/// Both cases of each pattern: the file chooser tells them apart.
constexpr char kImageFilter[] =
    "All Image Files|*.jpg;*.jpeg;*.bmp;*.dib;*.gif;*.tif;*.tiff;*.png;*.ico;*.wmf;*.emf;*.pcx;"
    "*.JPG;*.JPEG;*.BMP;*.DIB;*.GIF;*.TIF;*.TIFF;*.PNG;*.ICO;*.WMF;*.EMF;*.PCX"
    "|JPEG Files (*.jpg;*.jpeg)|*.jpg;*.jpeg;*.JPG;*.JPEG"
    "|Bitmap Files (*.bmp;*.dib)|*.bmp;*.dib;*.BMP;*.DIB"
    "|GIFF Files (*.gif)|*.gif;*.GIF"
    "|TIFF Files (*.tif;*.tiff)|*.tif;*.tiff;*.TIF;*.TIFF"
    "|PNG Files (*.png)|*.png;*.PNG"
    "|Icon Files (*.ico)|*.ico;*.ICO"
    "|MetaFiles (*.wmf;*.emf)|*.wmf;*.emf;*.WMF;*.EMF"
    "|PCX Files (*.pcx)|*.pcx;*.PCX"
    "|All Files (*.*)|*";

/// The size that the header of a picture that is not valid claims, when that is more than a picture may have; empty
/// for any other fault. Only JPEG and PNG headers are read without decoding.
CSize FindExcessiveSize(const CxImage& picture)
{
    const ByteView bytes = picture.GetEncodedData();
    const int format = picture.GetType();
    const CSize claimed = format == kImagePng    ? ReadPngClaimedSize(bytes)
                          : format == kImageJpeg ? ReadJpegClaimedSize(bytes)
                                                 : CSize{};
    // An empty size doubles as the answer for "not too large", so a header that yields no size
    // ends up there as well. The limit depends on the format and on the number of encoded bytes,
    // not on a fixed pixel count.
    return claimed != CSize{} && !IsImageSizeAllowed(claimed, GetPixelLimit(bytes.size(), format)) ? claimed : CSize{};
}

// Guards both deleting and centring: an object with neither text nor a picture is left alone by
// those commands.
bool IsMovable(const CRichChild& object)
{
    return object.HasText() || object.IsImage();
}

/// An offset of -249 to 0 or 250 to 499, so that objects put in one after the other do not hide each other.
int RandomOffset(std::mt19937& generator)
{
    // A draw of 600 gives 300 and a draw of 400 gives -200. Small positive offsets never come up,
    // so a shift to the right or downwards is at least 250.
    const int h = std::uniform_int_distribution<int>(0, 999)(generator);
    return h > 499 ? h / 2 : -(h / 2);
}

/// Shifts a rectangle into the limit, without changing its size; the left and top edges win where it does not fit.
CRect KeepInside(CRect rect, const CRect& limit)
{
    // The right edge is handled before the left one, and that order makes the left edge win. With
    // a limit of 0 to 2000, a rectangle from 900 to 2400 moves to 500 to 2000. One from 0 to 2500
    // first moves to -500 to 2000, then back to 0 to 2500, and sticks out on the right.
    if (rect.right > limit.right)
        rect = rect.Moved({limit.right - rect.right, 0});
    if (rect.left < limit.left)
        rect = rect.Moved({limit.left - rect.left, 0});
    if (rect.bottom > limit.bottom)
        rect = rect.Moved({0, limit.bottom - rect.bottom});
    if (rect.top < limit.top)
        rect = rect.Moved({0, limit.top - rect.top});
    return rect;
}

void SetPlace(CRichChild& object, const CRect& rect)
{
    object.Left(rect.left);
    object.Top(rect.top);
    object.Width(rect.Width());
    object.Height(rect.Height());
}

std::filesystem::path GetPicturesFolder()
{
    return WxToPath(wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Pictures));
}
} // namespace

// All questions to the user come before BeginUndoStep, so a cancelled dialog leaves no undo step
// open. The rectangle made here is only a proposal: the adding methods shift it into the section,
// and a picture may get another width or height.
void COrvelleView::InsertObject(const std::string& kind)
{
    CatchAll(EError::InsertObject, [&] {
        const bool image = kind == kImageKind;
        const CSize size = image ? kImageSize : kind == kTrackListKind ? kTrackListSize : kTextSize;
        CRect rect{0, 0, size.cx, size.cy};
        // A point of -1, -1 means that there is no context menu position to go by, so the place is
        // chosen from the current side.
        if (m_ptContextMenu == CPoint{-1, -1})
            PlaceNewObject(rect, true);
        else
        {
            // The object is centred on the clicked point. For a text of 2000 x 400 clicked at
            // 5000, 3000 the top left corner becomes 4000, 2800.
            const CPoint at = ScreenPointToLabel(m_ptContextMenu);
            rect = rect.Moved({at.x - size.cx / 2, at.y - size.cy / 2});
        }

        std::string name = kind;
        std::filesystem::path path;
        // Only a track list has to be tied to one disc. The answer becomes part of the name, as in
        // "Track List - Disc 2", and GetBoundFieldText later gets that name to find the text.
        if (!image && IsDoubleDisc() && kind != kTextKind)
        {
            const int disc = CDoubleCDDlg(m_frame, kDiscQuestion).DoModal();
            if (disc == CDoubleCDDlg::kCancelled)
                return RefreshLayout(m_strCurrentSide);
            name += disc == 2 ? " - Disc 2" : " - Disc 1";
        }
        if (image)
        {
            std::filesystem::path folder = ReadSetting(Setting::OpenImage);
            // With no folder saved yet, the chooser starts in the user's pictures folder.
            if (folder.empty())
                folder = GetPicturesFolder();
            CFileRequest request;
            request.folder = folder;
            request.filter = kImageFilter;
            const auto chosen = ChooseFile(&m_frame, request, "Insert Image");
            if (!chosen)
                return;
            path = *chosen;
            // Joining an empty path adds a trailing separator, so the setting reads as a folder.
            // It is saved once a file is chosen, even if that file then turns out not to be a
            // readable picture.
            SaveSetting(SettingType::String, Setting::OpenImage, PathToWx(path.parent_path() / "").utf8_string());
        }

        BeginUndoStep();
        // The order has to be recorded before the object is added, while the list is still as it
        // was.
        RecordUndoChange(UndoKey::PrevOrder);
        const CRichChild* added = image ? AddImageObject(rect, path, false) : AddTextObject(name, rect, true);
        // The adding methods return null when no section is found or the picture is refused. Then
        // there is no new object whose state could be recorded.
        if (added)
        {
            RecordUndoChange(UndoKey::NextRich, added);
            RecordUndoChange(UndoKey::NextOrder, added);
        }
        EndUndoStep();
    });
}

const CRichChild* COrvelleView::FindSectionFor(const CRect& rect)
{
    const CRichChild* section = FindObject(m_strCurrentSide);
    // A rectangle that does not touch the current side, for example after a click on another part
    // of the page, belongs to some other section. NearestSection returns nothing here, so its
    // result is picked up by reading m_strCurrentSide again.
    if (section && rect.Intersected(section->GetBoundingRect()).IsEmpty())
    {
        NearestSection(rect);
        section = FindObject(m_strCurrentSide);
    }
    return section;
}

// The name decides nearly everything: a name that starts with "Track" makes a track list, one that
// starts with "Text" makes free text, and any other makes a text bound to the field of that name.
// The returned pointer stays owned by m_arrObjects.
CRichChild* COrvelleView::AddTextObject(std::string name, CRect rect, bool select)
{
    return CatchAll(EError::AddTextObject, nullptr, [&]() -> CRichChild* {
        const wxBusyCursor wait;
        const CRichChild* section = FindSectionFor(rect);
        if (!section)
            return nullptr;

        auto object = std::make_unique<CRichChild>();
        object->m_strType = name.starts_with("Track") ? Kind::Track : Kind::Text;
        // Free texts are counted as "Text 1", "Text 2"; others get a number in brackets, as in
        // "Track List(1)". Both keep the beginning of the name, which the test for free text below
        // relies on.
        if (name.starts_with(kTextKind))
            MakeNumberedName(name);
        else
            MakeUniqueName(name);
        object->m_strName = name;
        object->m_strPage = section->m_strPage;
        object->m_strSection = m_strCurrentSide;
        SetPlace(*object, KeepInside(rect, section->GetBoundingRect()));

        object->Alignment(Align::Center);
        object->Angle(TextAngle::Deg0);
        object->AutoFit(1);
        const bool free = object->m_strName.starts_with(kTextKind);
        std::string text = free ? std::string(kTextKind) + kFieldEnd : GetBoundFieldText(object->m_strName);
        // Every text has to end with a field end. This also keeps the text from being empty,
        // without which the calls of front() below would have no element to write to.
        if (text.empty() || text.back() != kFieldEnd)
            text += kFieldEnd;
        object->SetPlainText(text);
        object->LinkText(free ? 0 : 1);
        // Fonts, colours and underlines hold one entry for each char of the text, the field end
        // included, so a new free text has five of each. Only the first font and colour are set;
        // the later entries stay empty. Code that changes the text must keep all three lists at
        // its length.
        object->m_arrFonts.assign(text.size(), CFontSlot());
        object->m_arrFonts.front() = LOGFONT{.face = LOGFONT::kDefaultFace, .height = kDefaultFontHeight};
        object->m_arrColors.assign(text.size(), std::nullopt);
        object->m_arrColors.front() = kBlack;
        object->m_arrUnderline.assign(text.size(), 0);
        if (object->m_strType == Kind::Track)
        {
            object->TrackNumbers(TrackColumns::NumbersAndTimes);
            const bool disc = object->IsOnDiscPage();
            object->WrapStyle(disc ? Wrap::Word : Wrap::MultiLine);
            object->TextLayout(disc ? TrackLayout::Bottom : TrackLayout::Table);
        }
        else
            object->WrapStyle(Wrap::Word);

        // The unique_ptr is empty from here on, so the rest works through the reference to the
        // stored object. It is selected by name, which needs the object to be in the list already.
        CRichChild& added = m_arrObjects.Add(std::move(object));
        if (select)
        {
            SelectObjectByName(added.m_strName);
            StartSelectionTimer();
            m_editor.UpdatePropertiesBar();
            RedrawObject(nullptr, true);
        }
        return &added;
    });
}

// The picture is loaded and checked before any object is made, so a refused file leaves
// m_arrObjects and the selection as they were. A background is handed to SetAsBackground after it
// has been added, while a normal picture gets its size from FitAspectRatio.
CRichChild* COrvelleView::AddImageObject(CRect rect, const std::filesystem::path& path, bool background)
{
    return CatchAll(EError::AddImageObject, nullptr, [&]() -> CRichChild* {
        const wxBusyCursor wait;
        const CRichChild* section = FindSectionFor(rect);
        if (!section)
            return nullptr;

        auto picture = std::make_shared<CxImage>(path, ImageTypeFromExtension(path));
        if (!LoadObjectImage(*picture, path))
            return nullptr;
        auto object = std::make_unique<CRichChild>();
        object->m_pPicture = std::move(picture);
        object->m_imagePath = path;
        object->m_strType = Kind::Image;
        object->m_strName = kImageKind;
        MakeUniqueName(object->m_strName);
        object->m_strPage = section->m_strPage;
        object->m_strSection = m_strCurrentSide;
        object->Background(background ? 1 : 0);
        object->AspectRatio(1);
        const CRect placed = KeepInside(rect, section->GetBoundingRect());
        int width = placed.Width();
        int height = placed.Height();
        // Width and height are passed on as variables of their own, so a fitted picture keeps the
        // top left corner that KeepInside found. A background skips the fitting and keeps the size
        // of the rectangle.
        if (!background)
            FitAspectRatio(*object, width, height, false);
        SetPlace(*object, CRect::At(placed.TopLeft(), {width, height}));

        CRichChild& added = m_arrObjects.Add(std::move(object));
        if (background)
            m_editor.SetAsBackground(&added, false);
        SelectObjectByName(added.m_strName);
        StartSelectionTimer();
        m_editor.UpdatePropertiesBar();
        RedrawObject(nullptr, true);
        if (!background)
            SetFocus();
        return FindObject(added.m_strName);
    });
}

// Returns true only when the last step has been reached. On every refusal the user has already
// been told why, so callers just give up quietly.
bool COrvelleView::LoadObjectImage(CxImage& picture, const std::filesystem::path& path)
{
    bool accepted = false;
    CatchAllSteps(EError::LoadObjectImage, [&](int& step) {
        step = 1;
        if (!picture.IsValid())
        {
            // An empty path means that there is no file to look for, so the picture cannot be
            // reported as moved or deleted. A missing file is reported ahead of the other faults,
            // as nothing sensible can be said about its contents.
            const bool readable = path.empty() || std::ifstream(path, std::ios::binary).is_open();
            const CSize excessive = FindExcessiveSize(picture);
            if (!readable)
                GetApp().ShowMessage("The image file has been moved or deleted", kMessageError);
            else if (excessive != CSize{})
                GetApp().ShowMessage(wxString::Format(kTooLargePicture, excessive.cx, excessive.cy), kMessageError);
            else
                GetApp().ShowMessage("Invalid image format.", kMessageError);
            return;
        }
        step = 2;
        // Only a picture that is partly transparent gets a transparent white: an opaque one keeps its white.
        if (picture.AlphaIsValid())
        {
            picture.SetTransColor(kWhite);
            picture.AlphaStrip();
        }
        step = 3;
        // For a JPEG the picture keeps the bytes of the file itself. The file is read again for
        // this and may have vanished since the first reading; then the picture is emptied and
        // refused.
        if (!path.empty() && ImageTypeFromExtension(path) == kImageJpeg)
        {
            std::optional<Bytes> bytes = ReadWholeFile(path);
            if (!bytes)
            {
                picture.Destroy();
                GetApp().ShowMessage("Error: The image file has been moved.", kMessageError);
                return;
            }
            picture.SetEncodedData(std::move(*bytes));
        }
        // Shown, the picture is decoded no larger than it is seen, as it is when its label is opened again.
        picture.ReleasePixels();
        accepted = true;
    });
    return accepted;
}

// Tries "Image(1)", "Image(2)" and so on until no object has the name, so a gap left by a deleted
// object is filled again. The number is always added, even if the bare name is free. Names must be
// unique because objects are looked up by them.
void COrvelleView::MakeUniqueName(std::string& name) const
{
    CatchAll(EError::MakeUniqueName, [&] {
        for (int number = 1;; ++number)
            if (std::string candidate = name + "(" + std::to_string(number) + ")"; !FindObject(candidate))
                return void(name = std::move(candidate));
    });
}

void COrvelleView::MakeNumberedName(std::string& name) const
{
    CatchAll(EError::MakeNumberedName, [&] {
        for (int number = 1;; ++number)
            if (std::string candidate = name + " " + std::to_string(number); !FindObject(candidate))
                return void(name = std::move(candidate));
    });
}

// Centres the rectangle in the free part of the current side and then shifts it by a random
// amount. If there is no current side, the rectangle stays unchanged. Only the left and right
// edges are held within bounds here; the top and bottom are left to KeepInside in the adding
// methods.
void COrvelleView::PlaceNewObject(CRect& rect, bool limitWidth)
{
    CatchAll(EError::PlaceNewObject, [&] {
        const CRichChild* section = FindObject(m_strCurrentSide);
        if (!section)
            return;
        CRect bounds = section->GetBoundingRect();
        if (section->IsOnDiscPage() && section->m_strName != Side::Front)
            bounds.right =
                bounds.left + section->Width() - section->Width() / 2 - section->Height() / 2 - section->TextMargin();
        // A folded front counts as two halves, and the new object goes into the half where the
        // current object lies.
        if (section->m_strName == Side::Front && section->m_nFolded)
        {
            const CRichChild* current = GetCurrentObject();
            if (!current)
                return;
            const int middle = (bounds.left + bounds.right) / 2;
            const CRect own = current->GetBoundingRect();
            // When the front itself is current, its centre equals the middle and the first test
            // fails, so the second one sends the object to the right half.
            if ((own.left + own.right) / 2 > middle || current == section)
                bounds.left = middle;
            else
                bounds.right = middle;
        }
        // The width shrinks to the bounds but never below kMinObjectSize, even if the bounds are
        // narrower than that.
        if (limitWidth && rect.Width() > bounds.Width())
            rect.right = rect.left + std::max(bounds.Width(), kMinObjectSize);

        const CSize size = rect.Size();
        rect = CRect::At(
            {(bounds.left + bounds.right) / 2 - size.cx / 2, (bounds.top + bounds.bottom) / 2 - size.cy / 2}, size);
        std::mt19937 generator{std::random_device{}()};
        rect = rect.Moved({RandomOffset(generator), RandomOffset(generator)});
        // Right before left, as in KeepInside: an object wider than the bounds ends up flush with
        // the left edge.
        if (rect.right > bounds.right)
            rect = rect.Moved({bounds.right - rect.right, 0});
        if (rect.left < bounds.left)
            rect = rect.Moved({bounds.left - rect.left, 0});
    });
}

void COrvelleView::OnDeleteObject()
{
    CatchAll(EError::DeleteObject, [&] {
        CRichChild* current = GetCurrentObject();
        if (!current || !IsMovable(*current))
            return;
        BeginUndoStep();
        // Both records need the object while it is still in the list, so they come before the
        // removal. The new order is recorded after it, inside the same undo step.
        RecordUndoChange(UndoKey::PrevOrder, current);
        RecordUndoChange(UndoKey::PrevRich, current);
        // RemoveAt needs an index, and the name is enough to find it because names are unique.
        const auto at =
            std::ranges::find_if(m_arrObjects, [&](const auto& each) { return each->m_strName == current->m_strName; });
        // The selection is emptied before the object goes, so that it cannot refer to something
        // that no longer exists. For the same reason current must not be used after the removal;
        // the side is selected in its place.
        m_arrSelection.clear();
        CRichTextEditor::FreeObjectContents(m_arrObjects.RemoveAt(static_cast<std::size_t>(at - m_arrObjects.begin())));
        SelectObjectByName(m_strCurrentSide);
        RedrawObject(nullptr, true);
        m_editor.UpdatePropertiesBar();
        RecordUndoChange(UndoKey::NextOrder);
        EndUndoStep();
    });
}

void COrvelleView::OnCenterHorizontally()
{
    CatchAll(EError::CenterHorizontally, [&] {
        BeginUndoStep();
        CenterObject(true);
        EndUndoStep();
    });
}

void COrvelleView::OnCenterVertically()
{
    CatchAll(EError::CenterVertically, [&] {
        BeginUndoStep();
        CenterObject(false);
        EndUndoStep();
    });
}

// Moves the object along one axis and leaves the other alone. The callers wrap it in an undo step.
void COrvelleView::CenterObject(bool horizontal)
{
    CatchAll(EError::CenterObject, [&] {
        CRichChild* current = GetCurrentObject();
        if (!current || !IsMovable(*current))
            return;
        const CRichChild* section = FindObject(current->m_strSection);
        if (!section)
            return;
        CRect bounds = section->GetBoundingRect();
        // On a folded front the object is centred in the half that holds its own centre. With a
        // front from 0 to 24000, an object at 13000 with a width of 1500 has its centre at 13750,
        // so the bounds become 12000 to 24000 and the new left edge is 18000 - 750 = 17250.
        if (section->m_strName == Side::Front && section->m_nFolded)
        {
            const int middle = (bounds.left + bounds.right) / 2;
            if (current->Left() + current->Width() / 2 > middle)
                bounds.left = middle;
            else
                bounds.right = middle;
        }
        if (horizontal)
            current->Left((bounds.left + bounds.right) / 2 - current->Width() / 2);
        else
            current->Top((bounds.top + bounds.bottom) / 2 - current->Height() / 2);
        InvalidateTextLayout(*current);
        RedrawObject(nullptr, true);
    });
}
