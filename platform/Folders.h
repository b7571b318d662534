#pragma once

#include <filesystem>
#include <string>

/// Environment variables that put the two per-user folders somewhere else.
inline constexpr char kConfigFolderVariable[] = "ORVELLE_CONFIG_DIR";
inline constexpr char kProgramFolderVariable[] = "ORVELLE_DATA_DIR";

/// Where the settings live: "orvelle" in XDG_CONFIG_HOME.
std::filesystem::path GetConfigFolder();

/// Where the default templates, "labels.ini", "Backgrounds" and the help live: "orvelle" in XDG_DATA_HOME.
std::filesystem::path GetProgramFolder();

/// Where the user keeps documents: the desktop's documents folder (XDG_DOCUMENTS_DIR), or else the home folder.
std::filesystem::path GetDocumentsFolder();

/// Where the running program lies.
std::filesystem::path GetExecutableFolder();

/// The files installed with the program: ../share/orvelle, seen from its executable.
std::filesystem::path GetInstalledFolder();

/// Creates the program's folder and copies into it the installed files it lacks. The user's own files are never
/// replaced; the help pages follow the installed ones. Empty when the folder can be used, or else why it cannot, in
/// words for the user.
std::string SeedProgramFolder(const std::filesystem::path& installed = GetInstalledFolder());

/// False when the program's folder, or one above it, is a file: then nothing can ever be written into it.
bool IsProgramFolderUsable();

inline constexpr char kBackgroundsFolder[] = "Backgrounds";
inline constexpr char kHelpFolder[] = "help";
