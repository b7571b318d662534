/*
 * Loads and stores the templates and the two chosen indices, in the same order both ways: the
 * objects, then one string.
 */
#include "app/TemplateFile.h"

#include "app/Archive.h"
#include "platform/Strings.h"

void CTemplateFile::Read(ByteView bytes)
{
    CArchive ar(bytes);
    ar.ReadObjects(templates);
    const CPoint indices = ParsePair(ar.ReadString().value_or(""));
    discIndex = indices.x;
    caseIndex = indices.y;
}

Bytes CTemplateFile::Write(const Templates& templates, int discIndex, int caseIndex)
{
    CArchive ar;
    ar.WriteObjects(templates);
    // Disc index 2 and case index 5 give "2,5", which Read splits into x = 2 and y = 5.
    ar.WriteString(std::to_string(discIndex) + ',' + std::to_string(caseIndex));
    return ar.TakeBytes();
}
