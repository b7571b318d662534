#pragma once

#include "app/AlbumInfo.h"
#include "app/LabelDim.h"
#include "app/LabelKind.h"
#include "app/ObjectArray.h"
#include "app/PrintOptions.h"
#include "app/TemplateFile.h"
#include "app/UndoRecorder.h"
#include "app/UndoStep.h"

/// The open label with its undo history and its paper templates: the half of the view that needs no display.
class CLabelModel : public CUndoRecorder
{
public:
    static constexpr std::size_t kMaxUndoSteps = 50;

    CLabelModel() = default;
    virtual ~CLabelModel() = default;
    CLabelModel(const CLabelModel&) = delete;
    CLabelModel& operator=(const CLabelModel&) = delete;

    // Objects (LabelModel.cpp)

    /// The first object of that name, or null.
    CRichChild* FindObject(std::string_view name) const;
    /// The first selected object, or null.
    CRichChild* GetCurrentObject() const;
    /// Selects an object, with the other members of its link group, and goes to its side and page. Null, and nothing
    /// selected, when there is no object of that name.
    CRichChild* SelectGroup(std::string_view name);
    bool IsDoubleDisc() const { return m_strDiscMode == DiscMode::Double; }
    CLabelKind GetLabelKind() const { return {IsDoubleDisc(), m_strCaseType == CaseType::Dvd}; }
    /// Whether the disc sheet carries Disc 1 twice.
    bool IsDiscDuplicated() const
    {
        return !IsDoubleDisc() && m_printOptions.discPosition == PrintOptions::kDiscDuplicate;
    }
    /// Whether a section shows anything but plain white behind its contents.
    bool HasBackground(const CRichChild& section) const;
    /// Whether an object lies wholly left of the front cover, on the inside of a cover that is not folded.
    bool IsOnHiddenInside(const CRichChild& object) const;
    /// Takes the side from the page when it is none of the four sections.
    void RepairCurrentSide();
    /// The album record carries the side, page, disc mode and case type into a document.
    void CopyStateToAlbum();
    /// Becomes the label that was read from a document. The model must be empty.
    void TakeLabel(CAlbumInfo album, CObjectArray::Objects objects);
    /// Removes the objects, the selection, the album texts and the undo history.
    void ClearLabel();
    /// Appends the ten page and section objects that every label has, and writes the sample album texts.
    void BuildStandardLayout();
    /// A cover takes the contents of its section along. For any other object a value of 0 is left as it is.
    void MoveObject(CRichChild& object, const CLabelDim::Place& place);
    /// Sets the margin of "Disc 1" or "Disc 2"; a page stands for the current side. Returns the disc, or null.
    CRichChild* SetDiscTextMargin(CRichChild& object, int margin);
    /// Moves the disc page's objects to their place on the carrier sheet of a CD/DVD printer, or back.
    void ShiftDiscPage(bool forward);

    // Album fields (ModelAlbum.cpp)

    std::string GetBoundFieldText(std::string_view name) const;
    void SetBoundFieldText(std::string_view name, std::string_view text);
    void CreateDefaultFields();
    /// Gives a linked object the text of its album field and keeps its formats. Returns whether it changed.
    bool RefreshLinkedObject(CRichChild& object);

    // Paper templates (ModelTemplates.cpp)

    /// Fills the catalogue from "labels.ini", into which a "labels2.ini" is merged once.
    void LoadTemplates();
    /// Takes over a catalogue. Afterwards both indices name a template of the right kind, a built-in one if need be.
    void UseTemplates(CTemplateFile catalogue);
    bool SaveTemplates();
    /// Makes the template the built-in "Disc", "Jewel", "DVD" or "DVD Slim".
    static void MakeBuiltInTemplate(CLabelDim& paper, std::string_view kindName);
    /// Makes the case template agree with the label's case type.
    void SwitchCaseTemplate();
    /// Sizes and places the pages, covers and discs by the two templates. It empties the undo history.
    void ApplyTemplate();
    const CLabelDim& GetDiscTemplate() const { return *m_arrTemplates.at(m_nDiscTemplate); }
    const CLabelDim& GetCaseTemplate() const { return *m_arrTemplates.at(m_nCaseTemplate); }
    /// The sheet size of page "1", "2" or "3".
    CSize GetPageSize(std::string_view page) const;

