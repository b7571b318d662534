/*
 * Fills a property record and passes its fields through an archive.
 */
#include "app/Property.h"

#include "app/Archive.h"

CProperty::CProperty(std::string key, std::string name, std::string value, int flag, std::string extraText,
                     std::string choices, int number)
    : m_strKey(std::move(key)), m_strName(std::move(name)), m_strValue(std::move(value)), m_nFlag(flag),
      m_strExtraText(std::move(extraText)), m_strChoices(std::move(choices)), m_nNumber(number)
{
}

void CProperty::Serialize(CArchive& ar)
{
    // This order belongs to the stored record and differs from that of the constructor; changing
    // it changes the format.
    ar.Exchange(m_strName, m_strChoices, m_strExtraText, m_strValue, m_nNumber, m_strKey, m_nFlag);
}
