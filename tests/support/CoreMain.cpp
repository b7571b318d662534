/*
 * Runs the tests inside temporary folders, with unexpected error reports counted as failures.
 */
#include "tests/support/ErrorCapture.h"
#include "tests/support/TestFolders.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    FailTestsOnErrorReports();
    const CTestFolders folders;
    return RUN_ALL_TESTS();
}
