#pragma once

#include "app/LabelModel.h"

/// The label model without a window: it notes what the view would be asked to do.
class CTestModel : public CLabelModel
{
public:
    std::vector<std::string> m_arrMessages;
    bool m_bModified = false;
    CCharRange m_caret;

private:
    void ShowErrorMessage(const std::string& text) override { m_arrMessages.push_back(text); }
    void OnLabelModified() override { m_bModified = true; }
    void OnDiscShapeChanged() override {}
    CCharRange GetEditorSelection() const override { return m_caret; }
};
