/*
 * Resolves names against the test data folder fixed at compile time, and reads files there through
 * ReadFileBytes.
 */
#include "support/TestData.h"

#include "support/TempDir.h"

std::string TestDataPath(const std::string& relativePath) {
    const std::string folder = QUILLMARK_TEST_DATA_DIR;
    return relativePath.empty() ? folder : folder + "/" + relativePath;
}

std::string TestData(const std::string& relativePath) {
    return ReadFileBytes(TestDataPath(relativePath));
}