    // Paper catalogue editing (ModelPaperEditing.cpp)

    /// Removes a template. Every index that names a later one, the remembered "IndexJewel" and "IndexDVD" too, follows
    /// it down; one that named the removed template names the first one of its kind instead.
    void DeleteTemplate(int index);
    /// The first template of a kind, a new built-in one when there is none.
    int GetFirstTemplate(int kind) { return FindOrAddTemplate(kind); }

    // Undo (ModelUndo.cpp)

    /// Opens a step, unless one is open: changes then join that one.
    void BeginUndoStep();
    /// Records into the open step; a null object means the current one.
    void RecordUndoChange(std::string_view key, const CRichChild* object = nullptr, std::string_view before = {},
                          std::string_view after = {}) override;
    /// Files the open step and marks the label as modified, or drops the step when it changed nothing.
    void EndUndoStep();
    /// Deletes the step at `start`, or all from there on.
    void TruncateUndo(int start, bool all);
    bool CanUndo() const { return m_nUndoIndex >= 0; }
    bool CanRedo() const { return m_nUndoIndex + 1 < std::ssize(m_arrUndo); }

    /// What the window has to catch up with after a step was undone or redone.
    struct UndoOutcome
    {
        std::string name; ///< of the object to select
        std::string section;
        CCharRange caret;
        bool orderRebuilt = false;
        bool discsMoved = false;
        CRichChild* marginChanged = nullptr;
    };
    /// Puts the label one step back or forward; nothing when there is no such step.
    std::optional<UndoOutcome> RestoreUndoStep(bool redo);

    // Settings (ModelSettings.cpp)

    /// Writes a value of a SettingType; a Number is the integer that the text starts with. It never creates the key.
    /// The first failure is shown to the user.
    bool SaveSetting(std::string_view type, std::string_view name, std::string_view value);
    /// A String value, empty when absent. It creates a missing key.
    std::string ReadSetting(std::string_view name) const;
    void SavePrintOptions();

    CObjectArray m_arrObjects{*this};
    /// Indices into m_arrObjects; the first is the current object.
    std::vector<std::size_t> m_arrSelection;
    CAlbumInfo m_album;
    std::string m_strCurrentSide;
    std::string m_strCurrentPage;
    std::string m_strDiscMode = DiscMode::Single;
    std::string m_strCaseType = CaseType::Jewel;
    PrintOptions m_printOptions;

    std::vector<std::unique_ptr<CLabelDim>> m_arrTemplates;
    int m_nDiscTemplate = 0;
    int m_nCaseTemplate = 1;

    /// Oldest first.
    std::vector<std::unique_ptr<CUndoStep>> m_arrUndo;
    /// The last step that is in effect; -1 when there is none.
    int m_nUndoIndex = -1;
    std::unique_ptr<CUndoStep> m_pOpenUndoStep;
    bool m_bUndoRecording = true;

protected:
    /// Tells the user that something could not be done. The text is UTF-8.
    virtual void ShowErrorMessage(const std::string& text) = 0;
    virtual void OnLabelModified() = 0;
    /// The size or the text margin of a disc has changed.
    virtual void OnDiscShapeChanged() = 0;
    /// The in-place editor's selection.
    virtual CCharRange GetEditorSelection() const = 0;

private:
    void MoveSection(CRichChild& cover, const CLabelDim::Place& place);
    const CLabelDim::Place& GetDiscPlace(std::string_view disc) const;

    bool HasTemplate(int index, int kind) const;
    int FindOrAddTemplate(int kind);
    int AddBuiltInTemplate(std::string_view kindName);
    void ApplyTemplateToCover(CRichChild& cover);

    std::vector<std::string> GetObjectNames() const;
    void RecordCursor(std::string_view key);
    void RecordOrder(bool before);
    bool HasChangedLabel(const CUndoStep& step) const;
    /// Once a step is closed, the arrays that both of its sides hold shrink to the spans that the step changed.
    void KeepDifferences(CUndoStep& step) const;
    void ClearUndoHistory();
    void RebuildOrder(CUndoState& target, CUndoState& opposite);
    void ApplySnapshot(const CUndoSnapshot& snapshot, UndoOutcome& outcome);
    void ChooseUndoSelection(UndoOutcome& outcome) const;

    bool m_bSettingFailureShown = false;
};
