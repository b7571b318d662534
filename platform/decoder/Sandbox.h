#pragma once

#include <cstdint>

/// Limits this process, for good, to the memory and processor time that a picture of so many pixels can need.
/// Where the kernel has system call filters it also loses the means to change a file, start a program, reach the
/// network or disturb another process. It can still read files, as drawing text needs the fonts.
void EnterSandbox(std::int64_t pixelLimit);
