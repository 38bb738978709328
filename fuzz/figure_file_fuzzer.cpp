// Feeds any bytes to the figure file decoder. Whatever it gets, it must stay within the bytes,
// either name what is wrong with a file whose length is not the one a count of 0 or more needs or
// return the records its count announces, up to the 50 a set keeps, and those records must
// encode back to the bytes they came from. Decoding only the head that opening reads must give
// the same.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/FigureFile.h"

namespace {

bool Same(const DecodedFigureFile& a, const DecodedFigureFile& b) {
    return a.count == b.count && a.error == b.error && a.records.size() == b.records.size() &&
           (a.records.empty() ||
            std::memcmp(a.records.data(), b.records.data(), a.records.size() * kFigureBytes) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DecodedFigureFile decoded = DecodeFigureFile(data, size);
    const std::uint64_t records = decoded.count > 0 ? static_cast<std::uint64_t>(decoded.count) : 0;
    const bool complete = size >= kFigureCountBytes && decoded.count >= 0 &&
                          size == kFigureCountBytes + records * kFigureBytes;
    if (!Same(decoded, DecodeFigureFile(data, std::min(size, kFigureFileHeadBytes), size)))
        std::abort();

    if (decoded.error) {
        if (complete || decoded.error->empty() || !decoded.records.empty()) std::abort();
        return 0;
    }
    if (!complete || decoded.records.size() != std::min<std::uint64_t>(records, kMaxFigures))
        std::abort();
    if (records == 0) return 0;

    FigureSet set;
    set.Assign(decoded.records);
    const std::vector<unsigned char> encoded = EncodeFigureFile(set);
    // The count stays as stored; the records follow it.
    if (encoded.size() > size ||
        !std::equal(encoded.begin() + kFigureCountBytes, encoded.end(), data + kFigureCountBytes))
        std::abort();
    return 0;
}
