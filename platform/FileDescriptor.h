/*
 * Ties a descriptor to one owner that closes it; declaring the move constructor rules out copies,
 * so no descriptor is closed twice.
 */
#pragma once

#include <unistd.h>

#include <utility>

/// Owns an open file, device, pipe or socket.
class CFileDescriptor
{
public:
    explicit CFileDescriptor(int descriptor = -1) : m_nDescriptor(descriptor) {}
    CFileDescriptor(CFileDescriptor&& other) noexcept : m_nDescriptor(std::exchange(other.m_nDescriptor, -1)) {}
    // The swap leaves the old descriptor in the parameter, which closes it on return.
    CFileDescriptor& operator=(CFileDescriptor other) noexcept
    {
        std::swap(m_nDescriptor, other.m_nDescriptor);
        return *this;
    }
    ~CFileDescriptor()
    {
        if (IsOpen())
            close(m_nDescriptor);
    }

    bool IsOpen() const { return m_nDescriptor >= 0; }
    int Get() const { return m_nDescriptor; }

private:
    int m_nDescriptor;
};
