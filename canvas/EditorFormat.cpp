/*
 * Changes the font, underline, alignment and colour of the current label and reports the
 * selection's format to the toolbars. Fonts and colours are stored sparsely: a filled slot holds
 * for the characters after it until the next filled slot, while underline has a flag per
 * character. A change to a range therefore fills the slots at its borders first, changes the range
 * and then merges the runs. The toggles reverse m_shownFormat, so UpdateFormatControls has to
 * bring it up to date whenever the selection or its format changes.
 */
#include "canvas/RichTextEditor.h"

#include "app/OrvelleApp.h"
#include "canvas/OrvelleView.h"
#include "canvas/TextEdits.h"
#include "frame/ColorBar.h"
#include "frame/MainFrame.h"
#include "frame/PropertiesBar.h"
#include "platform/CatchAll.h"

#include <wx/utils.h>

#include <charconv>

namespace
{
// Half-bold weights count as bold too, not just the weight that ToggleBold sets.
constexpr int kBoldShownFrom = 500;
constexpr char kAutoFitText[] = "AutoFit";
constexpr char kAutoFitSuffix[] = " (AutoFit)";

/// The runs of selected characters, each with the field end that closes it when it reaches one.
std::vector<CCharRange> FindSelectedRuns(const CRichChild& object, const std::vector<bool>& selected)
{
    // Both ends of a run are inclusive, unlike the half-open selection.
    std::vector<CCharRange> runs;
    const int count = static_cast<int>(selected.size());
    for (int i = 0; i < count; ++i)
    {
        if (!selected[i])
            continue;
        int last = i;
        while (last + 1 < count && selected[last + 1])
            ++last;
        // The field end takes the format of the text it closes. With characters 0 and 1 selected
        // and a field end at 2, the run is {0, 2}.
        if (last + 1 < count && object.m_strChars[last + 1] == kFieldEnd)
            ++last;
        runs.push_back({i, last});
        i = last;
    }
    return runs;
}

std::string FormatSize(const LOGFONT& font, bool autoFit)
{
    char text[32];
    // Heights are in tenths: 125 becomes "12.5" and 120 becomes "12.0". std::to_chars ignores the
    // locale, so the separator is a point everywhere.
    const auto result = std::to_chars(text, text + sizeof text, font.height * 0.1, std::chars_format::fixed, 1);
    return std::string(text, result.ptr) + (autoFit ? kAutoFitSuffix : "");
}
} // namespace

std::vector<bool> CRichTextEditor::GetSelectedChars(const CRichChild& object) const
{
    const int count = static_cast<int>(object.m_strChars.size());
    std::vector<bool> selected(count, false);
    // Follows the same rules as DrawSelection, the half-open range and the column band. The two
    // must stay in step, or a change would reach characters that are not shown as selected.
    // Selecting the titles of two rows leaves the time and number between them out.
    const CCharRange selection = m_selection;
    const bool byColumns = object.m_strType == Kind::Track && selection.first != selection.last;
    int column = 1;
    for (int i = 0; i < count; ++i)
    {
        const bool inBand = !byColumns || (column >= m_nStartColumn && column <= m_nEndColumn);
        selected[i] = i >= selection.first && i < selection.last && inBand;
        if (byColumns && object.m_strChars[i] == kFieldEnd)
            column = column % 3 + 1;
    }
    return selected;
}

void CRichTextEditor::ApplyToFormats(const std::function<void(LOGFONT&)>& change)
{
    CRichChild* object = CurrentLabelObject();
    // The slots are addressed by character index, so an array of another length can't be used.
    if (!object || !object->HasText() || object->m_arrFonts.size() != object->m_strChars.size())
        return;
    std::vector<CFontSlot>& fonts = object->m_arrFonts;
    const CCharRange selection = GetSelection();
    // A mere caret changes the whole label. Filled slots are enough, since the empty ones follow
    // them.
    if (selection.first == selection.last)
    {
        for (CFontSlot& slot : fonts)
            if (slot)
                change(*slot);
    }
    else
        for (const CCharRange& run : FindSelectedRuns(*object, GetSelectedChars(*object)))
        {
            // The text after the run gets its own copy of the old format before the run changes;
            // otherwise it would inherit the new one. With one slot at 0 and the run {3, 5}, slot
            // 6 and slot 3 are filled with the old font, and then slot 3 is changed. Characters 0
            // to 2 and those from 6 on keep their look.
            const int after = run.last + 1;
            if (after < std::ssize(fonts) && !fonts[after])
                if (const LOGFONT* inForce = FormatAt(*object, run.last))
                    fonts[after] = *inForce;
            if (!fonts[run.first])
                if (const LOGFONT* inForce = FormatAt(*object, run.first))
                    fonts[run.first] = *inForce;
            for (int i = run.first; i <= run.last; ++i)
                if (fonts[i])
                    change(*fonts[i]);
        }
    // The borders filled above may repeat the format next to them.
    object->MergeFormatRuns();
}

