/*
 * Passes the four fields through the archive in one order for both directions; when loading, the
 * stored schema first becomes the archive's version.
 */
#include "app/Text.h"

#include "app/Archive.h"

CText::CText(int number, std::string field, std::string kind, std::string text)
    : m_nNumber(number), m_strField(std::move(field)), m_strKind(std::move(kind)), m_strText(std::move(text))
{
}

void CText::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        ar.m_nVersion = ar.GetObjectSchema();
    ar.Exchange(m_nNumber, m_strField, m_strKind, m_strText);
}
