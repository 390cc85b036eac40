#pragma once

// The command-line generator: quillmark-gen [OPTIONS] [DESCRIPTION]... For each class
// description (or for the names given as options alone) it sets those names, takes the
// default templates or those of a template document, and runs the generation with terminal
// message boxes; the previews and the printed description are options of that run.
class QuillmarkGen {
public:
    // Exit statuses.
    static constexpr int kSucceeded = 0;          // the run returned TRUE
    static constexpr int kRunFailed = 1;          // the run returned FALSE
    static constexpr int kUsageError = 2;         // bad options, description or template document
    static constexpr int kProjectNotChanged = 3;  // files written, but a project refused them

    // The exit status: with several descriptions, the highest of their runs. Closes standard
    // output; a text it could not take ("write error") gives kRunFailed.
    int Run(int argc, char** argv);
};
