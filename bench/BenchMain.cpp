/*
 * Runs the registered benchmarks while the test folders and the GUI session exist; the session
 * ends first.
 */
#include "tests/support/GuiSession.h"
#include "tests/support/TestFolders.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const CTestFolders folders;
    const CGuiSession session;
    benchmark::RunSpecifiedBenchmarks();
}
