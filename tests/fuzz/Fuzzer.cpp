#include "tests/fuzz/Fuzzer.h"

#include "platform/CatchAll.h"
#include "platform/Files.h"

#include <cstdlib>
#include <iostream>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Readers refuse bad input by their own checks; reaching a catch-all is a finding.
    SetErrorHandler([](const std::string& text) {
        std::cerr << text << '\n';
        std::abort();
    });

    // A last argument that names no file is the corpus folder; a file is a finding being replayed.
    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (corpus.native().starts_with('-') || std::filesystem::is_regular_file(corpus))
        return 0;
    std::filesystem::create_directories(corpus);
    int number = 0;
    for (const Bytes& seed : MakeSeeds())
        WriteFileAtomically(corpus / ("seed-" + std::to_string(++number)), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzOne({data, size});
    return 0;
}
