// The png command writes as every save does: whole or not at all, under the name's bytes as
// given, with the reason when it cannot.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "FileSizeLimit.h"
#include "Files.h"
#include "Program.h"

namespace fs = std::filesystem;

namespace {

class PngFile : public ProgramTest {
protected:
    ScratchFolder scratch{"vorlix-png"};
    const fs::path& folder = scratch.Path();
};

TEST_F(PngFile, AFullDiskKeepsTheOldPictureAndSaysWhy) {
    const fs::path path = folder / "area.png";
    Run({"png " + path.string()});
    const Bytes old = ReadBytes(path);
    ASSERT_GT(old.size(), 1000u);

    Run({"type 1001 250"});  // a different picture
    std::string error;
    {
        FileSizeLimit full(100);
        error = host.Execute(dlg, "png " + path.string());
    }
    EXPECT_EQ(error, "{\"error\":\"Cannot save \\\"" + path.string() + "\\\": File too large.\"}");
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);  // no copy left beside it
}

TEST_F(PngFile, NamesAreTheBytesGiven) {
    // Not UTF-8: a round trip through text would write another name.
    const std::string name = "p\xff\xfe.png";
    Run({"png " + (folder / name).string(), "svg " + (folder / "s\xff.svg").string()});
    EXPECT_GT(fs::file_size(folder / name), 1000u);
    EXPECT_GT(fs::file_size(folder / "s\xff.svg"), 100u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

}  // namespace