void CRichTextEditor::SetFontName(std::string_view face)
{
    CatchAll(EError::SetFontName, [&] {
        // The name is cut to the longest face name that LOGFONT takes.
        const std::string name(face.substr(0, LOGFONT::kMaxFaceLength));
        ApplyToFormats([&](LOGFONT& font) { font.face = name; });
    });
}

bool CRichTextEditor::SetFontSize(std::string_view sizeText)
{
    // The result tells whether the entry was accepted; an error counts as not accepted.
    return CatchAll(EError::SetFontSize, false, [&] {
        CRichChild* object = CurrentLabelObject();
        if (!object || !object->HasText())
            return false;
        if (sizeText == kAutoFitText)
        {
            // Switches the fitting on and leaves the stored heights as they are.
            object->AutoFit(1);
            return true;
        }
        // Parsed before anything changes, so an unreadable entry leaves both the sizes and the
        // fitting alone.
        const std::optional<int> size = ParseFontSize(sizeText);
        if (!size)
        {
            wxBell();
            return false;
        }
        // A fixed size ends the automatic fitting.
        object->AutoFit(0);
        ApplyToFormats([&](LOGFONT& font) { font.height = *size; });
        return true;
    });
}

void CRichTextEditor::ToggleBold()
{
    CatchAll(EError::ToggleBold, [&] {
        // A mixed selection is shown as not bold, so the first press makes the whole selection
        // bold and the second one takes it back. That needs the refresh below, which makes the
        // next press see the new state.
        const int weight = m_shownFormat.bold ? LOGFONT::kNormalWeight : LOGFONT::kBoldWeight;
        ApplyToFormats([&](LOGFONT& font) { font.weight = weight; });
        UpdateFormatControls();
    });
}

void CRichTextEditor::ToggleItalic()
{
    CatchAll(EError::ToggleItalic, [&] {
        // Chosen once for the whole selection. Flipping each run by its own state would keep a
        // mixture mixed.
        const std::uint8_t italic = m_shownFormat.italic ? 0 : 1;
        ApplyToFormats([&](LOGFONT& font) { font.italic = italic; });
        UpdateFormatControls();
    });
}

void CRichTextEditor::ToggleUnderline()
{
    CatchAll(EError::ToggleUnderline, [&] {
        CRichChild* object = CurrentLabelObject();
        // With a flag for each character there are no borders to fill and no runs to merge.
        if (!object || !object->HasText() || object->m_arrUnderline.size() != object->m_strChars.size())
            return;
        const std::uint16_t flag = m_shownFormat.underline ? 0 : 1;
        const CCharRange selection = GetSelection();
        if (selection.first == selection.last)
            std::ranges::fill(object->m_arrUnderline, flag);
        else
            for (const CCharRange& run : FindSelectedRuns(*object, GetSelectedChars(*object)))
                std::fill(object->m_arrUnderline.begin() + run.first, object->m_arrUnderline.begin() + run.last + 1,
                          flag);
        UpdateFormatControls();
    });
}

void CRichTextEditor::AlignLeft(bool updateToolbar)
{
    CatchAll(EError::AlignLeft, [&] { Align(Align::Left, updateToolbar); });
}

void CRichTextEditor::AlignCenter(bool updateToolbar)
{
    CatchAll(EError::AlignCenter, [&] { Align(Align::Center, updateToolbar); });
}

