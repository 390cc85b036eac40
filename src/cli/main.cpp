// quillmark-gen's entry on Linux. A file size limit (ulimit -f) makes an over-long write
// fail with EFBIG, which standard output's checks report, instead of ending the program.
#include <malloc.h>

#include <csignal>

#include "cli/QuillmarkGen.h"

namespace {

// Blocks of a megabyte and more (a description's text, the texts composed from it) are mapped
// each on its own and given back when freed. By default glibc raises that threshold to the size
// of the largest block freed so far, a description's text, and the composed texts then grow
// inside its heap, every smaller block they outgrew kept resident to the end of the run.
constexpr int kOwnMappingBytes = 1 << 20;

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    return QuillmarkGen().Run(argc, argv);
}
