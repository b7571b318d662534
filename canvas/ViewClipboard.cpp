/*
 * Carries text, whole objects and gallery pictures between the label and the system clipboard.
 * Text travels as plain text, pictures as PNG, and text objects as a serialized CRichChild in the
 * application's own format, which ReadPastedObject checks before it joins the label. Writing goes
 * through WriteClipboard, whose result the cut commands wait for before they remove anything.
 * Pasting gathers and prepares its data first and opens an undo step only when something is ready
 * to go in, so a paste that gives up early leaves the label as it was.
 */
#include "canvas/OrvelleView.h"

#include "app/Archive.h"
#include "app/OrvelleApp.h"
#include "platform/CatchAll.h"
#include "platform/ClipboardData.h"
#include "platform/Image.h"
#include "platform/ImageFormat.h"
#include "platform/WxConversions.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/utils.h>

namespace
{
// The box, in label units, that a pasted picture is fitted into.
constexpr CSize kPastedPictureSize{1000, 1000};
constexpr char kImageKind[] = "Image";
/// Fields of a track: number, title and time.
constexpr int kTrackFields = 3;

/// On this desktop a picture travels as PNG.
wxDataFormat GetPictureFormat()
{
    return wxDataFormat(wxDF_BITMAP);
}

/// Puts one object on the clipboard in place of what it held; false when the clipboard would not take it.
bool WriteClipboard(wxDataObject* data)
{
    // Held here so that the early return below frees the object.
    std::unique_ptr<wxDataObject> owned(data);
    // A clipboard that a paste still holds open is not ours to write to, nor to close under it; the toolkit's locker
    // would do both.
    if (wxTheClipboard->IsOpened() || !wxTheClipboard->Open())
        return false;
    wxTheClipboard->Clear();
    // The clipboard owns the object from this call on, whether or not it succeeds, so the pointer
    // is released; deleting it here as well would free it twice.
    const bool written = wxTheClipboard->SetData(owned.release());
    wxTheClipboard->Close();
    return written;
}

// The raw pointer is meant for WriteClipboard, which takes ownership. SetData copies the bytes, so
// the caller's buffer need not outlive the call.
wxCustomDataObject* MakeCustomData(const wxDataFormat& format, const Bytes& bytes)
{
    auto* data = new wxCustomDataObject(format);
    data->SetData(bytes.size(), bytes.data());
    return data;
}

/// A pasted object is outside input, exactly as a document is: only a whole, sound Text or Track record is taken.
std::unique_ptr<CRichChild> ReadPastedObject(const Bytes& bytes, const CAlbumInfo& album)
{
    auto object = std::make_unique<CRichChild>();
    try
    {
        CArchive archive(bytes);
        archive.m_pAlbum = &album;
        object->Serialize(archive);
        // Bytes left over mean that the data is not exactly one object, even if what was read
        // looks right.
        if (archive.GetRemaining() != 0)
            return nullptr;
    }
    catch (const CArchiveException&)
    {
        // Unreadable data ends like a failed check, in a null result; other exceptions pass on to
        // the caller.
        return nullptr;
    }
    const std::size_t length = object->m_strChars.size();
    // The text must end in kFieldEnd, and the underline, font and color arrays must each hold one
    // entry per character. The order of the tests matters: back() needs the length to be nonzero,
    // and front() on the fonts needs their count to have matched that length.
    if (!object->HasText() || length == 0 || object->m_strChars.back() != kFieldEnd || object->Width() <= 0 ||
        object->Height() <= 0 || object->m_arrUnderline.size() != length || object->m_arrFonts.size() != length ||
        object->m_arrColors.size() != length || !object->m_arrFonts.front())
        return nullptr;
    return object;
}
} // namespace

