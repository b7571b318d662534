/*
 * Carries out the File commands for the label that the view holds, and keeps its path, title and
 * changed flag in step with the disk. The New and Open commands go through SaveModified before
 * they replace the label, while NewDocument, OpenDocumentByPath and OpenStartupDocument replace it
 * without asking. Saving ends in WriteDocument; loading ends in ReadDocument, which parses the
 * bytes completely before TakeLabel touches the view. ShowNewLabel is the last step of both
 * loading and resetting, and clears the changed flag. The stored path may be that of a default
 * template, and the label then counts as having no file of its own.
 */
#include "app/OrvelleDoc.h"

#include "app/Archive.h"
#include "app/DocumentFile.h"
#include "app/OrvelleApp.h"
#include "app/SettingNames.h"
#include "canvas/OrvelleView.h"
#include "dialogs/NewDocumentDlg.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/WxConversions.h"

#include <wx/utils.h>

namespace fs = std::filesystem;

namespace
{
constexpr std::string_view kExtension = ".orv";
constexpr char kUntitled[] = "Untitled.orv";
constexpr char kFileFilter[] = "Kestrow Orvelle (*.orv)|*.orv";

constexpr char kOpenError[] = "Error opening file.";
constexpr char kSaveError[] = "Error saving file.";
constexpr char kSaveTemplateError[] = "Error saving the default file.";
constexpr char kVersionError[] = "This file cannot be opened because it was created with a newer version of Kestrow "
                                 "Orvelle. \r\n Please open this file with the latest version.";
constexpr char kUnknownVersionError[] = "This file cannot be opened because it says it is of version %d, and no "
                                        "version of Kestrow Orvelle writes files of that kind.";
// The version fills the first placeholder and the reason the second, so a reworded text has to
// keep them in this order.
constexpr char kDamagedOldFile[] = "It is of the oldest format, version %d, and is damaged: %s.";
constexpr char kTooLargeLabel[] = "It holds %s, and a label cannot hold that many.";

// Answers count the buttons from 1 in the order of the button text: in "Yes`No`Cancel`", Yes is 1
// and No is 2. The callers compare with these two only, so whatever else comes back counts as a
// cancel.
constexpr int kAnswerYes = 1;
constexpr int kAnswerNo = 2;

fs::path WithExtension(std::string path)
{
    // An extension in another case is replaced, not doubled: "Disc.ORV" becomes "Disc.orv".
    // Another extension is kept as part of the name, so "Disc.txt" becomes "Disc.txt.orv".
    if (ToLower(path).ends_with(kExtension))
        path.resize(path.size() - kExtension.size());
    return path.append(kExtension);
}

bool IsDefaultTemplate(const fs::path& path)
{
    // Only the file name decides, not the folder: a file with a default template's name counts as
    // a template wherever it lies.
    return FindDefaultTemplateKind(path.filename().native()).has_value();
}

std::string GetFolderSetting(const fs::path& file)
{
    // Appending an empty part leaves a separator at the end, so "/home/u/Disc.orv" gives
    // "/home/u/".
    return file.parent_path() / "";
}

/// A short text alone would leave the user guessing: the message names the file and tells what is wrong with it.
wxString DescribeRefusal(const wxString& text, const fs::path& path, const wxString& reason)
{
    wxString message = text + "\r\n\r\n" + PathToWx(path);
    if (!reason.empty())
        message += "\r\n" + reason;
    return message;
}
} // namespace

