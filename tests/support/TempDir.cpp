/*
 * Gives each test its own folder, cleans it up afterwards, and reads and writes whole files in
 * binary mode so that line ends stay as they are. The file helpers throw when a file cannot be
 * opened.
 */
#include "support/TempDir.h"

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

// A name nobody else has: create_directory fails for one that exists.
TempDir::TempDir() {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int i = 0; i < 100; ++i) {
        const fs::path path =
            fs::temp_directory_path() / ("quillmark-test-" + std::to_string(random() % 1000000000));
        // False means the name is taken, and another is drawn; other errors throw.
        if (fs::create_directory(path)) {
            m_path = path;
            return;
        }
    }
    throw std::runtime_error("no new temporary folder");
}

TempDir::~TempDir() {
    // The error-code overloads keep file system errors from throwing out of the destructor, which
    // would end the program.
    std::error_code ec;
    // Tests take write permission away from folders; give it back so that removal works.
    for (auto it = fs::recursive_directory_iterator(m_path, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // The iterator enters a folder only on the next increment, so a subfolder gets its
        // permissions back just in time to be listed.
        if (it->is_directory(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    // An empty file sets failbit on bytes, but str() still returns the empty string.
    bytes << in.rdbuf();
    return bytes.str();
}

size_t EntriesIn(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
}
