/* How the C floors write a file: in one write, either plainly (open, write, close) or safely
 * as quillmark-gen replaces one (a temporary file in the target's folder, written, fsync'd and
 * renamed over the target, the folder then fsync'd so that the new name lasts). Returns 0, or
 * -1 with errno set. */
#pragma once

#include <stddef.h>

int floor_write(const char* path, const char* bytes, size_t length, int safe);
