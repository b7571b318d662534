#pragma once

#include "platform/CdSystem.h"
#include "platform/Files.h"
#include "tests/disc/ReplayDrive.h"

#include <filesystem>
#include <string>

/// A machine with one CD drive, /dev/sr0, that answers from a script, and a mounts file that the test writes.
class CReplaySystem
{
public:
    explicit CReplaySystem(std::filesystem::path folder) : m_folder(std::move(folder))
    {
        const std::filesystem::path device = m_folder / "block" / "sr0" / "device";
        std::filesystem::create_directories(device);
        WriteFileAtomically(device / "vendor", AsBytes(std::string_view("ACME")));
        WriteFileAtomically(device / "model", AsBytes(std::string_view("CD-R 52X")));
        Mount({});
    }

    /// The disc's file system is mounted there; an empty path unmounts it.
    void Mount(const std::filesystem::path& at) const
    {
        const std::string mounts =
            "proc /proc proc rw 0 0\n" +
            (at.empty() ? std::string() : "/dev/sr0 " + EscapeBlanks(at.string()) + " iso9660 ro,nosuid 0 0\n");
        WriteFileAtomically(m_folder / "mounts", AsBytes(std::string_view(mounts)));
    }

    CCdSystem Make()
    {
        CCdSystem system;
        system.m_blockFolder = m_folder / "block";
        system.m_mountsFile = m_folder / "mounts";
        system.m_open = [this](const std::filesystem::path&) { return std::make_unique<CReplayDrive>(m_script); };
        return system;
    }

    DriveScript m_script;

private:
    static std::string EscapeBlanks(const std::string& path)
    {
        std::string escaped;
        for (const char c : path)
            escaped += c == ' ' ? std::string("\\040") : std::string(1, c);
        return escaped;
    }

    std::filesystem::path m_folder;
};
