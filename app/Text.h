#pragma once

#include "app/Serializable.h"

#include <string>

/// A record of a document's second header array. The schema stored with its class is the file's version. A current
/// file holds one empty record; files of versions 1 to 6 hold one for each album text.
class CText : public CSerializable
{
public:
    static constexpr std::string_view kClassName = "CText";

    CText() = default;
    CText(int number, std::string field, std::string kind, std::string text);

    std::string_view GetStoredClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;

    int m_nNumber = 0;
    std::string m_strField;
    std::string m_strKind;
    std::string m_strText;
};
