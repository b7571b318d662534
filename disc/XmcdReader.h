#pragma once

#include "disc/CddbRecord.h"

#include <optional>
#include <string_view>

/// Builds a disc record from the lines of its xmcd text.
class CXmcdReader
{
public:
    /// Nothing when the record lacks one of the required entries.
    static std::optional<CCddbRecord> Read(std::string_view text);

private:
    void ReadComment(std::string_view text);
    void ReadSubmitter(std::string_view text);
    void ReadEntry(std::string_view keyword, std::string_view value);
    bool IsValid() const;
    CCddbRecord Finish();

    // A long text continues on further lines with the same keyword, so the texts stay raw until the end.
    CCddbRecord m_record;
    std::string m_strDiscTitle;
    std::string m_strPlayOrder;

    bool m_bInOffsets = false;
    bool m_bHasHeader = false;
    bool m_bHasLength = false;
    bool m_bHasDiscId = false;
    bool m_bHasTitle = false;
};
