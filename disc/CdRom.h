#pragma once

#include "disc/CdDrive.h"
#include "disc/CdToc.h"
#include "disc/DiscInfo.h"
#include "platform/CdSystem.h"

/// The CD drives of the machine and what can be read from their discs. Drives are counted from 0.
class CCdRom
{
public:
    CCdRom() = default;
    explicit CCdRom(CCdSystem system) : m_system(std::move(system)) {}

    /// Lists the drives without touching any; false when that has been done before.
    bool Init();
    int GetDriveCount() const { return static_cast<int>(m_arrDrives.size()); }
    /// The drive's device node; empty when there is no such drive.
    std::string GetDriveLetter(int drive) const;
    /// How the drives are found and opened, for a scan that makes its own drive object.
    const CCdSystem& GetSystem() const { return m_system; }

    // These two may wait for the drive for many seconds.

    /// Vendor and model. The drive itself is asked when the system has not noted them.
    std::string GetDriveDescription(int drive) const;
    /// Nothing when there is no such drive or it holds no readable disc. `cdText`, if given, receives the disc's
    /// CD-TEXT if there is any.
    std::optional<CCdToc> ReadToc(int drive, CDiscInfo* cdText = nullptr) const;

    /// Reads the answer to READ TOC format 5; true when it holds a title or a performer.
    static bool ParseCdText(ByteView answer, CDiscInfo& info);

    static unsigned DigitSum(unsigned number);
    /// The freedb disc id; 0 for a table without tracks.
    static std::uint32_t ComputeDiscId(const CCdToc& toc);
    /// The command "cddb query" with its arguments, as it goes into a URL.
    static std::string BuildCddbQuery(const CCdToc& toc);

private:
    bool EnumerateDrives();
    bool HasDrive(int drive) const { return drive >= 0 && drive < GetDriveCount(); }
    static std::string InquireDevice(CCdDevice& device);

    CCdSystem m_system;
    bool m_bInitialised = false;
    std::vector<CCdDrive> m_arrDrives;
};
