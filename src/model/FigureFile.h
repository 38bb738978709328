#pragma once
// The figure file's encoding, free of any file access: a signed 32-bit count, then that many
// 200-byte records, every word little-endian whatever the machine. No header, version or checksum.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Figure.h"
#include "model/FigureSet.h"

constexpr std::size_t kFigureCountBytes = 4;

// The count of the set, then each figure's fifty words in set order.
std::vector<unsigned char> EncodeFigureFile(const FigureSet& figures);

// What a figure file holds, or why the bytes are not one. The count is kept as stored, since the
// "of" edit takes it as it is: a count of 0 or below comes with no records, a count above 50 with
// all of its records. Bytes after the last announced record are ignored.
struct DecodedFigureFile {
    std::int32_t count = 0;
    std::vector<Figure> records;
    // Set when the bytes end before the count or before the records it announces, in words that
    // follow "... is not a figure file: ".
    std::optional<std::string> error;
};

// Records are filled only from bytes that are there, and nothing is allocated before the bytes
// are known to hold every record, so a huge count costs nothing.
DecodedFigureFile DecodeFigureFile(const unsigned char* bytes, std::size_t size);