// True only when the text reached the clipboard; OnCutText relies on this before it removes the
// selection.
bool COrvelleView::OnCopyText()
{
    return CatchAll(EError::CopyText, false, [&] {
        const CRichChild* current = GetCurrentObject();
        if (!current || !current->HasText())
            return false;
        const auto [first, last] = m_editor.GetSelection();
        const std::string& chars = current->m_strChars;
        // The end is exclusive and is held to the length of the text, so the loops below cannot
        // index past it.
        const int end = std::min<int>(last, std::ssize(chars));
        std::string text;
        if (current->m_strType == Kind::Text)
        {
            // Line breaks become CR LF and field ends are dropped: "ab", a break, "cd" and a field
            // end, all selected, give "ab\r\ncd".
            for (int i = std::max(first, 0); i < end; ++i)
                if (chars[i] == kLineBreak)
                    text += "\r\n";
                else if (chars[i] != kFieldEnd)
                    text += chars[i];
        }
        else
        {
            // A block of track cells is what the editor shows selected; rows are separated by line breaks when the
            // selection spans more than one.
            const std::vector<std::uint16_t>& states = m_editor.GetCharStates();
            // The states can be indexed by character only when there is one for each; otherwise
            // the plain range from first to end decides.
            const bool byState = states.size() == chars.size();
            const auto selected = [&](int i) {
                return byState ? states[i] == CRichTextEditor::kCharSelected : i >= first && i < end;
            };
            // Calls visit with the half-open range of each complete row, which closes at every
            // third field end. For "1", "A" and "3:00", each followed by its field end, the ends
            // are at 1, 3 and 8, so visit gets 0 and 9 and the next row starts at 9.
            const auto forEachRow = [&](const auto& visit) {
                int fields = 0;
                int rowStart = 0;
                for (int i = 0; i < std::ssize(chars); ++i)
                    if (chars[i] == kFieldEnd && ++fields % kTrackFields == 0)
                    {
                        visit(rowStart, i + 1);
                        rowStart = i + 1;
                    }
            };
            int selectedRows = 0;
            // Counted in a pass of its own, because the copying below must know from the first row
            // on whether there will be more than one. The return leaves the row at its first
            // selected character, so a row counts once.
            forEachRow([&](int from, int to) {
                for (int i = from; i < to; ++i)
                    if (selected(i) && chars[i] != kFieldEnd)
                        return void(++selectedRows);
            });
            forEachRow([&](int from, int to) {
                bool any = false;
                for (int i = from; i < to; ++i)
                    if (chars[i] != kFieldEnd && selected(i))
                    {
                        any = true;
                        text += chars[i] == kLineBreak ? std::string("\r\n") : std::string(1, chars[i]);
                    }
                // Titles "A" and "B" from two rows give "A\r\nB\r\n", while "A" alone gets no
                // break.
                if (any && selectedRows > 1)
                    text += "\r\n";
            });
        }
        return CatchAll(EError::CopyTextToClipboard, false,
                        [&] { return WriteClipboard(new wxTextDataObject(AnsiToWx(text))); });
    });
}

