#include "platform/ImageLimits.h"
#include "platform/decoder/Decoders.h"
#include "platform/decoder/Protocol.h"
#include "platform/decoder/Sandbox.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
/// What the caller asked for, as its second argument.
std::int64_t g_nAskedPixelLimit = kMaxImagePixels;

off_t GetInputSize()
{
    struct stat status;
    return fstat(STDIN_FILENO, &status) == 0 ? status.st_size : 0;
}

ByteView MapInput(off_t size)
{
    const void* data = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, STDIN_FILENO, 0) : MAP_FAILED;
    return data == MAP_FAILED ? ByteView() : ByteView(static_cast<const std::uint8_t*>(data), size);
}

bool WritePicture(const DecodedPicture& picture)
{
    std::FILE* output = fdopen(kDecoderOutput, "wb");
    return output && std::fwrite(&picture.size, sizeof picture.size, 1, output) == 1 &&
           std::fwrite(picture.pixels.data(), sizeof(Pixel), picture.pixels.size(), output) == picture.pixels.size() &&
           std::fclose(output) == 0;
}
} // namespace

std::int64_t GetAllowedPixels(std::size_t fileSize, int format)
{
    return std::min(g_nAskedPixelLimit, GetPixelLimit(fileSize, format));
}

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3)
        return EXIT_FAILURE;
    const int format = std::atoi(argv[1]);
    if (argc == 3)
        g_nAskedPixelLimit = std::clamp<std::int64_t>(std::atoll(argv[2]), 0, kMaxImagePixels);
    // The size of the file sets the limits; not a byte of it is looked at before they are all in place.
    const off_t size = GetInputSize();
    if (size <= 0 || !EnterSandbox(GetAllowedPixels(size, format)))
        return EXIT_FAILURE;
    const ByteView file = MapInput(size);
    if (file.empty())
        return EXIT_FAILURE;
    DecodedPicture picture = Decode(file, format);
    // A picture that does not decode is an answer: an empty size. Any other way of ending is a fault of this program.
    if (picture.pixels.empty())
        picture.size = {};
    return WritePicture(picture) ? EXIT_SUCCESS : EXIT_FAILURE;
}
