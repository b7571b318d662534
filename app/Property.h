#pragma once

#include "app/Serializable.h"

#include <string>

/// A record of a document's first header array. A current file holds one empty record; files of versions 1 to 6
/// describe each property of each object with one.
class CProperty : public CSerializable
{
public:
    static constexpr std::string_view kClassName = "CProperty";

    CProperty() = default;
    CProperty(std::string key, std::string name, std::string value, int flag, std::string extraText,
              std::string choices, int number);

    std::string_view GetStoredClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;

    std::string m_strKey;
    std::string m_strName;
    std::string m_strValue;
    int m_nFlag = 0;
    std::string m_strExtraText;
    std::string m_strChoices; ///< each choice is ended by "|"
    int m_nNumber = 0;
};
