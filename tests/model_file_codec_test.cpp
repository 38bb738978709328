// The figure file's bytes: handcrafted files with their lengths asserted, decoded and re-encoded.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

#include "model/FigureFile.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Appends the word lowest byte first whatever the machine's own byte order, so 3 becomes 3, 0, 0,
// 0. The shifts work on the unsigned copy, which keeps the bit pattern of negative words.
void PutWord(Bytes& bytes, std::int32_t word) {
    const auto bits = static_cast<std::uint32_t>(word);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>(bits >> shift));
}

// Figure f (0, 1, 2, ...): every word different, and the values only a file brings: flags of -1
// and 2, extreme angles, filled reserved words and counters.
Figure OddFigure(int f) {
    Figure figure;
    // Even words are positive and odd ones negative: figure 1 starts 1000, -1001, 1002. The
    // product is unsigned and wraps for odd words; narrowing it to 32 bits brings the negative
    // number back.
    for (std::size_t i = 0; i < kFigureWords; ++i)
        FigureWord(figure, i) = static_cast<std::int32_t>(1000 * f + i) * (i % 2 ? -1 : 1);
    // The named fields are set after the loop, which would otherwise overwrite them. Adding f to
    // the smallest int and subtracting it from the largest keeps both in range.
    figure.rotation = INT32_MIN + f;
    figure.reserved11 = INT32_MAX - f;
    figure.showCircle = -1;
    figure.showHexagram = 2;
    figure.reserved31 = static_cast<std::int32_t>(0xDEADBEEF) + f;
    figure.reserved32 = -123456 - f;
    figure.visTick = 0x01020304 + f;
    return figure;
}

// Only the count, with no records behind it: a test appends as many as it wants, so the two can
// disagree.
Bytes Header(std::int32_t count) {
    Bytes bytes;
    PutWord(bytes, count);
    return bytes;
}

// Each record adds 200 bytes, written word by word without EncodeFigureFile, so the decoder is
// checked against bytes its own encoder did not make.
void PutOddRecords(Bytes& bytes, int records) {
    for (int f = 0; f < records; ++f)
        for (std::size_t i = 0; i < kFigureWords; ++i) PutWord(bytes, FigureWord(OddFigure(f), i));
}

// Without a third argument the bytes given are taken as the whole file.
DecodedFigureFile Decode(const Bytes& bytes) {
    return DecodeFigureFile(bytes.data(), bytes.size());
}

}  // namespace

// Three records of 200 bytes after the 4-byte count make 604. Decoding has to keep each word, and
// encoding the decoded set has to give back the same bytes.
TEST(FigureFileCodec, ThreeOddFiguresRoundTripToTheSame604Bytes) {
    Bytes bytes = Header(3);
    PutOddRecords(bytes, 3);
    ASSERT_EQ(bytes.size(), 604u);
    // Little-endian on disk: the count, then figure 1's rotation, then its visTick at 4 + 196.
    EXPECT_EQ((Bytes{bytes.begin(), bytes.begin() + 8}), (Bytes{3, 0, 0, 0, 0, 0, 0, 0x80}));
    // These are the last four bytes of the first record, 0x01020304 with its lowest byte first.
    EXPECT_EQ((Bytes{bytes.begin() + 200, bytes.begin() + 204}), (Bytes{4, 3, 2, 1}));

    const DecodedFigureFile decoded = Decode(bytes);
    ASSERT_FALSE(decoded.error) << *decoded.error;
    EXPECT_EQ(decoded.count, 3);
    ASSERT_EQ(decoded.records.size(), 3u);
    EXPECT_EQ(decoded.records[0].showCircle, -1);
    EXPECT_EQ(decoded.records[0].showHexagram, 2);
    EXPECT_EQ(decoded.records[2].reserved11, 0x7FFFFFFF - 2);
    EXPECT_EQ(decoded.records[1].visTick, 0x01020305);
    for (int f = 0; f < 3; ++f)
        for (std::size_t i = 0; i < kFigureWords; ++i)
            EXPECT_EQ(FigureWord(decoded.records[f], i), FigureWord(OddFigure(f), i))
                << "figure " << f << " word " << i;

    // Going through a FigureSet shows that the set does not tidy odd values either, such as flags
    // of -1 and 2.
    FigureSet set;
    set.Assign(decoded.records);
    EXPECT_EQ(EncodeFigureFile(set), bytes);
}

// The size has to match the count exactly, 4 + 60 * 200 = 12004, yet only the first 50 records
// come back while the count still reads 60.
TEST(FigureFileCodec, ReadsCountsFromZeroUpWithExactlyTheirRecords) {
    struct Case {
        const char* name;
        std::int32_t count;
        int records;
        std::size_t expectedSize;
    } cases[] = {
        {"count 0", 0, 0, 4},
        {"count above 50 with its records", 60, 60, 12004},
    };
    for (const Case& c : cases) {
        Bytes bytes = Header(c.count);
        PutOddRecords(bytes, c.records);
        ASSERT_EQ(bytes.size(), c.expectedSize) << c.name;

        const DecodedFigureFile decoded = Decode(bytes);
        EXPECT_FALSE(decoded.error) << c.name;
        EXPECT_EQ(decoded.count, c.count) << c.name;
        const int kept = std::min(c.records, 50);  // a set keeps no more
        ASSERT_EQ(decoded.records.size(), static_cast<std::size_t>(kept)) << c.name;
        if (kept > 0) {
            // The last record kept is the fiftieth, so the first ones were kept and not the last.
            EXPECT_EQ(decoded.records.back().visTick, OddFigure(kept - 1).visTick) << c.name;
        }
    }
}

