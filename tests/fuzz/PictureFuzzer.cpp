#include "app/Archive.h"
#include "app/ImageBlock.h"
#include "app/RichChild.h"
#include "platform/Canvas.h"
#include "platform/Dib.h"
#include "platform/Folders.h"
#include "platform/Image.h"
#include "platform/ImageCodecs.h"
#include "platform/decoder/Protocol.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/PictureFixtures.h"

#include <cairo.h>

#include <csignal>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

// An input is one byte that picks the format, and then the file.

namespace
{
#ifdef FUZZ_DECODER_PROCESS
constexpr int kFormats[] = {kImageBmp, kImageIco, kImagePcx, kImageWmf, kImageGif, kImageTiff};

// The decoders' crashes happen in another process, where the fuzzer cannot see them: they are findings here. A decoder
// that is not there would leave every input undecoded and the fuzzer finding nothing. One that runs out of processor
// time has been ended by its own limit, which is how a picture too slow to draw is refused.
const bool kWatchingDecoder = [] {
    for (const char* program : {kDecoderProgram, kMetafileDecoderProgram})
        if (access((GetExecutableFolder() / program).c_str(), X_OK) != 0)
            std::abort();
    SetDecoderExitObserver([](int status) {
        const bool outOfTime = WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU;
        if (!outOfTime && (!WIFEXITED(status) || WEXITSTATUS(status) != 0))
            std::abort();
    });
    return true;
}();
#else
constexpr int kFormats[] = {kImageJpeg, kImagePng};
#endif

// Larger pictures would take the time and show nothing new.
constexpr int kMaxUsedPixels = 100'000;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void Use(CRichChild& object)
{
    CxImage& picture = *object.m_pPicture;
    const auto canvas = CCanvas::Create({40, 30});
    picture.Draw2(*canvas, CRect{-5, -5, 100'000, 20});
    picture.DrawCached(*canvas, canvas->GetBounds());
    Require(cairo_status(canvas->GetContext()) == CAIRO_STATUS_SUCCESS);
    Require(picture.GetDIB().size() == picture.GetSize());

    picture.SetTransColor(kWhite);
    picture.AlphaStrip();
    CArchive archive;
    Require(SerializeImageBlock(archive, object));
}
} // namespace

std::vector<Bytes> MakeSeeds()
{
    std::vector<Bytes> seeds;
    for (std::uint8_t choice = 0; choice < std::size(kFormats); ++choice)
    {
        const auto add = [&](Bytes file) {
            file.insert(file.begin(), choice);
            seeds.push_back(std::move(file));
        };
        add(MakePictureFile(kFormats[choice], {17, 10}));
        if (kFormats[choice] == kImageWmf)
        {
            add(MakeEmfFile({17, 10}, "Text"));
            // Far beyond the usual length of an input, so that the fuzzer also tries files that take the decoder all
            // of its time.
            add(MakeSlowMetafile());
        }
    }
    return seeds;
}

void FuzzOne(ByteView input)
{
    if (input.empty())
        return;
    DibToBmpFile(input);

    CRichChild object;
    object.m_pPicture = std::make_shared<CxImage>(input.subspan(1), kFormats[input[0] % std::size(kFormats)]);
    if (object.m_pPicture->IsValid() &&
        object.m_pPicture->GetWidth() * object.m_pPicture->GetHeight() <= kMaxUsedPixels)
        Use(object);
}
