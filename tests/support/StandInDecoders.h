#pragma once

#include "platform/Folders.h"
#include "platform/ImageCodecs.h"
#include "platform/decoder/Protocol.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

/// Decoder programs that do what a shell script says, in place of the program's own, with a time limit short enough
/// for a test unless told otherwise. The script gets the decoder's arguments, standard input and output, and may hand
/// them on to the real decoder, whose folder is in $PROGRAMS.
class CStandInDecoders
{
public:
    static constexpr std::chrono::seconds kTimeLimit{2};

    CStandInDecoders(const std::filesystem::path& folder, std::string_view script,
                     std::chrono::milliseconds timeLimit = kTimeLimit)
    {
        std::filesystem::create_directories(folder);
        for (const char* program : {kDecoderProgram, kMetafileDecoderProgram})
        {
            const std::filesystem::path path = folder / program;
            std::ofstream(path) << "#!/bin/sh\nPROGRAMS='" << GetExecutableFolder().native() << "'\n" << script << '\n';
            std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        }
        m_previousFolder = SetDecoderFolder(folder);
        m_previousLimit = SetDecoderTimeLimit(timeLimit);
    }
    ~CStandInDecoders()
    {
        SetDecoderFolder(m_previousFolder);
        SetDecoderTimeLimit(m_previousLimit);
    }
    CStandInDecoders(const CStandInDecoders&) = delete;
    CStandInDecoders& operator=(const CStandInDecoders&) = delete;

    /// The real decoders, where the kernel refuses them their system call filters.
    static constexpr char kFiltersRefused[] =
        "exec \"$PROGRAMS/seccomp-refused\" \"$PROGRAMS/$(basename \"$0\")\" \"$@\"";

    /// Each decoder leaves a file in `marks` and waits until `count` have done so; then the real one decodes.
    static std::string StartTogether(const std::filesystem::path& marks, int count)
    {
        const std::string folder = "'" + marks.native() + "'";
        return ": > " + folder + "/$$; while [ \"$(ls " + folder + " | wc -l)\" -lt " + std::to_string(count) +
               " ]; do sleep 0.01; done; exec \"$PROGRAMS/$(basename \"$0\")\" \"$@\"";
    }

private:
    std::filesystem::path m_previousFolder;
    std::chrono::milliseconds m_previousLimit{};
};