// Opening reads only a file's head; the size of the whole decides whether every record is there.
TEST(FigureFileCodec, AHeadDecodesAsTheWholeFileWould) {
    // The head is the count and 50 records, 4 + 50 * 200 = 10004 bytes, though the count announces
    // ten million.
    Bytes head = Header(10'000'000);
    PutOddRecords(head, 50);
    ASSERT_EQ(head.size(), kFigureFileHeadBytes);
    ASSERT_EQ(kFigureFileHeadBytes, 10004u);

    // The third argument is the size of the whole file: 4 + 200 * 10,000,000 = 2,000,000,004
    // bytes.
    const DecodedFigureFile complete = DecodeFigureFile(head.data(), head.size(), 2'000'000'004);
    ASSERT_FALSE(complete.error) << *complete.error;
    EXPECT_EQ(complete.count, 10'000'000);
    ASSERT_EQ(complete.records.size(), 50u);
    EXPECT_EQ(complete.records[49].reserved11, INT32_MAX - 49);

    // The same head is refused when the whole is one byte short, and its 50 complete records are
    // not handed out.
    const DecodedFigureFile oneShort = DecodeFigureFile(head.data(), head.size(), 2'000'000'003);
    ASSERT_TRUE(oneShort.error);
    EXPECT_EQ(*oneShort.error,
              "it ends after 2000000003 of the 2000000004 bytes its count of 10000000 figures "
              "needs");
    EXPECT_TRUE(oneShort.records.empty());

    // A head shorter than the size promised: the file shrank while it was read, and ends there.
    const DecodedFigureFile shrunk = DecodeFigureFile(head.data(), 604, 2'000'000'004);
    ASSERT_TRUE(shrunk.error);
    EXPECT_EQ(*shrunk.error,
              "it ends after 604 of the 2000000004 bytes its count of 10000000 figures needs");
}

// The order of the checks shows in the messages: first whether there are 4 bytes for a count, then
// whether the count is negative, and only then whether the size fits. So -7 with 13 bytes of junk
// is reported for its count and not for its length.
TEST(FigureFileCodec, NamesWhatIsWrongWithAFileThatIsNotOne) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::size_t expectedSize;
        const char* message;
    } cases[] = {
        {"empty", {}, 0, "it is empty"},
        {"3 bytes", {3, 0, 0}, 3, "it holds 3 bytes, too few for its 4-byte count"},
        {"1 byte", {1}, 1, "it holds 1 byte, too few for its 4-byte count"},
        {"truncated record",
         [] {
             Bytes b = Header(3);
             PutOddRecords(b, 1);
             return b;
         }(),
         204, "it ends after 204 of the 604 bytes its count of 3 figures needs"},
        {"one byte short",
         [] {
             Bytes b = Header(1);
             PutOddRecords(b, 1);
             b.pop_back();
             return b;
         }(),
         203, "it ends after 203 of the 204 bytes its count of 1 figure needs"},
        {"JPEG header",
         {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F'},
         10,
         "its count of figures reads -520103681, below 0"},
        {"negative count, junk after it",
         [] {
             Bytes b = Header(-7);
             b.insert(b.end(), 13, 0xAB);
             return b;
         }(),
         17, "its count of figures reads -7, below 0"},
        {"most negative count", Header(INT32_MIN), 4,
         "its count of figures reads -2147483648, below 0"},
        {"count 0, one byte after it",
         [] {
             Bytes b = Header(0);
             b.push_back(0);
             return b;
         }(),
         5, "it holds 5 bytes, 1 more than the 4 its count of 0 figures needs"},
        {"one byte long",
         [] {
             Bytes b = Header(3);
             PutOddRecords(b, 3);
             b.push_back(0);
             return b;
         }(),
         605, "it holds 605 bytes, 1 more than the 604 its count of 3 figures needs"},
        {"huge count",
         [] {
             // This count needs 4 + 200 * 2147483647 = 429496729404 bytes, more than 32 bits can
             // hold, so the size must be worked out in a wider type.
             Bytes b = Header(INT32_MAX);
             PutOddRecords(b, 2);
             return b;
         }(),
         404, "it ends after 404 of the 429496729404 bytes its count of 2147483647 figures needs"},
    };
    for (const Case& c : cases) {
        // Checks the handmade bytes first, so that a slip in the table is not taken for one in the
        // decoder.
        ASSERT_EQ(c.bytes.size(), c.expectedSize) << c.name;
        const DecodedFigureFile decoded = Decode(c.bytes);
        ASSERT_TRUE(decoded.error) << c.name;
        EXPECT_EQ(*decoded.error, c.message) << c.name;
        EXPECT_TRUE(decoded.records.empty()) << c.name;
    }
}

// Random bytes of any length are all but never a figure file; these 200 none.
TEST(FigureFileCodec, RefusesRandomBytes) {
    // The fixed seed gives the same 200 files on each run, so a failure can be repeated.
    std::mt19937 random(20);
    for (int n = 0; n < 200; ++n) {
        // Lengths run from 4 to 2003 bytes, so a count is there to read and no file is refused
        // merely for lacking one.
        Bytes bytes(4 + random() % 2000);
        for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(random());
        EXPECT_TRUE(Decode(bytes).error) << "file " << n << " of " << bytes.size() << " bytes";
    }
}
