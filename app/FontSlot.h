#pragma once

#include "platform/LogFont.h"

#include <memory>

/// A font record or nothing, used like a std::optional. Most characters have none, so an empty slot is kept small.
class CFontSlot
{
public:
    CFontSlot() = default;
    CFontSlot(const LOGFONT& font) : m_pFont(std::make_unique<LOGFONT>(font)) {}
    CFontSlot(const CFontSlot& other) : m_pFont(other ? std::make_unique<LOGFONT>(*other) : nullptr) {}
    CFontSlot(CFontSlot&&) noexcept = default;
    CFontSlot& operator=(CFontSlot other) noexcept
    {
        m_pFont = std::move(other.m_pFont);
        return *this;
    }

    explicit operator bool() const { return m_pFont != nullptr; }
    LOGFONT& operator*() { return *m_pFont; }
    const LOGFONT& operator*() const { return *m_pFont; }
    LOGFONT* operator->() { return m_pFont.get(); }
    const LOGFONT* operator->() const { return m_pFont.get(); }

    friend bool operator==(const CFontSlot& a, const CFontSlot& b) { return a && b ? *a == *b : !a && !b; }

private:
    std::unique_ptr<LOGFONT> m_pFont;
};
