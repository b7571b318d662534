#pragma once

#include "app/LabelKind.h"
#include "platform/Bytes.h"

#include <filesystem>

class CDocumentFile;
class CMainFrame;
class COrvelleView;

/// The file side of the open label: its name, whether it has changed, and the File commands. The view holds the label.
class COrvelleDoc
{
public:
    COrvelleDoc(CMainFrame& frame, COrvelleView& view);
    COrvelleDoc(const COrvelleDoc&) = delete;
    COrvelleDoc& operator=(const COrvelleDoc&) = delete;

    const std::string& GetTitle() const { return m_strTitle; }
    /// Empty for a label that has no file yet.
    const std::filesystem::path& GetPathName() const { return m_pathName; }
    bool IsModified() const { return m_bModified; }
    /// Whether the label has a file of the user's: not none, nor a default template.
    bool HasOwnPath() const;
    void SetModifiedFlag(bool modified) { m_bModified = modified; }

    /// Offers to save a changed label. False when the user cancels, or says yes and the label does not get saved.
    bool SaveModified();

    void OnFileNew();
    void OnFileOpen();
    // These return whether the label was saved.
    bool OnFileSave();
    bool OnFileSaveAs();
    bool OnFileSaveAsDefaultTemplate();

    /// Starts a label of that kind without asking anything.
    void NewDocument(CLabelKind kind, bool useTemplate);
    /// Opens a file without asking to save changes. False when the file cannot be opened or is refused, which leaves
    /// the label as it is.
    bool OpenDocumentByPath(const std::filesystem::path& path);
    /// Opens the file named on the command line, or else the default template.
    void OpenStartupDocument();
    /// Opens a kind's default template as an untitled label; a missing one is first made from a blank label.
    void LoadDefaultTemplate(CLabelKind kind);
    /// An untitled label of the view's disc mode and case type, with nothing on it.
    void ResetToBlank();

    /// Whether a label is laid out and shown as soon as it is loaded.
    bool m_bShowAfterLoad = true;

private:
    bool WriteDocument(const std::filesystem::path& path, const char* failureMessage);
    bool ReadDocument(const std::filesystem::path& path, ByteView bytes);
    void TakeLabel(CDocumentFile& file, bool isTemplate);
    void ShowNewLabel();

    void StartBlankLabel(CLabelKind kind);
    void SetPathName(const std::filesystem::path& path, bool addToRecentFiles);
    void SetTitle(const std::string& title);
    std::optional<std::filesystem::path> ChooseDocument(bool save);

    CMainFrame& m_frame;
    COrvelleView& m_view;
    std::string m_strTitle;
    std::filesystem::path m_pathName;
    bool m_bModified = false;
};
