#pragma once

#include "platform/Bytes.h"

#include <vector>

/// Valid inputs for the fuzzer to start from.
std::vector<Bytes> MakeSeeds();

/// Feeds one input to the reader under test.
void FuzzOne(ByteView input);
