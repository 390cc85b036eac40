// What quillmark-gen's process costs before it does any work of its own: a C++ program that
// starts with the shared libraries quillmark-gen loads (libstdc++, simdjson, pugixml) and
// exits. bench/run.sh shows it beside the C floors, so that the share of the whole process
// that is start-up of the system's libraries can be read off.
#include <simdjson.h>

#include <pugixml.hpp>

int main(int argc, char**) {
    // Never taken: the calls only keep each library among the ones the program loads.
    if (argc > 1000) {
        pugi::xml_document document;
        return document.load_string("<a/>") && simdjson::get_active_implementation() ? 1 : 2;
    }
    return 0;
}
