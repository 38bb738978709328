/*
 * Turns a figure set into the bytes of a figure file, and checks and reads such bytes back.
 * Encoding writes the count and then the records through AppendWord. Decoding reads the count from
 * the head, works out the length it implies and copies records out only when the file is exactly
 * that long. Both directions walk a record through FigureWord in index order, so a word's index
 * fixes its place in the file. Refusals come back as text in the result's error, with no records.
 */
#include "model/FigureFile.h"

#include <algorithm>

namespace {

// Shifts put the lowest byte first whatever the machine's byte order: 0x01020304 goes out as 04 03
// 02 01.
void AppendWord(std::vector<unsigned char>& bytes, std::int32_t word) {
    const auto bits = static_cast<std::uint32_t>(word);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>(bits >> shift));
}

// Needs four readable bytes. Starts from the highest, so each shift makes room for the next lower
// one: 2C 01 00 00 reads as 300.
std::int32_t ReadWord(const unsigned char* bytes) {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = bits << 8 | bytes[i];
    return static_cast<std::int32_t>(bits);
}

std::string Plural(std::uint64_t n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

}  // namespace

std::vector<unsigned char> EncodeFigureFile(const FigureSet& figures) {
    std::vector<unsigned char> bytes;
    bytes.reserve(kFigureCountBytes + figures.Count() * kFigureBytes);
    AppendWord(bytes, static_cast<std::int32_t>(figures.Count()));
    for (const Figure& figure : figures)
        for (std::size_t i = 0; i < kFigureWords; ++i) AppendWord(bytes, FigureWord(figure, i));
    return bytes;
}

DecodedFigureFile DecodeFigureFile(const unsigned char* head, std::size_t headSize,
                                   std::uint64_t fileSize) {
    DecodedFigureFile file;
    // A head shorter than promised becomes the file's length, so the checks below refuse a count
    // whose records would lie past it.
    if (headSize < std::min<std::uint64_t>(fileSize, kFigureFileHeadBytes)) fileSize = headSize;
    if (fileSize == 0) {
        file.error = "it is empty";
        return file;
    }
    if (fileSize < kFigureCountBytes) {
        file.error = "it holds " + Plural(fileSize, "byte") + ", too few for its 4-byte count";
        return file;
    }
    file.count = ReadWord(head);
    if (file.count < 0) {
        file.error = "its count of figures reads " + std::to_string(file.count) + ", below 0";
        return file;
    }

    // The sum is done in 64 bits because it outgrows 32: the largest count, 2147483647, needs
    // 429496729404 bytes.
    const auto count = static_cast<std::uint64_t>(file.count);
    const std::uint64_t needed = kFigureCountBytes + count * kFigureBytes;
    if (fileSize < needed) {
        file.error = "it ends after " + std::to_string(fileSize) + " of the " +
                     std::to_string(needed) + " bytes its count of " + Plural(count, "figure") +
                     " needs";
        return file;
    }
    if (fileSize > needed) {
        file.error = "it holds " + Plural(fileSize, "byte") + ", " +
                     std::to_string(fileSize - needed) + " more than the " +
                     std::to_string(needed) + " its count of " + Plural(count, "figure") + " needs";
        return file;
    }
    // The kept records lie within the head, since the file holds all of them.
    file.records.resize(std::min<std::uint64_t>(count, kMaxFigures));
    const unsigned char* word = head + kFigureCountBytes;
    for (Figure& record : file.records)
        for (std::size_t i = 0; i < kFigureWords; ++i, word += 4)
            FigureWord(record, i) = ReadWord(word);
    return file;
}
