// main() of the core test binaries: the program's string table, as quillmark-gen hands it to
// the framework, then every test.
#include <gtest/gtest.h>

#include "framework/core/StringTable.h"
#include "resources/StringResources.h"

int main(int argc, char** argv) {
    StringTable::Install(StringResources());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
