// Reads the tag text of one MP3 file, named by the argument, and writes it to the descriptor kTagReaderOutput. It
// runs confined, because the tag library is not safe on malformed files.

#include "disc/Mp3TagReader.h"
#include "disc/TagReaderProcess.h"
#include "platform/decoder/Sandbox.h"

#include <unistd.h>

#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2)
        return EXIT_FAILURE;
    // The limits of a small picture: far more than any tag needs. Unconfined, the file is not opened at all.
    if (!EnterSandbox(0))
        return EXIT_FAILURE;
    std::string text;
    try
    {
        text = CMp3TagReader().ReadTagText(argv[1]);
    }
    catch (const std::exception&)
    {
        // A tag that asks for more memory than the limit allows has no text to give.
        return EXIT_SUCCESS;
    }
    for (std::string_view rest = text; !rest.empty();)
    {
        const ssize_t written = write(kTagReaderOutput, rest.data(), rest.size());
        if (written <= 0)
            return EXIT_FAILURE;
        rest.remove_prefix(written);
    }
    return EXIT_SUCCESS;
}
