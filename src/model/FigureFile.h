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

// The bytes at a file's start that hold the count and every record a set can keep; opening reads
// no more than these.
constexpr std::size_t kFigureFileHeadBytes = kFigureCountBytes + kMaxFigures * kFigureBytes;

// What a figure file holds, or why the bytes are not one. A figure file is exactly its count's
// records long, for a count of 0 or more; anything else (a photo, a text, a file cut short or
// grown) is refused whole. The count is kept as stored, since the "of" edit takes it as it is: a
// count of 0 comes with no records, a count above 50 with its first 50 records, the only ones a
// set keeps.
struct DecodedFigureFile {
    std::int32_t count = 0;
    std::vector<Figure> records;
    // Set when the file's length is not the one its count needs, or the count is negative, in
    // words that follow "... is not a figure file: ".
    std::optional<std::string> error;
};

// Decodes a file of fileSize bytes from its head, its first min(fileSize, kFigureFileHeadBytes)
// bytes; a shorter head means the file ended there. The count must account for fileSize exactly,
// but only the kept records are read, so a huge file or count costs nothing.
DecodedFigureFile DecodeFigureFile(const unsigned char* head, std::size_t headSize,
                                   std::uint64_t fileSize);

// The same for a whole file in memory.
inline DecodedFigureFile DecodeFigureFile(const unsigned char* bytes, std::size_t size) {
    return DecodeFigureFile(bytes, size, size);
}
