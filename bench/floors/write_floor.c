/* The yardstick for quillmark-gen's large runs: reading its inputs and writing files of the
 * sizes it writes, nothing between. Reads each --read FILE whole into memory, then writes each
 * TARGET with BYTES bytes (the inputs' bytes, repeated), each in one write: plainly, or with
 * --safe through a synced temporary file renamed over the target, its folder synced after.
 * Usage: write_floor [--safe] [--read FILE]... [TARGET BYTES]... */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "floor_write.h"

struct buffer {
    char* bytes;
    size_t length;
};

static int append_file(const char* path, struct buffer* input) {
    FILE* file = fopen(path, "rb");
    if (!file || fseek(file, 0, SEEK_END) != 0) return -1;
    const long size = ftell(file);
    rewind(file);
    input->bytes = realloc(input->bytes, input->length + (size_t)size + 1);
    if (!input->bytes) return -1;
    const size_t got = fread(input->bytes + input->length, 1, (size_t)size, file);
    fclose(file);
    input->length += got;
    return got == (size_t)size ? 0 : -1;
}

/* BYTES bytes of the inputs, repeated; of 'x' without any. */
static char* content(const struct buffer* input, size_t length) {
    char* bytes = malloc(length + 1);
    if (!bytes) return NULL;
    for (size_t n = 0; n < length;) {
        const size_t chunk = input->length == 0 ? 1 : input->length;
        const size_t take = length - n < chunk ? length - n : chunk;
        if (input->length == 0) {
            bytes[n] = 'x';
        } else {
            memcpy(bytes + n, input->bytes, take);
        }
        n += take;
    }
    return bytes;
}

int main(int argc, char** argv) {
    int i = 1;
    const int safe = i < argc && strcmp(argv[i], "--safe") == 0;
    i += safe;
    struct buffer input = {NULL, 0};
    for (; i + 1 < argc && strcmp(argv[i], "--read") == 0; i += 2) {
        if (append_file(argv[i + 1], &input) != 0) return 1;
    }
    if ((argc - i) % 2 != 0) return 2;
    for (; i < argc; i += 2) {
        const size_t length = strtoull(argv[i + 1], NULL, 10);
        char* bytes = content(&input, length);
        if (!bytes || floor_write(argv[i], bytes, length, safe) != 0) return 1;
        free(bytes);
    }
    free(input.bytes);
    return 0;
}
