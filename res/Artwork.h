#pragma once

#include "platform/Bytes.h"

/// The PNG file of a picture named in ResourceIds.h; empty for an unknown id.
/// The program in res/artwork draws the pictures and writes this function during the build.
ByteView GetArtwork(int id);
