#include "cli/QuillmarkGen.h"

int main(int argc, char** argv) { return QuillmarkGen().Run(argc, argv); }
