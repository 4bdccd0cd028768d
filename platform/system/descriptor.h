// The owner of an open file descriptor.
#pragma once

#include <unistd.h>

// Closes its number on destruction, unless it is negative, as open returns on failure. Copying is
// barred because both owners would close it.
class Descriptor {
public:
    explicit Descriptor(int number) : m_number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (IsOpen())
            close(m_number);
    }

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }

private:
    int m_number;
};
