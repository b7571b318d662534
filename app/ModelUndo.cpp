/*
 * Records changes to the label as undo steps and plays them back in either direction. A step is
 * opened, collects changes while the label is edited, and is closed; it then joins the history
 * only if the label really differs. Each step has a before and an after side, made of snapshots
 * found by object name and, where objects came, went or moved, the drawing order. m_nUndoIndex is
 * the last step in effect, so undo applies the before side of that step and redo the after side of
 * the next one. Recording is off during playback, or restoring would itself be recorded.
 */
#include "app/LabelModel.h"

#include "platform/CatchAll.h"
#include "platform/ScopedValue.h"
#include "platform/Strings.h"

namespace
{
constexpr std::string_view kBeforePrefix = "prev";
constexpr std::string_view kAfterPrefix = "next";
constexpr int kInsideBackground = 2;

/// A step keeps the first value it is given from before the change and the last one from after it.
template <typename T>
void Keep(std::optional<T>& slot, const T& value, bool before)
{
    if (!before || !slot)
        slot = value;
}

template <typename Array>
void Keep(std::optional<CKeptArray<Array>>& slot, const Array& value, bool before)
{
    if (!before || !slot)
        slot.emplace(value);
}

/// Where both sides hold an array whole, and the object still has the array that the step ended with, the two sides
/// keep only where they differ.
template <typename Array>
void KeepDifference(std::optional<CKeptArray<Array>>& before, std::optional<CKeptArray<Array>>& after, const Array& now)
{
    if (before && after && before->GetWhole() && after->GetWhole() && *after->GetWhole() == now)
        CKeptArray<Array>::KeepDifference(*before, *after);
}

/// Replaces all that a snapshot holds of the object itself.
void ReplaceWithWhole(CUndoSnapshot& snapshot, const CRichChild& object)
{
    // The parts go because the whole copy covers them. The caret and the disc position are not
    // part of the object and stay in the snapshot.
    snapshot.properties.clear();
    snapshot.chars.reset();
    snapshot.fonts.reset();
    snapshot.colors.reset();
    snapshot.underline.reset();
    snapshot.RecordWhole(object);
}

void RecordContents(CUndoSnapshot& snapshot, std::string_view key, const CRichChild& object, bool before)
{
    if (key == UndoKey::PrevText || key == UndoKey::NextText)
        Keep(snapshot.chars, object.m_strChars, before);
    else if (key == UndoKey::PrevFont || key == UndoKey::NextFont)
        Keep(snapshot.fonts, object.m_arrFonts, before);
    else if (key == UndoKey::PrevColor || key == UndoKey::NextColor)
        Keep(snapshot.colors, object.m_arrColors, before);
    else if (key == UndoKey::PrevUnderline || key == UndoKey::NextUnderline)
        Keep(snapshot.underline, object.m_arrUnderline, before);
    else if (key == UndoKey::PrevRich && !snapshot.whole)
        snapshot.RecordWhole(object);
    else if (key == UndoKey::NextRich)
        ReplaceWithWhole(snapshot, object);
}
} // namespace

void CLabelModel::BeginUndoStep()
{
    CatchAll(EError::BeginUndoStep, [&] {
        // Steps do not nest: a second call joins the step already open, and the first EndUndoStep
        // closes it for both.
        if (!m_bUndoRecording || m_pOpenUndoStep)
            return;
        m_pOpenUndoStep = std::make_unique<CUndoStep>();
        RecordCursor(UndoKey::PrevCursor);
    });
}

void CLabelModel::RecordUndoChange(std::string_view key, const CRichChild* object, std::string_view before,
                                   std::string_view after)
{
    CatchAll(EError::RecordUndoChange, [&] {
        if (!m_bUndoRecording || !m_pOpenUndoStep)
            return;
        CUndoStep& step = *m_pOpenUndoStep;
        // Without an object, the change is put down to the current one.
        if (!object)
            object = GetCurrentObject();
        const bool isBefore = key.starts_with(kBeforePrefix);

        // The order belongs to no object: it is recorded also while a deletion has left nothing selected.
        if (key == UndoKey::PrevOrder || key == UndoKey::NextOrder)
            RecordOrder(isBefore);
        if (!object)
            return;

        // A key with one of the two prefixes says which side it belongs to, and the value is read
        // from the object itself. So the "prev" call has to come before the change and the "next"
        // call after it. Other keys carry both values as text and fill both sides at once.
        if (isBefore || key.starts_with(kAfterPrefix))
        {
            CUndoSnapshot& snapshot = (isBefore ? step.m_before : step.m_after).FindOrAdd(*object);
            if (key == UndoKey::PrevCursor || key == UndoKey::NextCursor)
                snapshot.caret = GetEditorSelection();
            else
                RecordContents(snapshot, key, *object, isBefore);
        }
        else if (key == UndoKey::DiscPosition)
        {
            Keep(step.m_before.FindOrAdd(*object).discPosition, ParseInt(before), true);
            Keep(step.m_after.FindOrAdd(*object).discPosition, ParseInt(after), false);
        }
        else if (object->GetRecordedProperty(key))
        {
            // try_emplace leaves an existing entry alone and insert_or_assign overwrites it, which
            // gives properties the same first-before, last-after rule as Keep.
            step.m_before.FindOrAdd(*object).properties.try_emplace(std::string(key), before);
            step.m_after.FindOrAdd(*object).properties.insert_or_assign(std::string(key), after);
        }
    });
}

