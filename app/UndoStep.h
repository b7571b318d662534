#pragma once

#include "app/RichChild.h"

#include <functional>
#include <map>

/// What one step recorded of one object, on one side of the change. Only what is present was recorded, so 0 and an
/// empty text are values like any other.
struct CUndoSnapshot
{
    std::string name;
    std::string section;

    /// The whole object with its picture; the members below, where present, overrule it.
    std::optional<CRichChild> whole;
    std::map<std::string, std::string, std::less<>> properties; ///< by undo key
    std::optional<std::string> chars;
    std::optional<std::vector<CFontSlot>> fonts;
    std::optional<std::vector<CColorSlot>> colors;
    std::optional<std::vector<std::uint16_t>> underline;

    std::optional<int> discPosition;
    std::optional<CCharRange> caret;

    void RecordWhole(const CRichChild& object) { whole.emplace().CopyFrom(object, true); }
    /// Whether the object still is as recorded.
    bool Matches(const CRichChild& object) const;
    void ApplyTo(CRichChild& object) const;
};

/// The label before or after a step, as far as the step touched it.
struct CUndoState
{
    std::vector<CUndoSnapshot> snapshots; ///< at most one for each name
    std::vector<std::string> order;       ///< the names in drawing order; empty when the order did not change

    CUndoSnapshot* Find(std::string_view name);
    CUndoSnapshot& FindOrAdd(const CRichChild& object);
};

/// One step of the undo history.
class CUndoStep
{
public:
    CUndoState m_before;
    CUndoState m_after;
};
