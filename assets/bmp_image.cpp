#include "assets/bmp_image.h"

#include <cstdio>
#include <string>

#include "assets/bmp_decoder.h"
#include "assets/bmp_header.h"
#include "assets/file_bytes.h"
#include "common/data_files.h"
#include "display/window_system.h"

namespace {
constexpr const char *Caption = "Error";

void ShowMessageBox(const char *text, const char *caption)
{
    ws::MessageBoxOk(text, caption, ws::MessageIcon::Error);
}

BmpErrorReporter Reporter = ShowMessageBox;

std::optional<BmpImage> Refuse(const char *text)
{
    Reporter(text, Caption);
    return std::nullopt;
}

std::string OpenFailureText(const char *path)
{
    const char *format = "Failed to open DIB file %s.\n";
    const int length = std::snprintf(nullptr, 0, format, path);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, path);
    text.pop_back();
    return text;
}
}  // namespace

void SetBmpErrorReporter(BmpErrorReporter reporter)
{
    Reporter = reporter != nullptr ? reporter : ShowMessageBox;
}

std::optional<BmpImage> LoadBmpImage(const char *path)
{
    if (path == nullptr)
        return std::nullopt;
    // A missing file is an expected case (the art may be incomplete): no message.
    const std::string found = LocateDataFile(path);
    std::FILE *probe = std::fopen(found.c_str(), "r");
    if (probe == nullptr)
        return std::nullopt;
    std::fclose(probe);

    // The message names the file as the game does, wherever it was found.
    const auto bytes = ReadFileBytes(found.c_str());
    if (!bytes)
        return Refuse(OpenFailureText(path).c_str());
    return ReadBmp(bytes->data(), bytes->size());
}

std::optional<BmpImage> ReadBmp(const std::uint8_t *bytes, std::size_t size)
{
    const DibLayout layout = InspectDib(bytes, size);
    if (layout.check == DibCheck::UnknownFormat)
        return Refuse("Unknown DIB file format.");
    if (layout.check == DibCheck::Damaged)
        return Refuse("Image file conversion error.");
    std::vector<std::uint8_t> framed;
    if (!layout.hasFileHeader) {
        framed = WithFileHeader(bytes, size);
        bytes = framed.data();
        size = framed.size();
    }

    BmpImage image;
    switch (DecodeBmp(bytes, size, image)) {
    case BmpDecodeResult::Decoded:
        return image;
    case BmpDecodeResult::OutOfMemory:
        return Refuse("Out of memory.");
    case BmpDecodeResult::ConversionError:
        break;
    }
    return Refuse("Image file conversion error.");
}
