#pragma once

#include "app/LabelDim.h"
#include "platform/Bytes.h"

#include <cstdint>
#include <memory>

/// The contents of "labels.ini": the paper templates, then the two chosen indices as plain text.
struct CTemplateFile
{
    using Templates = std::vector<std::unique_ptr<CLabelDim>>;

    /// Thousands of papers take less than a mebibyte; a larger file is refused before it is read.
    static constexpr std::uint64_t kMaxFileSize = std::uint64_t(16) << 20;

    /// Throws CArchiveException and keeps the templates read up to then. The indices are as stored, unchecked.
    void Read(ByteView bytes);
    static Bytes Write(const Templates& templates, int discIndex, int caseIndex);

    Templates templates;
    int discIndex = 0;
    int caseIndex = 0;
};
