/* The yardstick for quillmark-gen's process: the least a generator can do. Reads two
 * template files, replaces "<ClassName>" in each and writes OUT.h and OUT.cpp.
 * Usage: minimal_gen H_TEMPLATE CPP_TEMPLATE CLASS_NAME OUT */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char* read_file(const char* path, size_t* length) {
    FILE* file = fopen(path, "rb");
    if (!file) return NULL;
    char* text = malloc(65536);
    *length = text ? fread(text, 1, 65535, file) : 0;
    fclose(file);
    return text;
}

static int write_substituted(const char* template_path, const char* value, const char* out_path) {
    static const char placeholder[] = "<ClassName>";
    const size_t n = sizeof placeholder - 1;
    size_t length = 0;
    char* text = read_file(template_path, &length);
    FILE* out = fopen(out_path, "wb");
    if (!text || !out) return 1;
    for (size_t i = 0; i < length;) {
        if (i + n <= length && memcmp(text + i, placeholder, n) == 0) {
            fputs(value, out);
            i += n;
        } else {
            fputc(text[i++], out);
        }
    }
    free(text);
    return fclose(out) != 0;
}

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    char path[4096];
    snprintf(path, sizeof path, "%s.h", argv[4]);
    if (write_substituted(argv[1], argv[3], path)) return 1;
    snprintf(path, sizeof path, "%s.cpp", argv[4]);
    return write_substituted(argv[2], argv[3], path);
}