void CRichTextEditor::AlignRight(bool updateToolbar)
{
    CatchAll(EError::AlignRight, [&] { Align(Align::Right, updateToolbar); });
}

void CRichTextEditor::Align(std::string_view alignment, bool updateToolbar)
{
    CRichChild* object = CurrentLabelObject();
    if (!object || !object->HasText())
        return;
    // Alignment belongs to the whole object, so the selection plays no part.
    object->Alignment(alignment);
    if (updateToolbar)
        UpdatePropertiesBar();
}

void CRichTextEditor::ApplyColor(COLORREF color, bool updateScreen)
{
    CatchAllSteps(EError::ApplyColor, [&](int& step) {
        step = 1;
        CRichChild* object = CurrentLabelObject();
        // The first slot is the base colour that later text falls back on; without it there is
        // nothing to recolour.
        if (!object || object->m_strType == Kind::Page || object->IsImage() || object->m_arrColors.empty() ||
            !object->m_arrColors.front())
            return;
        std::vector<CColorSlot>& colors = object->m_arrColors;
        step = 2;
        // A fill has a single colour in its first slot. Its new colour may be hidden by a picture,
        // which UncoverFill deals with.
        if (object->HasFill())
        {
            colors.front() = color;
            step = 4;
            UncoverFill(*object);
        }
        else if (colors.size() == object->m_strChars.size())
        {
            const CCharRange selection = GetSelection();
            if (selection.first == selection.last)
            {
                // Clearing the other slots lets the colour at the front reach the end of the text.
                std::ranges::fill(colors, std::nullopt);
                colors.front() = color;
            }
            else
                for (const CCharRange& run : FindSelectedRuns(*object, GetSelectedChars(*object)))
                {
                    // ColorAt has to be read before the run is cleared. With red at 0, blue at 4
                    // and the run {2, 5}, slot 6 becomes blue, slots 2 to 5 are emptied and slot 2
                    // takes the new colour: 0 and 1 stay red, and from 6 on the text stays blue.
                    const int after = run.last + 1;
                    if (after < std::ssize(colors) && !colors[after])
                        colors[after] = ColorAt(*object, run.last);
                    std::fill(colors.begin() + run.first, colors.begin() + run.last + 1, std::nullopt);
                    colors[run.first] = color;
                }
            step = 3;
            object->MergeColorRuns();
        }
        step = 5;
        if (updateScreen)
            m_view.RedrawObject(object, true);
    });
}

// A colour under a picture that covers the whole section would never be seen: the picture gives way to it.
void CRichTextEditor::UncoverFill(CRichChild& object)
{
    CObjectArray& objects = m_view.m_arrObjects;
    // The Background value that a picture needs to lie over this fill: 2 for the inside of the
    // front, 1 elsewhere.
    const int kind = object.m_strName == ObjectName::FrontInside ? 2 : 1;
    const std::string section = object.m_strSection;
    const auto isBackgroundOfSection = [&](std::size_t i, bool anyKind) {
        return objects[i].IsImage() && objects[i].m_strSection == section &&
               (anyKind ? objects[i].Background() != 0 : objects[i].Background() == kind);
    };
    std::size_t image = 0;
    while (image < objects.size() && !isBackgroundOfSection(image, false))
        ++image;
    // The fill must be the first selected object, stand before the picture in the array and be
    // covered by it. Otherwise everything stays as it is.
    if (image == objects.size() || m_view.m_arrSelection.empty() || m_view.m_arrSelection.front() >= image ||
        !IsCoveredByBackground(object))
        return;

    // Positions shift below, so the object is found again by its name, and the selection, which
    // holds positions, is emptied first.
    const std::string name = object.m_strName;
    const std::size_t place = m_view.m_arrSelection.front();
    m_view.m_arrSelection.clear();
    // Taking the fill out moves the picture down by one. With the fill at 2 and the picture at 5,
    // the picture goes to 4 and the fill comes in at 5, right after it; `image` follows the
    // picture.
    objects.InsertAt(image, objects.RemoveAt(place));
    --image;

    std::vector<std::size_t> removed;
    if (object.IsOnDiscPage() || section != Side::Front)
        removed.push_back(image);
    else
    {
        // Running from the end, the loop leaves the lowest position in each variable. The array's
        // size stands for none found.
        std::size_t firstPicture = objects.size();
        std::size_t firstFill = objects.size();
        for (std::size_t i = objects.size(); i-- > 0;)
        {
            if (isBackgroundOfSection(i, true))
                firstPicture = i;
            if (objects[i].HasFill() && objects[i].m_strSection == section)
                firstFill = i;
        }
        // On the front, the section's background pictures go together, and only if the first of
        // them comes before the first fill.
        for (std::size_t i = objects.size(); firstPicture < firstFill && i-- > 0;)
            if (isBackgroundOfSection(i, true))
                removed.push_back(i);
    }
    // From the highest position down, so that a removal does not shift those still to come.
    std::ranges::sort(removed, std::greater());
    for (const std::size_t i : removed)
    {
        // Recorded while the picture still has its contents, which are freed next.
        m_view.RecordUndoChange(UndoKey::PrevRich, &objects[i]);
        FreeObjectContents(objects.RemoveAt(i));
    }
    m_view.SelectObjectByName(name);
}

