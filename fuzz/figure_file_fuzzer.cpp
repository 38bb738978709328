// Feeds any bytes to the figure file decoder. Whatever it gets, it must stay within the bytes,
// either name what is wrong with a file that is too short or return exactly the records its
// count announces, and those records must encode back to the bytes they came from.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "model/FigureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DecodedFigureFile decoded = DecodeFigureFile(data, size);
    const std::uint64_t records = decoded.count > 0 ? static_cast<std::uint64_t>(decoded.count) : 0;
    const bool complete =
        size >= kFigureCountBytes && size >= kFigureCountBytes + records * kFigureBytes;

    if (decoded.error) {
        if (complete || decoded.error->empty() || !decoded.records.empty()) std::abort();
        return 0;
    }
    if (!complete || decoded.records.size() != records) std::abort();
    if (records == 0) return 0;

    std::vector<std::unique_ptr<Figure>> set;
    for (const Figure& record : decoded.records) set.push_back(std::make_unique<Figure>(record));
    const std::vector<unsigned char> encoded = EncodeFigureFile(set);
    if (encoded.size() > size || !std::equal(encoded.begin(), encoded.end(), data)) std::abort();
    return 0;
}
