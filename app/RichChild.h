#pragma once

#include "app/FontSlot.h"
#include "app/LabelTerms.h"
#include "app/Serializable.h"
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "res/ErrorNumbers.h"

#include <filesystem>
#include <optional>
#include <vector>

class CUndoRecorder;
class CxImage;

using CColorSlot = std::optional<COLORREF>;

/// The characters from `first` to `last`, both included.
struct CCharRange
{
    int first = 0;
    int last = 0;

    friend bool operator==(CCharRange, CCharRange) = default;
};

/// The three fields of one track; each range ends with the field's kFieldEnd.
struct CTrackRow
{
    CCharRange number;
    CCharRange title;
    CCharRange time;

    friend bool operator==(const CTrackRow&, const CTrackRow&) = default;
};

/// What drawing a character takes besides its drawing rectangle. Lengths are in pixels at zoom 10.
struct CGlyphPlace
{
    float lead = 0;      ///< the fraction of a pixel by which the character starts after the rectangle's rounded edge
    int fontHeight = 0;  ///< the size it was measured at
    int descent = 0;     ///< of its own font
    int lineDescent = 0; ///< the largest of its line; an underline's thickness follows from it
};

/// One object on a label: a page, a cover or disc, a side tab, a text, a track list or a picture.
class CRichChild : public CSerializable
{
public:
    static constexpr std::string_view kClassName = "CRichChild";
    /// Given to a number accessor, this asks for the value and changes nothing. An empty text does the same.
    static constexpr int kQuery = -32000;

    std::string_view GetStoredClassName() const override { return kClassName; }
    /// An Image's picture is not part of the record. A linked object takes its text from the archive's album.
    void Serialize(CArchive& ar) override;

    // Each accessor stores a value, records the change for undo and returns the value now in force.
    int Left(int value);
    int Top(int value);
    int Width(int value);
    int Height(int value);
    int TextMargin(int value);
    int AspectRatio(int value);
    int LinkText(int value);
    int AutoFit(int value);
    int Background(int value);
    const std::string& Angle(std::string_view value);
    const std::string& WrapStyle(std::string_view value);
    const std::string& Alignment(std::string_view value);
    const std::string& TrackNumbers(std::string_view value);
    const std::string& TextLayout(std::string_view value);

    int Left() const { return m_properties.left; }
    int Top() const { return m_properties.top; }
    /// For a disc, the outer diameter.
    int Width() const { return m_properties.width; }
    /// For a disc, the diameter of the hole.
    int Height() const { return m_properties.height; }
    int TextMargin() const { return m_properties.textMargin; }
    int AspectRatio() const { return m_properties.aspectRatio; }
    int LinkText() const { return m_properties.linkText; }
    int AutoFit() const { return m_properties.autoFit; }
    /// 1 for the background of a section, 2 for that of the inside of a folded front cover.
    int Background() const { return m_properties.background; }
    const std::string& Angle() const { return m_properties.angle; }
    const std::string& WrapStyle() const { return m_properties.wrapStyle; }
    const std::string& Alignment() const { return m_properties.alignment; }
    const std::string& TrackNumbers() const { return m_properties.trackNumbers; }
    const std::string& TextLayout() const { return m_properties.textLayout; }

    /// The property that an undo key names, as the text an accessor records; nothing for any other key.
    std::optional<std::string> GetRecordedProperty(std::string_view key) const;
    /// Puts such a text back. Unlike the accessors it records nothing and can store any value, even an empty one.
    void RestoreProperty(std::string_view key, const std::string& value);

    bool HasText() const { return m_strType == Kind::Text || m_strType == Kind::Track; }
    bool HasFill() const { return m_strType == Kind::Cover || m_strType == Kind::Boundary; }
    bool IsImage() const { return m_strType == Kind::Image; }
    bool IsOnDiscPage() const { return m_strPage == PageNumber::Discs; }
    bool IsDisc() const { return m_strType == Kind::Cover && IsOnDiscPage(); }

    /// The fill colour of a Cover or Boundary.
    CColorSlot GetFillColor() const { return m_arrColors.empty() ? std::nullopt : m_arrColors.front(); }
    /// For a disc, the square around it.
    CRect GetBoundingRect() const;
    /// The square around a disc's hole.
    CRect GetHoleRect() const;

    const std::string& GetPlainText() const { return m_strChars; }
    /// Leaves the font, colour and underline arrays as they are.
    void SetPlainText(std::string_view text);

    // The font and colour arrays in the text forms that documents store.
    std::string EncodeFonts() const;
    void DecodeFonts(std::string_view encoded);
    std::string EncodeColors() const;
    void DecodeColors(std::string_view encoded);

    /// Empties every slot that only repeats the record in force before it.
    void MergeFormatRuns();
    void MergeColorRuns();

    /// Becomes a copy of the source, without recording anything and without its layout. With the flag set the two then
    /// share the source's picture; otherwise this object has none.
    void CopyFrom(const CRichChild& source, bool takePicture);

    std::string m_strName;
    std::string m_strType; ///< one of Kind
    std::string m_strPage;
    std::string m_strSection;
    int m_nFolded = 0;   ///< of the front cover
    int m_nTabWidth = 0; ///< of the back cover

    /// Shared with the undo steps that can bring the object back.
    std::shared_ptr<CxImage> m_pPicture;
    /// Empty when the picture came from a document or the clipboard.
    std::filesystem::path m_imagePath;

    /// One byte of Windows-1252 for each character.
    std::string m_strChars;
    /// One slot for each character; an empty slot repeats the record before it.
    std::vector<CFontSlot> m_arrFonts;
    /// The same for colours. A Cover or Boundary has one slot, its fill.
    std::vector<CColorSlot> m_arrColors;
    /// One flag for each character.
    std::vector<std::uint16_t> m_arrUnderline;

    // The text layout, in pixels at zoom 10 from the corner of the section. Empty until the object is next drawn.
    std::vector<CRect> m_arrCellRects;
    std::vector<CRect> m_arrDrawRects;
    std::vector<CGlyphPlace> m_arrGlyphPlaces;
    std::vector<CTrackRow> m_arrTrackRows;

    /// Set while the object is part of a label.
    CUndoRecorder* m_pRecorder = nullptr;

private:
    struct Properties
    {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        int textMargin = 0;
        int aspectRatio = 0;
        int linkText = 0;
        int autoFit = 0;
        int background = 0;
        std::string angle;
        std::string wrapStyle;
        std::string alignment;
        std::string trackNumbers;
        std::string textLayout;
    };

    static int Properties::*FindNumberProperty(std::string_view key);
    static std::string Properties::*FindTextProperty(std::string_view key);

    int Access(int& property, int value, std::string_view key, EError error);
    const std::string& Access(std::string& property, std::string_view value, std::string_view key, EError error);
    void FinishLoading(std::string text, std::string_view fonts, std::string_view colors);

    Properties m_properties;
};

/// Drops a text's layout, so that it is laid out again when it is next drawn.
void InvalidateTextLayout(CRichChild& object, bool rowsToo = true);