CRichTextEditor::CShownFormat CRichTextEditor::FindShownFormat(const CRichChild& object) const
{
    const CCharRange selection = m_selection;
    const bool autoFit = object.AutoFit() != 0;
    const auto flagAt = [&](int i) { return i < std::ssize(object.m_arrUnderline) && object.m_arrUnderline[i]; };
    if (selection.first == selection.last)
    {
        const LOGFONT* font = FormatAt(object, selection.first);
        // Without a font in force, the format shown before stays.
        if (!font)
            return m_shownFormat;
        return {font->face, FormatSize(*font, autoFit), font->weight >= kBoldShownFrom, font->italic != 0,
                flagAt(selection.first)};
    }

    // The flags start true, and one character without the property clears them. Name and size
    // start from the first font found and are emptied when another differs, so empty text means
    // mixed.
    CShownFormat shown{.face = {}, .size = {}, .bold = true, .italic = true, .underline = true};
    bool first = true;
    bool sameFace = true;
    bool sameSize = true;
    for (const CCharRange& run : FindSelectedRuns(object, GetSelectedChars(object)))
        for (int i = run.first; i <= run.last; ++i)
        {
            shown.underline = shown.underline && flagAt(i);
            // The first character of a run may get its format from before the run; after that only
            // filled slots can bring a new one. For the run {3, 7} with slots at 0 and 5, the
            // fonts compared are those of 0 and 5.
            const LOGFONT* font = i == run.first                                              ? FormatAt(object, i)
                                  : i < std::ssize(object.m_arrFonts) && object.m_arrFonts[i] ? &*object.m_arrFonts[i]
                                                                                              : nullptr;
            if (!font)
                continue;
            const std::string size = FormatSize(*font, autoFit);
            if (first)
            {
                shown.face = font->face;
                shown.size = size;
                first = false;
            }
            sameFace = sameFace && font->face == shown.face;
            sameSize = sameSize && size == shown.size;
            shown.bold = shown.bold && font->weight >= kBoldShownFrom;
            shown.italic = shown.italic && font->italic != 0;
        }
    if (!sameFace)
        shown.face.clear();
    if (!sameSize)
        shown.size.clear();
    return shown;
}

// The Properties toolbar and the font boxes read the format from here once they exist.
void CRichTextEditor::UpdateFormatControls()
{
    CatchAll(EError::UpdateFormatControls, [&] {
        const CRichChild* object = CurrentLabelObject();
        if (!object || !object->HasText())
            return;
        // Kept even when no toolbar exists, since the toggles and FindShownFormat itself go back
        // to it.
        m_shownFormat = FindShownFormat(*object);
        if (CPropertiesBar* bar = GetPropertiesBar())
            bar->ShowFormat(m_shownFormat.face, m_shownFormat.size, m_shownFormat.bold, m_shownFormat.italic,
                            m_shownFormat.underline);
        if (CMainFrame* frame = GetApp().GetMainFrame(); frame && frame->m_wndColorBar)
            frame->m_wndColorBar->ShowSelectionColor(object);
    });
}
