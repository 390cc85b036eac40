/* The yardstick for quillmark-gen's whole process on one class: the least a generator can do
 * for the same two files. Reads the two templates of the default class (bench/templates: the
 * banner, the default header templates and the class text of the default options, with the
 * placeholders in place of the names), fills in the five placeholders and writes OUT.h and
 * OUT.cpp, each in one write: plainly, or with --safe through a synced temporary file renamed
 * over the target, its folder synced after, as quillmark-gen does. <Today> is the local time, or SOURCE_DATE_EPOCH's.
 * Usage: minimal_gen [--safe] H_TEMPLATE CPP_TEMPLATE CLASS_NAME BASE_CLASS_NAME OUT */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "floor_write.h"

enum { kMaxText = 65536 };

struct placeholder {
    const char* name;
    const char* value;
};

static size_t read_file(const char* path, char* text) {
    FILE* file = fopen(path, "rb");
    if (!file) return 0;
    const size_t length = fread(text, 1, kMaxText, file);
    fclose(file);
    return length;
}

/* The template's text with every placeholder replaced, into out; its length. */
static size_t substitute(const char* text, size_t length, const struct placeholder* placeholders,
                         size_t count, char* out) {
    size_t n = 0;
    for (size_t i = 0; i < length;) {
        const struct placeholder* found = NULL;
        for (size_t p = 0; text[i] == '<' && p < count && !found; ++p) {
            const size_t name_length = strlen(placeholders[p].name);
            if (i + name_length <= length && memcmp(text + i, placeholders[p].name, name_length) == 0)
                found = &placeholders[p];
        }
        if (found) {
            const size_t value_length = strlen(found->value);
            memcpy(out + n, found->value, value_length);
            n += value_length;
            i += strlen(found->name);
        } else {
            out[n++] = text[i++];
        }
    }
    return n;
}

static int write_substituted(const char* template_path, const struct placeholder* placeholders,
                             size_t count, const char* out_path, int safe) {
    static char text[kMaxText];
    static char out[4 * kMaxText];
    const size_t length = read_file(template_path, text);
    if (length == 0) return 1;
    const size_t out_length = substitute(text, length, placeholders, count, out);
    return floor_write(out_path, out, out_length, safe) != 0;
}

int main(int argc, char** argv) {
    const int safe = argc > 1 && strcmp(argv[1], "--safe") == 0;
    if (argc != 6 + safe) return 2;
    char** args = argv + 1 + safe;
    const char* out = args[4];
    const char* slash = strrchr(out, '/');

    const char* epoch = getenv("SOURCE_DATE_EPOCH");
    const time_t now = epoch ? (time_t)strtoll(epoch, NULL, 10) : time(NULL);
    char today[32];
    strftime(today, sizeof today, "%d/%m/%Y %H:%M", localtime(&now));

    const struct placeholder placeholders[] = {{"<ClassName>", args[2]},
                                               {"<ParentClassName>", args[3]},
                                               {"<FileName>", slash ? slash + 1 : out},
                                               {"<Version>", "2.0.000"},
                                               {"<Today>", today}};
    const size_t count = sizeof placeholders / sizeof placeholders[0];
    char path[4096];
    snprintf(path, sizeof path, "%s.h", out);
    if (write_substituted(args[0], placeholders, count, path, safe)) return 1;
    snprintf(path, sizeof path, "%s.cpp", out);
    return write_substituted(args[1], placeholders, count, path, safe);
}
