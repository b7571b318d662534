#pragma once

#include "app/LabelDim.h"
#include "app/RichChild.h"

#include <functional>
#include <wx/event.h>
#include <wx/timer.h>

class CCanvas;
class CDC;
class COrvelleView;
class wxKeyEvent;
enum ERenderMode : int;

/// Edits the view's current object in place. It has no window: what it draws goes into the section canvases, and the
/// view copies those to the screen when it paints.
class CRichTextEditor : public wxEvtHandler
{
public:
    /// The mouse flags with which the view reports a press of the right button.
    static constexpr int kRightButtonFlags = 999;

    /// What a character shows on its canvas.
    enum ECharState : std::uint16_t
    {
        kCharPlain = 0,
        kCharCaret = 1,
        kCharSelected = 2,
    };

    /// The format that the Properties toolbar's controls show for the caret or the selection. An empty face or size
    /// means that the selected characters disagree.
    struct CShownFormat
    {
        std::string face;
        std::string size;
        bool bold = false;
        bool italic = false;
        bool underline = false;

        friend bool operator==(const CShownFormat&, const CShownFormat&) = default;
    };

    explicit CRichTextEditor(COrvelleView& view);

    // State and selection (RichTextEditor.cpp)

    /// Forgets the editing state and frees the label's objects, before another label is loaded.
    void Reset();
    /// Stops the editor for good, before the view frees the canvases that it draws into.
    void Close();

    /// The selected characters of the current Text or Track object, from `first` up to but not including `last`;
    /// (0, 0) for any other object.
    CCharRange GetSelection() const;
    /// Orders the ends; a selection over several cells of a track list takes in those cells whole.
    void SetSelection(int start, int end);
    /// The index of the character in front of which a point puts the caret, in client pixels or, without `client`,
    /// in pixels of the object's canvas.
    int HitTest(int x, int y, bool client);
    /// A press of the mouse on a Text or Track object; see kRightButtonFlags.
    void BeginSelectAt(CRichChild& object, CPoint client, int mouseFlags);
    /// The mouse moves with its button held.
    void ExtendSelectionTo(int x, int y);
    /// The view has selected a Text or Track object.
    void BeginEdit();
    /// The view is about to select another object; null means the current one.
    void EndEdit(CRichChild* object = nullptr);
    /// Drops an object's layout and records, then the object itself.
    static void FreeObjectContents(std::unique_ptr<CRichChild> object);
    CRichChild* FindObjectByName(std::string_view name) const;
    CRichChild* CurrentLabelObject() const;
    /// Has the Properties toolbar show the controls of the current object.
    void UpdatePropertiesBar();

    // Caret, selection and timers (EditorDrawing.cpp and RichTextEditor.cpp)

    /// Brings the canvas in line with the selection, only by inverting what changed. Null means the current object.
    void DrawSelection(CRichChild* object, bool hide, bool updateScreen);
    void DrawCaret(const CRichChild& object, CDC& canvas, const CRect& charRect);
    void DrawTrackCellFrame(const CRichChild& object, CDC& canvas, const CRect& objectRect);
    /// The title column of a table between its numbers and its times, in canvas pixels; empty without track rows.
    CRect GetTableColumns(const CRichChild& object) const;
    void OnRender(ERenderMode mode);
    /// Lays the current object, or its whole link group, out again after a change.
    void Relayout(bool wholeGroup, bool updateScreen);
    void StartCaretTimer();
    void StopCaretTimer();

    // Keyboard, typing and deletion (EditorKeys.cpp)

    /// Sees every key of the view before the view's own handling.
    /// True when the key was used up here and the view has nothing more to do with it.
    bool PreTranslateKey(const wxKeyEvent& event);
    /// Inserts what was typed since the last idle pass, as one undo step. Runs before anything else acts on the label.
    bool InsertPendingText();
    void MoveCaret(int key, bool updateScreen);
    void ExtendSelectionByKey(CRichChild& object, int key);
    void NextTrackCell(CRichChild& object);
    /// Inserts text at the caret, in place of the selection; "\r" at the end of a track adds a track.
    void InsertText(std::string_view text);
    /// Deletes the selection, or the character before the caret.
    void RemoveText(bool setCaret, bool wholeRowsAllowed);
    void RenumberTracks(CRichChild& object);
    void ShowTrackTip();

    // Character formats (EditorFormat.cpp)

    void SetFontName(std::string_view face);
    /// A size as the size box shows it, or "AutoFit". False for a text that is no size.
    bool SetFontSize(std::string_view sizeText);
    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();
    void AlignLeft(bool updateToolbar);
    void AlignCenter(bool updateToolbar);
    void AlignRight(bool updateToolbar);
    void ApplyColor(COLORREF color, bool updateScreen);
    void UpdateFormatControls();
    const CShownFormat& GetShownFormat() const { return m_shownFormat; }

