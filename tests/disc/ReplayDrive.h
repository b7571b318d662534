/*
 * Plays a scripted CD drive to code written against CCdDevice. Requests enter through Control,
 * which hands SCSI commands to PassThrough and answers the two table of contents requests from the
 * same toc bytes. PassThrough logs each command it accepts before it copies out the scripted
 * answer, so a test can check afterwards what was asked. Script and log share one DriveScript,
 * which the drive only refers to and which must outlive it.
 */
#pragma once

#include "platform/CdDevice.h"

#include <linux/cdrom.h>
#include <scsi/sg.h>

#include <algorithm>
#include <functional>

/// What a drive answers, and what it was asked. An empty answer stands for an error.
struct DriveScript
{
    Bytes inquiry;
    Bytes toc;
    Bytes cdText;
    // SG_IO then fails before anything is logged, while the other two requests still work from
    // toc.
    bool refusesPassThrough = false;
    /// As a drive does that plays nothing.
    bool refusesPause = false;
    /// Called on the scanning thread before each command is answered; it may take its time, as a slow drive does.
    std::function<void()> beforeAnswer;

    // Entry i here and entry i of timeOuts, in milliseconds, belong to the same command.
    std::vector<Bytes> commands;
    std::vector<unsigned> timeOuts;
};

/// Stands in for the kernel behind an open drive.
class CReplayDrive : public CCdDevice
{
public:
    explicit CReplayDrive(DriveScript& script) : m_script(script) {}

private:
    bool Control(unsigned long request, void* argument) override
    {
        switch (request)
        {
        case SG_IO:
            return !m_script.refusesPassThrough && PassThrough(*static_cast<sg_io_hdr_t*>(argument));
        case CDROMREADTOCHDR:
            return ReadHeader(*static_cast<cdrom_tochdr*>(argument));
        case CDROMREADTOCENTRY:
            return ReadEntry(*static_cast<cdrom_tocentry*>(argument));
        default:
            return false;
        }
    }

    bool PassThrough(sg_io_hdr_t& request)
    {
        if (request.interface_id != 'S' || request.dxfer_direction != SG_DXFER_FROM_DEV)
            return false;
        if (m_script.beforeAnswer)
            m_script.beforeAnswer();
        const Bytes& command = m_script.commands.emplace_back(request.cmdp, request.cmdp + request.cmd_len);
        m_script.timeOuts.push_back(request.timeout);
        if (command[0] == GPCMD_PAUSE_RESUME)
        {
            request.resid = request.dxfer_len;
            request.info = m_script.refusesPause ? SG_INFO_CHECK : SG_INFO_OK;
            return true;
        }

        // Whatever is neither pause nor inquiry is taken as a read of the table of contents, where
        // byte 2 holds the format and 0 means the plain table.
        const Bytes& answer = command[0] == GPCMD_INQUIRY ? m_script.inquiry
                              : command[2] == 0           ? m_script.toc
                                                          : m_script.cdText;
        // With a buffer of 36 bytes, an answer of 20 leaves a resid of 16; a longer answer is cut
        // to the buffer.
        const std::size_t size = std::min<std::size_t>(answer.size(), request.dxfer_len);
        std::copy_n(answer.begin(), size, static_cast<std::uint8_t*>(request.dxferp));
        request.resid = request.dxfer_len - size;
        request.info = answer.empty() ? SG_INFO_CHECK : SG_INFO_OK;
        return true;
    }

    bool ReadHeader(cdrom_tochdr& header) const
    {
        if (m_script.toc.size() < 4)
            return false;
        header = {m_script.toc[2], m_script.toc[3]};
        return true;
    }

    bool ReadEntry(cdrom_tocentry& entry) const
    {
        // Entries of eight bytes follow a header of four, so 20 bytes hold entries at 4 and 12. An
        // incomplete last entry is skipped.
        for (std::size_t offset = 4; offset + 8 <= m_script.toc.size(); offset += 8)
        {
            const std::uint8_t* stored = &m_script.toc[offset];
            if (stored[2] != entry.cdte_track)
                continue;
            entry.cdte_adr = stored[1] >> 4;
            entry.cdte_ctrl = stored[1] & 0x0F;
            entry.cdte_addr.msf = {stored[5], stored[6], stored[7]};
            // The stored address is in minutes, seconds and frames, so a request for block
            // addresses fails.
            return entry.cdte_format == CDROM_MSF;
        }
        return false;
    }

    DriveScript& m_script;
};
