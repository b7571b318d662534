#include "platform/ImageLimits.h"
#include "platform/decoder/Decoders.h"
#include "platform/decoder/Protocol.h"
#include "platform/decoder/Sandbox.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
/// What the caller asked for, as its second argument.
std::int64_t g_nAskedPixelLimit = kMaxImagePixels;

ByteView MapInput()
{
    const off_t size = lseek(STDIN_FILENO, 0, SEEK_END);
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
    const ByteView file = argc == 2 || argc == 3 ? MapInput() : ByteView();
    if (file.empty())
        return EXIT_FAILURE;

    const int format = std::atoi(argv[1]);
    if (argc == 3)
        g_nAskedPixelLimit = std::clamp<std::int64_t>(std::atoll(argv[2]), 0, kMaxImagePixels);
    EnterSandbox(GetAllowedPixels(file.size(), format));
    DecodedPicture picture = Decode(file, format);
    // A picture that does not decode is an answer: an empty size. Any other way of ending is a fault of this program.
    if (picture.pixels.empty())
        picture.size = {};
    return WritePicture(picture) ? EXIT_SUCCESS : EXIT_FAILURE;
}
