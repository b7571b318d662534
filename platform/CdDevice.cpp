/*
 * Talks to a CD drive through Linux ioctls. Execute sends a raw SCSI command, while
 * ReadTocFromDriver builds a table of contents in the drive's byte layout from the kernel driver's
 * answers.
 */
#include "platform/CdDevice.h"

#include <fcntl.h>
#include <linux/cdrom.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>

// O_NONBLOCK lets the drive be opened with no disc in it.
CCdDevice::CCdDevice(const std::filesystem::path& node) : m_file(open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
{
}

std::optional<Bytes> CCdDevice::Execute(ByteView command, std::size_t answerSize, std::chrono::milliseconds timeOut)
{
    Bytes block(command.begin(), command.end());
    Bytes answer(answerSize);

    sg_io_hdr_t request{};
    request.interface_id = 'S';
    request.cmdp = block.data();
    request.cmd_len = block.size();
    request.dxfer_direction = SG_DXFER_FROM_DEV;
    request.dxferp = answer.data();
    request.dxfer_len = answer.size();
    request.timeout = timeOut.count();
    // A successful ioctl only means that the request was carried out; the info bits tell whether
    // the command itself ended without error.
    if (!Control(SG_IO, &request) || (request.info & SG_INFO_OK_MASK) != SG_INFO_OK)
        return std::nullopt;

    // The residual counts the bytes that were not transferred: 804 asked with 700 left over keeps
    // 104.
    answer.resize(answerSize - std::clamp<long>(request.resid, 0, answerSize));
    return answer;
}

std::optional<Bytes> CCdDevice::ReadTocFromDriver()
{
    cdrom_tochdr header{};
    if (!Control(CDROMREADTOCHDR, &header))
        return std::nullopt;

    Bytes toc = {0, 0, header.cdth_trk0, header.cdth_trk1};
    for (int track = header.cdth_trk0; track <= header.cdth_trk1; ++track)
        if (!AppendTocEntry(track, toc))
            return std::nullopt;
    if (!AppendTocEntry(CDROM_LEADOUT, toc))
        return std::nullopt;

    // The length does not count its own two bytes.
    const std::size_t length = toc.size() - 2;
    // High byte first. Ten tracks and the lead-out make 4 + 11 x 8 = 92 bytes, so the length is
    // 90.
    toc[0] = length >> 8;
    toc[1] = length & 0xFF;
    return toc;
}

bool CCdDevice::Control(unsigned long request, void* argument)
{
    // A call interrupted by a signal is repeated.
    return TEMP_FAILURE_RETRY(ioctl(m_file.Get(), request, argument)) == 0;
}

bool CCdDevice::AppendTocEntry(int track, Bytes& toc)
{
    cdrom_tocentry entry{};
    entry.cdte_track = track;
    entry.cdte_format = CDROM_MSF;
    if (!Control(CDROMREADTOCENTRY, &entry))
        return false;

    // The address type goes into the upper four bits: 1 with control 4 gives 0x14.
    const std::uint8_t flags = entry.cdte_adr << 4 | entry.cdte_ctrl;
    const cdrom_msf0& start = entry.cdte_addr.msf;
    const Bytes bytes = {0, flags, entry.cdte_track, 0, 0, start.minute, start.second, start.frame};
    toc.insert(toc.end(), bytes.begin(), bytes.end());
    return true;
}
