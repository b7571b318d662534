#pragma once

#include <cstdint>

/// Limits this process, for good, to the memory and processor time that a picture of so many pixels can need, and
/// takes away the means to change a file, start a program, reach the network or disturb another process. It can still
/// read files, as drawing text needs the fonts. False when any of it could not be done, for instance where the kernel
/// has no system call filters or a container refuses them: the process must then not read what it was given.
[[nodiscard]] bool EnterSandbox(std::int64_t pixelLimit);