COrvelleDoc::COrvelleDoc(CMainFrame& frame, COrvelleView& view) : m_frame(frame), m_view(view)
{
    SetTitle(kUntitled);
    // The handlers capture this, so the document has to live as long as the frame can still run
    // these commands.
    frame.AddCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    frame.AddCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    frame.AddCommand(ID_FILE_SAVE, [this] { OnFileSave(); });
    frame.AddCommand(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    frame.AddCommand(ID_SAVE_AS_DEFAULT_TEMPLATE, [this] { OnFileSaveAsDefaultTemplate(); });
}

bool COrvelleDoc::SaveModified()
{
    return CatchAll(EError::SaveModified, false, [&] {
        if (!m_bModified)
            return true;
        // "No" leaves the label marked as changed: the user may still cancel whatever was going to replace it.
        const int answer =
            GetApp().ShowMessage("Save changes to " + PathToWx(m_strTitle) + "?", kMessageWarning, "Yes`No`Cancel`");
        // "Yes" is as good as the save itself: a Save As that the user cancels from here gives
        // false, and the caller keeps the label.
        return answer == kAnswerYes ? OnFileSave() : answer == kAnswerNo;
    });
}

void COrvelleDoc::OnFileNew()
{
    CatchAll(EError::FileNew, [&] {
        if (!SaveModified())
            return;
        // The dialog comes after the offer to save, and nothing has been replaced yet, so
        // cancelling it leaves the label in place.
        const int result = CNewDocumentDlg(m_frame).DoModal();
        if (result != CNewDocumentDlg::kCancelled)
            NewDocument(CNewDocumentDlg::GetLabelKind(result), CNewDocumentDlg::UsesTemplate(result));
    });
}

void COrvelleDoc::OnFileOpen()
{
    CatchAll(EError::FileOpen, [&] {
        if (!SaveModified())
            return;
        // The folder is remembered only after the file has opened; a refused file does not move
        // the place where the next dialog starts.
        if (const auto path = ChooseDocument(false); path && OpenDocumentByPath(*path))
            m_view.SaveSetting(SettingType::String, Setting::OpenFile, GetFolderSetting(*path));
    });
}

bool COrvelleDoc::OnFileSave()
{
    return CatchAll(EError::FileSave, false, [&] {
        // A new label and one that came from a default template both go to Save As, which asks for
        // a name.
        if (!HasOwnPath())
            return OnFileSaveAs();
        if (!WriteDocument(m_pathName, kSaveError))
            return false;
        m_bModified = false;
        return true;
    });
}

bool COrvelleDoc::OnFileSaveAs()
{
    return CatchAll(EError::FileSaveAs, false, [&] {
        const auto chosen = ChooseDocument(true);
        if (!chosen)
            return false;

        // The dialog has asked about overwriting only the name as it was typed.
        const fs::path path = WithExtension(*chosen);
        // A second question is needed only when the extension changed the name. If the user types
        // "Disc" and "Disc.orv" exists, the dialog saw no conflict, but the write would replace
        // that file.
        if (path != *chosen && !IsFileMissing(path) &&
            GetApp().ShowMessage(PathToWx(path.filename()) + " already exists.\r\nDo you want to replace it?",
                                 kMessageWarning, "Yes`No`") != kAnswerYes)
            return false;
        if (!WriteDocument(path, kSaveError))
            return false;

        // Path, title and flag change only after the write has succeeded, so a failed save leaves
        // the label under its old name and still marked as changed.
        m_bModified = false;
        SetPathName(path, true);
        m_view.SaveSetting(SettingType::String, Setting::SaveFile, GetFolderSetting(path));
        return true;
    });
}

bool COrvelleDoc::OnFileSaveAsDefaultTemplate()
{
    return CatchAll(EError::SaveAsDefaultTemplate, false, [&] {
        // The view's current disc mode and case type pick which template is written, so
        // LoadDefaultTemplate has to set them before it calls this.
        const std::string name = GetDefaultTemplateName(m_view.GetLabelKind());
        const fs::path path = GetProgramFolder() / name;
        if (!WriteDocument(path, kSaveTemplateError))
            return false;

        m_view.m_strDefaultTemplate = name;
        m_view.SaveSetting(SettingType::String, Setting::DefaultTemplate, name);
        // A label with a file of its own still differs from that file.
        if (!HasOwnPath())
            m_bModified = false;
        // A label without a path takes the template's, but stays out of the recent files.
        // HasOwnPath still refuses such a path, so the next Save asks for a name.
        if (m_pathName.empty())
            SetPathName(path, false);
        return true;
    });
}

void COrvelleDoc::NewDocument(CLabelKind kind, bool useTemplate)
{
    if (useTemplate)
        LoadDefaultTemplate(kind);
    else
        StartBlankLabel(kind);
}

bool COrvelleDoc::OpenDocumentByPath(const fs::path& path)
{
    return CatchAll(EError::OpenDocumentByPath, false, [&] {
        std::string failure;
        const auto bytes = ReadWholeFile(path, CDocumentFile::kMaxFileSize, &failure);
        // The message uses the absolute path, so that a relative name from the command line shows
        // which folder was searched.
        if (!bytes)
            GetApp().ShowMessage(DescribeRefusal(kOpenError, fs::absolute(path), wxString::FromUTF8(failure)),
                                 kMessageError);
        // The path is made absolute before it is stored, so a later change of the working
        // directory cannot turn a plain Save towards another folder.
        return bytes && ReadDocument(fs::absolute(path), *bytes);
    });
}

void COrvelleDoc::OpenStartupDocument()
{
    CatchAll(EError::OpenStartupDocument, [&] {
        const fs::path& file = GetApp().m_strCommandLineFile;
        // A command line file that fails to open falls through to the default template, after its
        // error has been shown. A stored template name that matches no kind falls back to a
        // default-constructed CLabelKind.
        if (file.empty() || !OpenDocumentByPath(file))
            LoadDefaultTemplate(FindDefaultTemplateKind(m_view.m_strDefaultTemplate).value_or(CLabelKind()));
    });
}

void COrvelleDoc::LoadDefaultTemplate(CLabelKind kind)
{
    CatchAll(EError::LoadDefaultTemplate, [&] {
        // This label stays when the template can be neither made nor read.
        StartBlankLabel(kind);
        const fs::path path = GetProgramFolder() / GetDefaultTemplateName(kind);
        // A missing template is written from the blank label just started and then read back like
        // an existing one. When the program folder is not usable, the write is not tried, so no
        // save error appears at startup.
        if (!IsFileMissing(path) || (IsProgramFolderUsable() && OnFileSaveAsDefaultTemplate()))
            OpenDocumentByPath(path);
    });
}

void COrvelleDoc::StartBlankLabel(CLabelKind kind)
{
    // Both have to be set before ResetToBlank, which builds the layout for the mode and case type
    // that it finds in the view.
    m_view.m_strDiscMode = kind.doubleDisc ? DiscMode::Double : DiscMode::Single;
    m_view.m_strCaseType = kind.dvd ? CaseType::Dvd : CaseType::Jewel;
    ResetToBlank();
}

void COrvelleDoc::ResetToBlank()
{
    CatchAll(EError::ResetToBlank, [&] {
        // The path goes first of all: if it stayed, a plain Save of the blank label would write
        // over the file that was open before.
        m_pathName.clear();
        SetTitle(kUntitled);
        m_view.ResetView();
        m_view.BuildStandardLayout();
        ShowNewLabel();
    });
}

bool COrvelleDoc::WriteDocument(const fs::path& path, const char* failureMessage)
{
    return CatchAll(EError::WriteDocument, false, [&] {
        std::vector<std::string> lostPictures;
        std::string failure;
        bool written = false;
        {
            const wxBusyCursor waitCursor;
            // The writer takes its data from m_album, so the view's current state has to be copied
            // there first or the file would get old values.
            m_view.CopyStateToAlbum();
            // The inner block ends the wait cursor before a message box opens below.
            written = WriteFileAtomically(
                path, CDocumentFile::Write(m_view.m_album, m_view.m_arrObjects.GetAll(), lostPictures), &failure);
        }

        if (!written)
            GetApp().ShowMessage(DescribeRefusal(failureMessage, fs::absolute(path), wxString::FromUTF8(failure)),
                                 kMessageError);
        else if (!lostPictures.empty())
        {
            wxString text = "The label was saved, but these pictures could not be stored in it:";
            for (const std::string& name : lostPictures)
                text += "\r\n" + AnsiToWx(name);
            GetApp().ShowMessage(text, kMessageWarning);
        }
        // Lost pictures only bring a warning. The result stays true, and the callers mark the
        // label as saved.
        return written;
    });
}

bool COrvelleDoc::ReadDocument(const fs::path& path, ByteView bytes)
{
    // Lives outside the guarded block because it tells two failures apart afterwards: a text means
    // that the file was turned down before TakeLabel, no text with a false result means that an
    // exception ended the load.
    wxString refusal;
    const bool loaded = CatchAll(EError::ReadDocument, false, [&] {
        const wxBusyCursor waitCursor;
        // Declared outside the try block so that the handlers can still read how far the version
        // got.
        CDocumentFile file;
        try
        {
            file.Read(bytes);
            if (file.IsNewerVersion())
                refusal = DescribeRefusal(kVersionError, path, "");
            else if (!file.IsReadableVersion())
                refusal = DescribeRefusal(wxString::Format(kUnknownVersionError, file.m_nVersion), path, "");
        }
        catch (const CArchiveLimitException& fault)
        {
            refusal =
                DescribeRefusal(kOpenError, path, wxString::Format(kTooLargeLabel, wxString::FromUTF8(fault.what())));
        }
        catch (const CArchiveException& fault)
        {
            wxString reason;
            // A negative version is taken to mean that the bytes were not a label at all; with a
            // version known, the fault is reported as damage.
            if (file.m_nVersion < 0)
                reason = "It is not a Kestrow Orvelle label.";
            else if (file.IsLegacyVersion())
                reason = wxString::Format(kDamagedOldFile, file.m_nVersion, fault.what());
            else
                reason = "It is damaged: " + wxString::FromUTF8(fault.what()) + ".";
            refusal = DescribeRefusal(kOpenError, path, reason);
        }
        if (!refusal.empty())
            return false;

        // Moves the album and objects out of the file, so nothing after this may read them from
        // it.
        TakeLabel(file, IsDefaultTemplate(path));
        SetPathName(path, true);
        // Has to follow SetPathName, which puts the file's name in the title. The template's path
        // is kept, but the user sees an untitled label.
        if (IsDefaultTemplate(path))
            SetTitle(kUntitled);
        return true;
    });

    // A refused file has not touched the label, which stays as it was. One that failed halfway through has.
    if (!refusal.empty())
        GetApp().ShowMessage(refusal, kMessageError);
    else if (!loaded)
        ResetToBlank();
    return loaded;
}

void COrvelleDoc::TakeLabel(CDocumentFile& file, bool isTemplate)
{
    // The old content is cleared before the new album and objects move in; the linked text and the
    // template are then worked out from the new ones.
    m_view.ResetView();
    m_view.TakeLabel(std::move(file.m_album), std::move(file.m_arrObjects));
    if (isTemplate)
        m_view.CreateDefaultFields();
    m_view.m_editor.RefreshLinkedText();
    m_view.ApplyTemplate();
    ShowNewLabel();
}

void COrvelleDoc::ShowNewLabel()
{
    // Cleared after the label has been filled, so a change flagged while loading does not make a
    // fresh label ask to be saved.
    m_bModified = false;
    m_frame.UpdateMainToolbarButtons();
    m_view.m_bReadyToDraw = true;
    if (m_bShowAfterLoad)
        m_view.ShowCurrentSide();
    else
        m_view.SelectObjectByName(m_view.m_strCurrentSide);
}

// File > Save never overwrites a default template.
bool COrvelleDoc::HasOwnPath() const
{
    // The second test matters after LoadDefaultTemplate, when the path is set but points to the
    // template.
    return !m_pathName.empty() && !IsDefaultTemplate(m_pathName);
}

void COrvelleDoc::SetPathName(const fs::path& path, bool addToRecentFiles)
{
    m_pathName = path;
    SetTitle(path.filename());
    if (addToRecentFiles)
    {
        // The menu is rebuilt after the list has changed, or it would lack this file.
        GetApp().m_recentFiles.Add(m_pathName);
        m_frame.UpdateRecentFileMenu();
    }
}

void COrvelleDoc::SetTitle(const std::string& title)
{
    m_strTitle = title;
    m_frame.SetTitle(PathToWx(title) + " - " + GetApp().GetAppDisplayName());
}

std::optional<fs::path> COrvelleDoc::ChooseDocument(bool save)
{
    // A label with a file of its own is saved again beside it by default. The program's folder is no place to look
    // for the user's labels: the dialogs start in the user's documents.
    const std::string setting = m_view.ReadSetting(save ? Setting::SaveFile : Setting::OpenFile);
    // The stored folder counts only until a saved label has its own; without either, the documents
    // folder is used.
    fs::path folder = setting.empty() ? GetDocumentsFolder() : fs::path(setting);
    std::string name = save ? kUntitled : "";
    if (save && HasOwnPath())
    {
        folder = m_pathName.parent_path();
        name = m_pathName.filename();
    }
    return ChooseFile(&m_frame, {.save = save, .folder = folder, .defaultName = name, .filter = kFileFilter});
}
