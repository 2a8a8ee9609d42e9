// Writes the index of a folder of fonts, from which the app takes them all at once as it starts.
//
//   drawpulse_index_fonts FONTS INDEX

#include <iostream>

#include "platform/qt/font_index.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: drawpulse_index_fonts FONTS INDEX\n";
        return 2;
    }
    const bool written = drawpulse::writeFontIndex(argv[1], argv[2]);
    FcFini();
    if (!written) {
        std::cerr << "drawpulse_index_fonts: cannot write the index of " << argv[1] << " into "
                  << argv[2] << '\n';
        return 1;
    }
    return 0;
}
