#pragma once

// The command-line generator: quillmark-gen [OPTIONS] [DESCRIPTION]. Reads the class
// description, sets the names given as options, takes the default templates or those of a
// template document, and runs the generation with terminal message boxes.
class QuillmarkGen {
public:
    // Exit statuses.
    static constexpr int kSucceeded = 0;   // the run returned TRUE
    static constexpr int kRunFailed = 1;   // the run returned FALSE
    static constexpr int kUsageError = 2;  // bad options, description or template document

    int Run(int argc, char** argv);
};
