#pragma once

#include <cstddef>

class TempDir;

// The Shape.h and Shape.cpp of a test's folder before a run that must leave them as they were:
// "old header\n" and "old implementation\n".
void WriteOldFiles(const TempDir& dir);

// Both old files as they were, and nothing else in the folder but nOthers entries: the run
// wrote nothing and left no temporary file behind.
void ExpectOldFilesOnly(const TempDir& dir, size_t nOthers = 0);
