/*
 * Lists the CD drives once, reads a disc's table of contents and CD-TEXT with SCSI commands, and
 * turns a table into the disc id and query text for freedb. Init fills the drive list that the
 * later calls index, so before it each drive number counts as missing. A drive is opened anew for
 * each request and closed when that request ends. The disc id and the query need no drive, just a
 * parsed table.
 */
#include "disc/CdRom.h"

#include "disc/DiscId.h"
#include "platform/CatchAll.h"
#include "platform/Strings.h"

#include <array>

using namespace std::chrono_literals;

namespace
{
constexpr std::uint8_t kInquiry = 0x12;
constexpr std::uint8_t kInquirySize = 36;
constexpr auto kInquiryTimeOut = 10s;
constexpr std::size_t kVendorOffset = 8;
constexpr std::size_t kVendorAndModelSize = 24;

/// With the resume bit clear: stops an audio play where it is, without spinning the disc down.
constexpr std::array<std::uint8_t, 10> kPause = {0x4B, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr auto kPauseTimeOut = 5s;

constexpr std::uint8_t kReadToc = 0x43;
// Asks for addresses as minute, second and frame, the form whose bytes CCdToc::Parse picks out.
constexpr std::uint8_t kMsfAddresses = 0x02;

/// One of the things that READ TOC can fetch.
struct TocFormat
{
    std::uint8_t code;
    std::uint16_t answerSize;
    std::chrono::seconds timeOut;
};
constexpr TocFormat kTrackTable = {0, CCdToc::kMaxSize, 5s};
// The size leaves room for a header of 4 bytes and 255 packs of 18 bytes, 4594 bytes in all.
constexpr TocFormat kCdText = {5, 5000, 10s};

std::optional<Bytes> SendReadToc(CCdDevice& device, const TocFormat& format)
{
    // The command carries the answer size with the high byte first: 804 is 0x0324 and goes out as
    // 0x03, 0x24.
    const std::uint8_t sizeHigh = format.answerSize >> 8;
    const std::uint8_t sizeLow = format.answerSize & 0xFF;
    const std::array<std::uint8_t, 10> command = {kReadToc, kMsfAddresses, format.code, 0, 0, 0,
                                                  0,        sizeHigh,      sizeLow,     0};
    return device.Execute(command, format.answerSize, format.timeOut);
}

// A missing answer and one that Parse rejects come out alike, so ReadToc turns to the driver in
// both cases.
std::optional<CCdToc> ParseToc(const std::optional<Bytes>& answer)
{
    return answer ? CCdToc::Parse(*answer) : std::nullopt;
}
} // namespace

bool CCdRom::Init()
{
    return CatchAll(EError::CdRomInit, false, [&] {
        if (m_bInitialised)
            return false;
        // A listing that returns false leaves the flag clear, so a later call may try again.
        m_bInitialised = EnumerateDrives();
        return m_bInitialised;
    });
}

bool CCdRom::EnumerateDrives()
{
    return CatchAll(EError::EnumerateDrives, false, [&] {
        // The list is built aside and moved in whole, so an exception half-way leaves the old one
        // as it was.
        std::vector<CCdDrive> drives;
        for (const std::filesystem::path& node : m_system.ListDevices())
            drives.push_back({node, m_system.GetDescription(node)});
        m_arrDrives = std::move(drives);
        return true;
    });
}

std::string CCdRom::GetDriveLetter(int drive) const
{
    return CatchAll(EError::GetDriveLetter, {}, [&] { return HasDrive(drive) ? m_arrDrives[drive].m_strDrive : ""; });
}

std::string CCdRom::GetDriveDescription(int drive) const
{
    if (!HasDrive(drive))
        return {};
    const CCdDrive& listed = m_arrDrives[drive];
    // The opened device is a temporary that lives until the end of this return statement, and so
    // throughout the inquiry.
    return listed.m_strDescription.empty() ? InquireDevice(*m_system.m_open(listed.m_strDrive))
                                           : listed.m_strDescription;
}

std::string CCdRom::InquireDevice(CCdDevice& device)
{
    return CatchAll(EError::InquireDevice, {}, [&] {
        constexpr std::array<std::uint8_t, 6> kCommand = {kInquiry, 0, 0, 0, kInquirySize, 0};
        const Bytes answer = device.Execute(kCommand, kInquirySize, kInquiryTimeOut).value_or(Bytes());
        const std::string_view text = Mid(AsText(answer), kVendorOffset, kVendorAndModelSize);
        // The text ends at the first NUL, or runs to its full length if there is none. It is
        // copied because the view points into the answer, which goes away here.
        return std::string(Trim(text.substr(0, text.find('\0'))));
    });
}

std::optional<CCdToc> CCdRom::ReadToc(int drive, CDiscInfo* cdText) const
{
    return CatchAll(EError::ReadToc, {}, [&]() -> std::optional<CCdToc> {
        if (!HasDrive(drive))
            return std::nullopt;
        const std::unique_ptr<CCdDevice> device = m_system.m_open(m_arrDrives[drive].m_strDrive);

        // A play would hold the drive up, so it is paused first. A drive that plays nothing refuses, which is fine.
        device->Execute(kPause, 0, kPauseTimeOut);
        std::optional<CCdToc> toc = ParseToc(SendReadToc(*device, kTrackTable));
        // The driver knows the tracks of a drive that takes no commands of ours, but nothing of CD-TEXT.
        if (!toc)
            return ParseToc(device->ReadTocFromDriver());

        // CD-TEXT is optional: if the drive does not answer, the table is still returned and
        // cdText stays untouched.
        if (cdText)
            if (const std::optional<Bytes> packs = SendReadToc(*device, kCdText))
                ParseCdText(*packs, *cdText);
        return toc;
    });
}

unsigned CCdRom::DigitSum(unsigned number)
{
    unsigned sum = 0;
    for (; number > 0; number /= 10)
        sum += number % 10;
    return sum;
}

std::uint32_t CCdRom::ComputeDiscId(const CCdToc& toc)
{
    // The top byte is the digit sum of the start seconds modulo 255, then come two bytes of
    // playing time and one of track count. One track at 0:02:00 with the lead-out at 3:02:00 gives
    // sum 2, 180 seconds (0xB4) and count 1, so 0x0200B401. Without tracks, entry 0 is the
    // lead-out itself, so the time is 0 too.
    return CatchAll(EError::ComputeDiscId, 0, [&]() -> std::uint32_t {
        std::uint32_t sum = 0;
        for (int track = 0; track < toc.GetTrackCount(); ++track)
            sum += DigitSum(toc.GetStart(track).InSeconds());
        const std::uint32_t seconds = toc.GetLeadOut().InSeconds() - toc.GetStart(0).InSeconds();
        return (sum % 255) << 24 | seconds << 8 | toc.GetTrackCount();
    });
}

std::string CCdRom::BuildCddbQuery(const CCdToc& toc)
{
    return CatchAll(EError::BuildCddbQuery, {}, [&] {
        std::string query =
            "cddb+query+" + FormatDiscId(ComputeDiscId(toc)) + '+' + std::to_string(toc.GetTrackCount());
        // Track starts go out in frames but the lead-out in seconds. That same disc ends its query
        // with +1+150+182, as 2 seconds are 150 frames.
        for (int track = 0; track < toc.GetTrackCount(); ++track)
            query += '+' + std::to_string(toc.GetStart(track).InFrames());
        return query + '+' + std::to_string(toc.GetLeadOut().InSeconds());
    });
}
