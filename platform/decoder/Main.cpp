#include "platform/ImageLimits.h"
#include "platform/decoder/Decoders.h"
#include "platform/decoder/Protocol.h"
#include "platform/decoder/Sandbox.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace
{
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

int main(int argc, char** argv)
{
    const ByteView file = argc == 2 ? MapInput() : ByteView();
    if (file.empty())
        return EXIT_FAILURE;

    const int format = std::atoi(argv[1]);
    EnterSandbox(GetPixelLimit(file.size(), format));
    DecodedPicture picture = Decode(file, format);
    // A picture that does not decode is an answer: an empty size. Any other way of ending is a fault of this program.
    if (picture.pixels.empty())
        picture.size = {};
    return WritePicture(picture) ? EXIT_SUCCESS : EXIT_FAILURE;
}
