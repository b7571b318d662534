#pragma once

#include "controls/SkinDialog.h"

#include <wx/timer.h>

#include <filesystem>
#include <string>

class CCheckImageButton;
class CImagesBar;
class CTextureButton;
class wxChoice;
class wxGenericDirCtrl;

/// The folder chooser of the Images bar: a folder tree with the file types, "Search Subfolders" and "Set as default
/// folder" below it. It stays open, beside the main window, across searches: every folder chosen in the tree starts
/// a search at once, whose progress the caption reports.
class CImageSearchDlg : public CSkinDialog
{
public:
    explicit CImageSearchDlg(CImagesBar& bar);
    ~CImageSearchDlg() override;

    /// From now on the chooser starts no search; the bar is going.
    void ForgetBar() { m_pBar = nullptr; }
    /// Searches the folder chosen in the tree with the options as they are. Nothing for a folder that does not exist.
    void OnBrowseSelChanged();
    /// Searches the current folder again, after an option changed.
    void RestartSearch();
    /// Stores a setting under the program's key, which it does not create: `type` is "String" or "Number".
    static bool SaveSetting(std::string_view type, std::string_view name, const std::string& value);

    wxGenericDirCtrl& GetTree() const { return *m_pTree; }
    wxChoice& GetFileTypes() const { return *m_pFileTypes; }
    CCheckImageButton& GetSubfolders() const { return *m_pSubfolders; }
    CCheckImageButton& GetSetDefault() const { return *m_pSetDefault; }
    CTextureButton& GetCloseButton() const { return *m_pClose; }

private:
    void OnCancel() override;
    void OnTimer(wxTimerEvent& event);
    void OnClose();
    void OnFileType();
    void OnSubfolders();
    void OnSetDefault();
    void StartSearch(const std::filesystem::path& folder);
    void UpdateDefaultButton();
    void SetCloseCaption(bool stop);

    CImagesBar* m_pBar;
    int m_nTicks = 0;
    std::string m_strDots;
    wxFont m_fontBold;
    bool m_bSuppressSelection = false;

    wxGenericDirCtrl* m_pTree = nullptr;
    wxChoice* m_pFileTypes = nullptr;
    CCheckImageButton* m_pSubfolders = nullptr;
    CCheckImageButton* m_pSetDefault = nullptr;
    CTextureButton* m_pClose = nullptr;
    wxTimer m_timerProgress;
    wxTimer m_timerStopping;
};
