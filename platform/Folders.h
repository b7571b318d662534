#pragma once

#include <filesystem>

/// Environment variables that put the two per-user folders somewhere else.
inline constexpr char kConfigFolderVariable[] = "ORVELLE_CONFIG_DIR";
inline constexpr char kProgramFolderVariable[] = "ORVELLE_DATA_DIR";

/// Where the settings live: "orvelle" in XDG_CONFIG_HOME.
std::filesystem::path GetConfigFolder();

/// Where the default templates, "labels.ini", "Backgrounds" and the help live: "orvelle" in XDG_DATA_HOME.
std::filesystem::path GetProgramFolder();

/// Where the running program lies.
std::filesystem::path GetExecutableFolder();

/// The files installed with the program: ../share/orvelle, seen from its executable.
std::filesystem::path GetInstalledFolder();

/// Creates the program's folder and copies into it the installed files it lacks. The user's own files are never
/// replaced; the help pages follow the installed ones.
void SeedProgramFolder(const std::filesystem::path& installed = GetInstalledFolder());

inline constexpr char kBackgroundsFolder[] = "Backgrounds";
inline constexpr char kHelpFolder[] = "help";
