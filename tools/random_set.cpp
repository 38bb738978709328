// Writes the benchmarks' ordinary set, 50 random figures (bench/RandomFigures.h), as a figure file
// to PATH, for measuring the real window while it animates them.

#include <cstdio>
#include <fstream>

#include "../bench/RandomFigures.h"
#include "model/FigureFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: random_set PATH\n", stderr);
        return 2;
    }
    FigureSet set;
    for (const Figure& figure : RandomFigures()) set.Append() = figure;
    const std::vector<unsigned char> bytes = EncodeFigureFile(set);
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return file.good() ? 0 : 1;
}