void CLabelModel::EndUndoStep()
{
    CatchAll(EError::EndUndoStep, [&] {
        if (!m_bUndoRecording || !m_pOpenUndoStep)
            return;
        // Has to run while the step is still open, since RecordUndoChange ignores everything once
        // it has been moved out.
        RecordCursor(UndoKey::NextCursor);
        std::unique_ptr<CUndoStep> step = std::move(m_pOpenUndoStep);
        // A step without effect is dropped here, before the label is marked as modified and before
        // the steps that could be redone are cut off.
        if (!HasChangedLabel(*step))
            return;

        KeepDifferences(*step);
        OnLabelModified();
        // A new change ends the chance to redo: with five steps and the index at 2, steps 3 and 4
        // go and the new one becomes step 3. If the history is still full after that, its oldest
        // step makes room.
        TruncateUndo(m_nUndoIndex + 1, true);
        if (m_arrUndo.size() >= kMaxUndoSteps)
            TruncateUndo(0, false);
        m_arrUndo.push_back(std::move(step));
        m_nUndoIndex = std::ssize(m_arrUndo) - 1;
    });
}

void CLabelModel::TruncateUndo(int start, bool all)
{
    CatchAll(EError::TruncateUndo, [&] {
        // A start past the end is normal: EndUndoStep passes one whenever there is nothing to
        // redo.
        if (start < 0 || start >= std::ssize(m_arrUndo))
            return;
        const auto first = m_arrUndo.begin() + start;
        m_arrUndo.erase(first, all ? m_arrUndo.end() : first + 1);
        // The index moves only if the step it names was erased or shifted. From index 4, cutting
        // everything from 2 leaves 1, and erasing just step 0 leaves 3. An index of -1 means that
        // no step is in effect.
        if (start <= m_nUndoIndex)
            m_nUndoIndex = (all ? start : m_nUndoIndex) - 1;
    });
}

std::optional<CLabelModel::UndoOutcome> CLabelModel::RestoreUndoStep(bool redo)
{
    if (!(redo ? CanRedo() : CanUndo()))
        return std::nullopt;
    const CScopedValue noRecording(m_bUndoRecording, false);
    // With the index at 4, undo applies step 4 and leaves 3; redo then moves to 4 first and
    // applies step 4 again.
    CUndoStep& step = *m_arrUndo.at(redo ? ++m_nUndoIndex : m_nUndoIndex--);
    CUndoState& target = redo ? step.m_after : step.m_before;
    OnLabelModified();

    UndoOutcome outcome;
    outcome.orderRebuilt = !target.order.empty();
    // The order comes before the snapshots, because ApplySnapshot looks objects up by name and a
    // deleted one must be back in the label by then.
    if (outcome.orderRebuilt)
        RebuildOrder(target, redo ? step.m_before : step.m_after);
    for (const CUndoSnapshot& snapshot : target.snapshots)
        ApplySnapshot(snapshot, outcome);
    ChooseUndoSelection(outcome);
    return outcome;
}

std::vector<std::string> CLabelModel::GetObjectNames() const
{
    std::vector<std::string> names;
    for (const auto& object : m_arrObjects)
        names.push_back(object->m_strName);
    return names;
}

void CLabelModel::RecordCursor(std::string_view key)
{
    // The caret is recorded only for an object that has text.
    if (const CRichChild* current = GetCurrentObject(); current && current->HasText())
        RecordUndoChange(key, current);
}

void CLabelModel::RecordOrder(bool before)
{
    std::vector<std::string>& orderBefore = m_pOpenUndoStep->m_before.order;
    std::vector<std::string>& orderAfter = m_pOpenUndoStep->m_after.order;
    if (!before)
        orderAfter = GetObjectNames();
    else if (orderBefore.empty())
        orderBefore = GetObjectNames();

    // An empty order means that none was recorded. If the objects end up in the order they started
    // in, both sides are cleared, and playback does not rebuild the list for nothing.
    if (orderBefore == orderAfter)
    {
        orderBefore.clear();
        orderAfter.clear();
    }
}