void COrvelleView::OnPasteText()
{
    CatchAll(EError::PasteText, [&] {
        const CRichChild* current = GetCurrentObject();
        if (!current || !current->HasText())
            return;
        std::string text;
        {
            // The locker closes the clipboard at the end of this block, before the editor is
            // changed; while it is held, WriteClipboard would refuse to write.
            const wxClipboardLocker locker;
            if (!locker || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
                return;
            wxTextDataObject data;
            if (!wxTheClipboard->GetData(data))
                return;
            text = WxToAnsi(data.GetText());
        }
        std::string cleaned;
        for (std::size_t i = 0; i < text.size(); ++i)
        {
            // Only the CR of a CR LF pair is skipped; the LF that follows becomes the single line
            // break.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                continue;
            const char c = text[i] == '\n' ? kLineBreak : text[i];
            // A field end inside pasted text would add a field and shift the count of three per
            // track that copying relies on, so it becomes a blank, as a tab does.
            cleaned += c == kFieldEnd || c == '\t' ? ' ' : c;
        }
        BeginUndoStep();
        m_editor.InsertText(cleaned);
        EndUndoStep();
    });
}

// A picture is copied as its image alone, without name, frame or position. An object that is
// neither text nor picture gives false.
bool COrvelleView::OnCopyObject()
{
    CRichChild* current = GetCurrentObject();
    if (!current)
        return false;
    if (current->HasText())
        return CatchAll(EError::CopyObjectToClipboard, false, [&] {
            // A copy that follows no album field, so that the pasted object keeps the text it has now.
            CRichChild copy;
            copy.CopyFrom(*current, false);
            copy.LinkText(0);
            CArchive archive;
            copy.Serialize(archive);
            return WriteClipboard(MakeCustomData(GetApp().m_nClipboardFormat, archive.TakeBytes()));
        });
    if (current->IsImage())
        return CatchAll(EError::CopyPictureToClipboard, false, [&] {
            const wxBusyCursor wait;
            Bytes png;
            // The order keeps the old clipboard contents when there is no picture or it cannot be
            // encoded, since WriteClipboard clears them.
            return current->m_pPicture && current->m_pPicture->Encode(png, kImagePng) &&
                   WriteClipboard(MakeCustomData(GetPictureFormat(), png));
        });
    return false;
}

// What is cut goes only once it is safely on the clipboard.
void COrvelleView::OnCutText()
{
    CatchAll(EError::CutText, [&] {
        const CRichChild* current = GetCurrentObject();
        if (!current || !current->HasText() || !OnCopyText())
            return;
        BeginUndoStep();
        m_editor.RemoveText(true, true);
        EndUndoStep();
    });
}

void COrvelleView::OnCutObject()
{
    // OnCopyObject refuses whatever is neither text nor picture, so such an object is not deleted
    // here either.
    if (OnCopyObject())
        OnDeleteObject();
}

void COrvelleView::OnPasteObject()
{
    CatchAll(EError::PasteObject, [&] {
        const CRichChild* section = FindObject(m_strCurrentSide);
        if (!section)
            return;
        // The point {-1, -1} stands for no context menu; otherwise it is the screen position that
        // OnContextMenu stored.
        const CPoint point = m_ptContextMenu != CPoint{-1, -1} ? ScreenPointToLabel(m_ptContextMenu) : CPoint{};
        const bool atPoint = m_ptContextMenu != CPoint{-1, -1} && section->GetBoundingRect().Contains(point);

        std::unique_ptr<CRichChild> object;
        if (std::optional<Bytes> png = ReadClipboardBytes(GetPictureFormat()))
        {
            const wxBusyCursor wait;
            auto picture = std::make_shared<CxImage>(*png, kImagePng);
            if (!LoadObjectImage(*picture, {}))
                return;
            object = std::make_unique<CRichChild>();
            object->m_pPicture = std::move(picture);
            object->m_strType = Kind::Image;
            object->m_strName = kImageKind;
            MakeUniqueName(object->m_strName);
            object->Background(0);
            object->AspectRatio(1);
            int width = kPastedPictureSize.cx;
            int height = kPastedPictureSize.cy;
            // Needs m_pPicture to be set already. The sizes are written only on success, so a
            // failed fit leaves 1000 by 1000.
            FitAspectRatio(*object, width, height, false);
            object->Width(width);
            object->Height(height);
        }
        else if (std::optional<Bytes> bytes = ReadClipboardBytes(GetApp().m_nClipboardFormat))
        {
            object = ReadPastedObject(*bytes, m_album);
            if (!object)
            {
                GetApp().ShowMessage("The clipboard holds a label object that cannot be read.", kMessageError);
                return;
            }
            std::string& name = object->m_strName;
            // "Text(2)" is cut back to "Text" before a unique name is made; a name that starts
            // with the bracket becomes empty and takes the type instead.
            if (const auto bracket = name.find('('); bracket != std::string::npos)
                name.erase(bracket);
            if (name.empty())
                name = object->m_strType;
            MakeUniqueName(name);
            if (object->m_strType == Kind::Track)
            {
                // On a disc page OneColumn and Table turn into Bottom; elsewhere anything but
                // OneColumn, TwoColumns and Table turns into OneColumn. TwoColumns stays as it is
                // on both.
                const std::string& layout = object->TextLayout();
                if (section->IsOnDiscPage() && (layout == TrackLayout::OneColumn || layout == TrackLayout::Table))
                    object->TextLayout(TrackLayout::Bottom);
                else if (!section->IsOnDiscPage() && layout != TrackLayout::OneColumn &&
                         layout != TrackLayout::TwoColumns && layout != TrackLayout::Table)
                    object->TextLayout(TrackLayout::OneColumn);
            }
        }
        else
            return;

        object->m_strPage = section->m_strPage;
        object->m_strSection = m_strCurrentSide;
        // Only the size of the object is kept; the position it was copied with is dropped.
        CRect rect{0, 0, object->Width(), object->Height()};
        // Centred on the click: a 200 by 100 object at point (500, 300) gets left 400 and top 250.
        if (atPoint)
            rect = rect.Moved({point.x - rect.Width() / 2, point.y - rect.Height() / 2});
        else
            PlaceNewObject(rect, !object->IsImage());
        object->Left(rect.left);
        object->Top(rect.top);
        object->Width(rect.Width());
        object->Height(rect.Height());
        InvalidateTextLayout(*object);

        BeginUndoStep();
        // The old order has to be recorded before Add changes it, the new object and order after.
        // From Add on, object is empty and only added may be used.
        RecordUndoChange(UndoKey::PrevOrder);
        CRichChild& added = m_arrObjects.Add(std::move(object));
        SelectObjectByName(added.m_strName);
        RecordUndoChange(UndoKey::NextRich, &added);
        RecordUndoChange(UndoKey::NextOrder, &added);
        EndUndoStep();
        StartSelectionTimer();
        m_editor.UpdatePropertiesBar();
        RedrawObject(nullptr, true);
    });
}

void COrvelleView::OnCopyGalleryImage()
{
    CatchAll(EError::CopyGalleryImage, [&] {
        if (m_strGalleryImagePath.empty())
            return;
        const wxBusyCursor wait;
        // Taking the path also clears it, so it serves one copy, even if loading the picture
        // fails.
        const std::filesystem::path path = std::exchange(m_strGalleryImagePath, {});
        CxImage picture(path, ImageTypeFromExtension(path));
        Bytes png;
        if (LoadObjectImage(picture, path) && picture.Encode(png, kImagePng))
            WriteClipboard(MakeCustomData(GetPictureFormat(), png));
    });
}
