#pragma once

#include "platform/Bytes.h"
#include "platform/FileDescriptor.h"

#include <chrono>
#include <filesystem>
#include <optional>

/// An open CD drive. Any call may wait for the disc to spin up, so none belongs on the user-interface thread.
class CCdDevice
{
public:
    /// Opens read-only, without closing the tray or asking for a disc. If that fails, so does every request.
    explicit CCdDevice(const std::filesystem::path& node);
    virtual ~CCdDevice() = default;

    /// Sends a SCSI command block that reads at most `answerSize` bytes, and returns those that arrived. Nothing when
    /// the drive reports an error or the system refuses to pass the command through.
    std::optional<Bytes> Execute(ByteView command, std::size_t answerSize, std::chrono::milliseconds timeOut);

    /// The table of contents as the system's CD-ROM driver has it, laid out as the answer to READ TOC in MSF.
    std::optional<Bytes> ReadTocFromDriver();

protected:
    CCdDevice() = default;

    /// The one way to the drive: an `ioctl` request; true on success.
    virtual bool Control(unsigned long request, void* argument);

private:
    bool AppendTocEntry(int track, Bytes& toc);

    CFileDescriptor m_file;
};