bool CLabelModel::HasChangedLabel(const CUndoStep& step) const
{
    if (!step.m_before.order.empty() && step.m_before.order != GetObjectNames())
        return true;
    const auto differs = [this](const CUndoSnapshot& before) {
        // An object that has gone counts as a change. A disc position that was not recorded falls
        // back to the present one and so counts as unchanged.
        const CRichChild* object = FindObject(before.name);
        return !object || !before.Matches(*object) ||
               before.discPosition.value_or(m_printOptions.discPosition) != m_printOptions.discPosition;
    };
    // A whole copy on the after side is taken as a change without comparing it.
    return std::ranges::any_of(step.m_before.snapshots, differs) ||
           std::ranges::any_of(step.m_after.snapshots, [](const auto& after) { return after.whole != nullptr; });
}

void CLabelModel::KeepDifferences(CUndoStep& step) const
{
    for (CUndoSnapshot& before : step.m_before.snapshots)
    {
        CUndoSnapshot* after = step.m_after.Find(before.name);
        const CRichChild* object = FindObject(before.name);
        // Reducing needs both sides and an object to compare with. Snapshots with a whole copy are
        // left as they are.
        if (!after || !object || before.whole || after->whole)
            continue;
        KeepDifference(before.chars, after->chars, object->m_strChars);
        KeepDifference(before.fonts, after->fonts, object->m_arrFonts);
        KeepDifference(before.colors, after->colors, object->m_arrColors);
        KeepDifference(before.underline, after->underline, object->m_arrUnderline);
    }
}

void CLabelModel::ClearUndoHistory()
{
    // The open step goes too, so that a later EndUndoStep finds nothing to add to the cleared
    // history.
    m_pOpenUndoStep.reset();
    TruncateUndo(0, true);
}

void CLabelModel::RebuildOrder(CUndoState& target, CUndoState& opposite)
{
    m_arrSelection.clear();
    // The objects are taken out and put back one by one in the target order. Undoing the deletion
    // of B from A, B, C finds A and C here and makes B anew from its whole copy.
    CObjectArray::Objects unplaced = m_arrObjects.RemoveAll();
    for (const std::string& name : target.order)
    {
        // Objects already placed leave null pointers behind in this list, hence the test before
        // the name is read.
        const auto found =
            std::ranges::find_if(unplaced, [&](const auto& object) { return object && object->m_strName == name; });
        if (found != unplaced.end())
            m_arrObjects.Add(std::move(*found));
        else if (const CUndoSnapshot* snapshot = target.Find(name); snapshot && snapshot->whole)
            m_arrObjects.Add(std::make_unique<CRichChild>(*snapshot->whole));
    }

    // What leaves the label is kept for the way back.
    for (const auto& object : unplaced)
        if (object)
            ReplaceWithWhole(opposite.FindOrAdd(*object), *object);
}

void CLabelModel::ApplySnapshot(const CUndoSnapshot& snapshot, UndoOutcome& outcome)
{
    CRichChild* object = FindObject(snapshot.name);
    if (!object)
        return;

    // Read before ApplyTo overwrites it; afterwards there would be nothing to compare with.
    const int oldMargin = object->TextMargin();
    snapshot.ApplyTo(*object);
    if (object->TextMargin() != oldMargin)
        outcome.marginChanged = SetDiscTextMargin(*object, object->TextMargin());
    // Restored text of a linked object is passed on to its bound field, so that the two do not
    // drift apart.
    if ((snapshot.chars || snapshot.whole) && object->HasText() && object->LinkText())
        SetBoundFieldText(object->m_strName, object->GetPlainText());
    if (snapshot.discPosition)
    {
        m_printOptions.discPosition = *snapshot.discPosition;
        // The disc position is a print option and not part of an object, so undoing it has to
        // update the stored setting as well.
        SavePrintOptions();
        outcome.discsMoved = true;
    }
    if (snapshot.caret)
        outcome.caret = *snapshot.caret;
    // The first snapshot whose object exists decides what is selected afterwards.
    if (outcome.name.empty())
    {
        outcome.name = object->m_strName;
        outcome.section = object->m_strSection;
    }
}

void CLabelModel::ChooseUndoSelection(UndoOutcome& outcome) const
{
    if (outcome.section.empty())
        outcome.section = m_strCurrentSide;

    const CRichChild* object = FindObject(outcome.name);
    // Tested before the general case, since an inside background also has a non-zero Background().
    // A background image is not selected itself; the surface it lies on is.
    if (object && object->IsImage() && object->Background() == kInsideBackground)
        outcome.name = ObjectName::FrontInside;
    else if (!object || (object->IsImage() && object->Background()))
        outcome.name = outcome.section;

    // Without a second disc its side cannot be shown, so the selection goes to disc 1.
    if (outcome.section == Side::Disc2 && !IsDoubleDisc())
        outcome.name = outcome.section = Side::Disc1;
}
