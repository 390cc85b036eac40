// quillmark-gen's entry on Linux. A file size limit (ulimit -f) makes an over-long write
// fail with EFBIG, which standard output's checks report, instead of ending the program.
#include <csignal>

#include "cli/QuillmarkGen.h"

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);
    return QuillmarkGen().Run(argc, argv);
}
