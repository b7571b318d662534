#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class wxWindow;

struct CFileRequest
{
    bool save = false;
    std::filesystem::path folder;
    std::string defaultName;
    /// Descriptions and masks, separated by "|".
    std::string filter;
};

/// Runs the desktop's Open or Save As dialog, with that caption when one is given. Nothing when it is cancelled.
std::optional<std::filesystem::path> ChooseFile(wxWindow* parent, const CFileRequest& request,
                                                const std::string& title = {});

using FileChooser = std::function<std::optional<std::filesystem::path>(const CFileRequest&)>;

/// Has a function answer in the user's place; an empty one brings the dialogs back.
void SetFileChooser(FileChooser chooser);
