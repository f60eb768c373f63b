// Writes the program's window icons as .ico files into the given icons
// directory, resources/icons of the source tree.

#include "icoencoder.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

// Exit status 2 means wrong arguments, 1 a failure. The first failing design ends the run, and
// icons written before it stay on disk.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: makeicons <icons directory>\n";
        return 2;
    }
    const std::filesystem::path iconsDir = argv[1];
    try {
        std::filesystem::create_directories(iconsDir);
        for (const IconDesign &design : iconDesigns) {
            const auto bytes = encodeIcon(design);
            const std::filesystem::path path = iconsDir / design.fileName;
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // By default an ofstream doesn't throw: a failed open or write only sets its state.
            // Flushing first pushes out buffered bytes, so this one test catches all three
            // failures.
            if (!file.flush()) {
                std::cerr << "makeicons: cannot write " << path << '\n';
                return 1;
            }
        }
    } catch (const std::exception &error) {
        std::cerr << "makeicons: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
