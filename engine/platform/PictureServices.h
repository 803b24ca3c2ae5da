#pragma once
// The phone's picture services as a desktop does them:
//
//   Gallery   saves a picture into an album: a folder under the gallery root
//             (setting "gallery.root", default $XDG_PICTURES_DIR or ~/Pictures).
//   ImagePick asks the player for a picture; the answer (a path, or none) comes
//             on the main loop. A provider set by tests answers; otherwise the
//             setting "imagePicker.path" does, else there is nothing to pick.
//   ShareSheet hands a file with a subject, a text and a title to the sharing
//             service; every share is recorded, and the desktop opens the
//             file's folder when "share.openFolder" is true.
//   Permissions answers whether a permission is granted (setting
//             "permissions.<name>": "granted" or "denied"; granted by default,
//             settable by tests) and answers requests on the main loop.
//
// Pictures from outside are decoded with a size cap, never trusting the header.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image/CodecResult.h"
#include "engine/image/Image.h"

namespace engine {

class Gallery {
public:
    static std::filesystem::path Root();
    // False (logged) when the album or file name is not one plain name, or the write fails.
    static bool Save(std::string_view album, std::string_view fileName, std::string_view bytes);
};

class ImagePick {
public:
    using Answer = std::function<void(std::optional<std::filesystem::path>)>;
    using Provider = std::function<std::optional<std::filesystem::path>(std::string_view title,
                                                                        std::string_view mimeType)>;

    static void Pick(std::string_view title, std::string_view mimeType, Answer answer);
    static void SetProviderForTests(Provider provider);

    // The most bytes a picked file may have; the chooser can hand us anything.
    static constexpr size_t kMaxFileBytes = 64u * 1024 * 1024;

    // Decodes the picture at `path` (PNG or JPG), scaled down to at most
    // `maxSize` on its longer side; refused when a side exceeds `maxSourceSide`,
    // and, before anything is decoded, when it is not a regular file of at
    // most `maxFileBytes` (a pipe or a device would never end).
    static CodecResult<Image> Load(const std::filesystem::path& path, int maxSize,
                                   int maxSourceSide = 8192, size_t maxFileBytes = kMaxFileBytes);
};

class ShareSheet {
public:
    struct Share {
        std::string subject, text, title;
        std::filesystem::path file;
    };
    static void Open(std::string subject, std::string text, std::filesystem::path file,
                     std::string title);
    static const std::vector<Share>& Shares();
    static void ClearShares();
};

class Permissions {
public:
    static constexpr const char* kStorageWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* kGalleryRead = "android.permission.READ_EXTERNAL_STORAGE";

    static bool IsGranted(std::string_view name);
    // The answer ("granted" or "denied") comes on the main loop.
    static void Request(std::string_view name, std::function<void(bool granted)> answer);
    // Tests: how a permission answers from now on.
    static void SetForTests(std::string_view name, bool granted);
    static void ResetForTests();
};

}  // namespace engine
