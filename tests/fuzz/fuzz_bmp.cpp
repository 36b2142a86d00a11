// The game's bitmap path over any bytes: the header check in front of the
// decoder, then the decoder itself. An image it yields is whole and no larger
// than the file can describe; a refusal shows exactly one known message.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "assets/bmp_image.h"
#include "tests/fuzz/fuzz_check.h"

namespace {
int Messages = 0;

void CountMessage(const char *text, const char *caption)
{
    ++Messages;
    FUZZ_REQUIRE(std::strcmp(caption, "Error") == 0);
    FUZZ_REQUIRE(std::strcmp(text, "Unknown DIB file format.") == 0 ||
                 std::strcmp(text, "Image file conversion error.") == 0 ||
                 std::strcmp(text, "Out of memory.") == 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // No message box: the messages are counted and checked instead.
    SetBmpErrorReporter(CountMessage);
    Messages = 0;

    const auto image = ReadBmp(data, size);
    if (!image) {
        FUZZ_REQUIRE(Messages == 1);
        return 0;
    }
    FUZZ_REQUIRE(Messages == 0);
    FUZZ_REQUIRE(image->width > 0 && image->height > 0);
    const std::uint64_t pixelCount = std::uint64_t(image->width) * std::uint64_t(image->height);
    FUZZ_REQUIRE(image->pixels.size() == pixelCount * 3);
    // One bit per pixel at the least, or up to 255 pixels per byte of run-length data.
    FUZZ_REQUIRE(pixelCount <= std::uint64_t{255} * size);
    return 0;
}