    // Text settings and album fields (EditorSettings.cpp)

    void SetAngle(std::string_view angle);
    void SetWrapStyle(std::string_view style);
    void SetTrackNumbers(std::string_view numbering);
    void SetTrackLayout(std::string_view layout, bool updateScreen);
    void SetTextLinking(bool link, bool giveFocus);
    /// Gives a linked object (null: every linked object) the text of its album field. It does not redraw.
    void RefreshLinkedText(CRichChild* object = nullptr, bool tracksAndTimesOnly = false);

    // Placement

    // In all of these a null object means the current one.
    void MoveObject(CRichChild* object, const CLabelDim::Place& place);
    void SetTextMargin(CRichChild* object, int margin, bool updateScreen);
    /// Shows a disc's margin ring for a moment, unless the guides show it anyway.
    void FlashTextMargin(const CRichChild& disc);

    // Placement (EditorPlacement.cpp). A null object means the current one.

    /// Puts a picture above everything; a background becomes an ordinary picture near the middle of its section.
    void BringToFront(CRichChild* image);
    /// Makes a picture the background of its section, or of the inside of a folded front cover, in place of the one
    /// there.
    void SetAsBackground(CRichChild* image, bool updateScreen);
    /// Deletes the background of the object's section and whitens the section.
    void RemoveBackground(CRichChild* object, bool updateScreen);
    /// Whether a background picture covers a Cover or Boundary object.
    bool IsCoveredByBackground(const CRichChild& object) const;
    /// For the current picture. A picture whose proportions cannot be had stays unlocked.
    void SetAspectRatioLock(bool lock, bool updateScreen);
    /// 1 puts Disc 1 on top, 2 at the bottom, 3 leaves both, 4 swaps them. One undo step.
    void SetDiscPosition(int mode, bool updateScreen, bool showSide);

    /// Which characters of the current object the selection covers: in a block of track cells only those of its
    /// columns, as they are drawn selected, whatever the canvas shows now.
    std::vector<bool> GetSelectedChars(const CRichChild& object) const;
    const std::vector<std::uint16_t>& GetCharStates() const { return m_arrCharStates; }
    bool IsKeyReady() const { return m_bKeyReady; }
    bool IsCaretTimerRunning() const { return m_timerCaret.IsRunning(); }

private:
    void OnTimer(wxTimerEvent& event);
    void OnViewFocus(wxFocusEvent& event);

    /// A client or canvas point of the object's section, in canvas pixels.
    CPoint ToCanvas(const CRichChild& object, CPoint point, bool client) const;
    /// A character's rectangle on its canvas.
    CRect GetCharCanvasRect(const CRichChild& object, int index) const;
    CCanvas* GetObjectCanvas(const CRichChild& object) const;
    void SetCharState(CRichChild& object, CDC& canvas, int index, std::uint16_t state);
    void InvertCell(const CRichChild& object, CDC& canvas, const CRect& objectRect, int row, int column);
    void InvertTableCell(const CRichChild& object, CDC& canvas, const CRect& objectRect, int row, int column);
    void OutlineEmptyFields(const CRichChild& object, CDC& canvas, int row, int column);
    void HideAndDraw();
    void LayOutPendingDeletion();

    /// Each object of the view's selection, the current one first.
    std::vector<CRichChild*> GetEditedObjects() const;
    void RecordTextChange(const CRichChild& object, bool before);
    /// The title of the track when the selection is that one track, from its first to its last shown field.
    std::optional<CCharRange> FindWholeRowTitle(const CRichChild& object, const CCharRange& selection) const;
    void WriteBackLinkedText(const CRichChild& object);
    /// Shift with an arrow key in a track list. False when the rows do not allow it.
    bool ExtendTrackSelection(CRichChild& object, int key);
    /// Applies a change of the font records to the caret's object or to the selected runs.
    void ApplyToFormats(const std::function<void(LOGFONT&)>& change);
    CShownFormat FindShownFormat(const CRichChild& object) const;
    void Align(std::string_view alignment, bool updateToolbar);
    void UncoverFill(CRichChild& object);

    COrvelleView& m_view;

    std::vector<std::uint16_t> m_arrCharStates;
    int m_nStartRow = 0;
    int m_nEndRow = 0;
    int m_nStartColumn = 0;
    int m_nEndColumn = 0;
    CCharRange m_selection;
    int m_nFramedRow = -1;
    int m_nFramedColumn = -1;
    int m_nLastDragStart = -2;
    int m_nLastDragEnd = -2;
    int m_nAnchor = 0;
    int m_nCaretColumnX = -1;
    bool m_bKeyReady = true;
    bool m_bTrackTipPending = false;

    CShownFormat m_shownFormat;
    wxTimer m_timerTrackTip;
    wxTimer m_timerCaret;
    wxTimer m_timerRerender;
};
