/*
 * Plants two files with known contents in a test's folder and later compares them byte for byte.
 */
#include "support/OldFiles.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

void WriteOldFiles(const TempDir& dir) {
    WriteFileBytes(dir.File("Shape.h"), "old header\n");
    WriteFileBytes(dir.File("Shape.cpp"), "old implementation\n");
}

void ExpectOldFilesOnly(const TempDir& dir, size_t nOthers) {
    EXPECT_EQ(ReadFileBytes(dir.File("Shape.h")), "old header\n");
    EXPECT_EQ(ReadFileBytes(dir.File("Shape.cpp")), "old implementation\n");
    // With nOthers = 1 the folder must hold three entries.
    EXPECT_EQ(EntriesIn(dir.path()), 2 + nOthers) << "a temporary file was left behind";
}
