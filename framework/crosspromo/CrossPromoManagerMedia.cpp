// The media cache: which pictures are missing, fetching them in batches, and
// writing them under "crosspromo" only.

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/net/UrlEncoding.h"
#include "engine/platform/UrlLauncher.h"
#include "framework/crosspromo/CrossPromoManager.h"

namespace QuorlinCrossPromo {

namespace fs = std::filesystem;
using engine::Files;
using engine::Log;

namespace {

// Clears the running flag however the download routine ends (also when it
// is stopped with its component).
class DownloadingFlag {
public:
    // Holds a reference, so the flag must outlive this object. Copying is barred because the first
    // copy destroyed would clear the flag while the download still runs.
    explicit DownloadingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~DownloadingFlag() { flag_ = false; }
    DownloadingFlag(const DownloadingFlag&) = delete;
    DownloadingFlag& operator=(const DownloadingFlag&) = delete;

private:
    bool& flag_;
};

// Whether `target`, with every link and ".." resolved, lies strictly inside `folder`.
bool LiesInside(const fs::path& folder, const fs::path& target) {
    // A path that can't be resolved counts as outside. weakly_canonical accepts a target that
    // doesn't exist yet, so a file can be checked before it is written: "7/../../x" under the
    // folder resolves to a place beside it and is refused.
    std::error_code ec;
    fs::path base = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (ec) return false;
    return resolved != base && engine::DataFolder::IsWithin(base, resolved);
}

// The enabled flag plays no part: a disabled picture that the configuration names stays in the
// cache, just as ActivateConfig still fetches it.
bool ListsFile(const std::vector<const CrossPromoPromotedApplication*>& owners,
               const std::string& fileName) {
    return std::any_of(owners.begin(), owners.end(), [&](const CrossPromoPromotedApplication* app) {
        return std::any_of(app->media.begin(), app->media.end(),
                           [&](const CrossPromoMedia& m) { return m.filename == fileName; });
    });
}

}  // namespace

// A name becomes one step of a path, so both kinds of slash are refused on every platform: "a.png"
// passes, "../a.png" and "a\b" don't. Bytes from 0x80 up pass, so UTF-8 names can be used.
bool CrossPromoManager::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

fs::path CrossPromoManager::CacheFolder() {
    return engine::DataFolder::Root() / std::string(ContentDirectory);
}

// Doesn't check the names itself. An absolute part would replace the cache folder in the join and
// ".." would climb out of it, so test both with IsPlainName first, as ChooseMediaBySize does.
fs::path CrossPromoManager::MediaFilePath(const std::string& appId, const std::string& fileName) {
    return CacheFolder() / appId / fileName;
}

// Deletes the folders named after no promoted app, and in the others the files that the
// configuration doesn't list. Without an active configuration the app list is empty, so each
// folder found is deleted. Files lying directly in the cache folder are not looked at.
void CrossPromoManager::CleanupCrossPromoStorage() {
    fs::path folder = CacheFolder();
    if (!Files::IsFolder(folder)) return;
    static const std::vector<CrossPromoPromotedApplication> kNone;
    const auto& apps = _appConfig ? _appConfig->crossSale : kNone;
    for (const fs::path& sub : Files::List(folder, engine::ListKind::Folders)) {
        // An id may be listed more than once; a file stays if any of those entries names it.
        std::vector<const CrossPromoPromotedApplication*> owners;
        for (const auto& app : apps)
            if (app.id == sub.filename().string()) owners.push_back(&app);
        std::error_code ec;
        // A link was not made here: it goes, and nothing it points at is touched.
        if (owners.empty() || fs::is_symlink(sub, ec)) {
            Files::DeleteRecursive(sub);
            continue;
        }
        for (const fs::path& file : Files::List(sub, engine::ListKind::Files))
            if (!ListsFile(owners, file.filename().string())) Files::DeleteRecursive(file);
    }
}

// Also creates the cache folder and the app's folder, so the later write has a place to go. None
// means there is nothing to fetch, either because the file is there or because a name isn't plain.
// The result uses "/" on every platform, as it becomes part of an address.
std::optional<std::string> CrossPromoManager::CheckIfMediaFileDownloaded(
    const std::string& appId, const std::string& fileName) {
    if (!IsPlainName(appId) || !IsPlainName(fileName)) return std::nullopt;
    fs::path folder = CacheFolder();
    if (!Files::IsFolder(folder)) Files::CreateDirectories(folder);
    Log::Info("[CrossPromo] using save path: " + folder.string());
    fs::path appFolder = folder / appId;
    if (!Files::IsFolder(appFolder)) Files::CreateDirectories(appFolder);
    fs::path file = appFolder / fileName;
    bool exists = Files::Exists(file);
    Log::Info("[CrossPromo] local path: " + file.string() +
              ", exists: " + (exists ? "True" : "False"));
    if (exists) return std::nullopt;
    Log::Info("[CrossPromo] need to download: " + fileName + " for " + appId);
    return appId + "/" + fileName;
}

// Replaces the waiting addresses instead of adding to them; requests already sent are not
// affected.
void CrossPromoManager::Download(std::vector<std::string> urls) {
    _urlsToDownload.assign(urls.begin(), urls.end());
    // A running download takes the new queue on its next batch.
    if (!_urlsToDownload.empty() && !downloading_) StartCoroutine(DownloadFiles());
}

// Seven addresses go out as batches of 3, 3 and 1. The queue is looked at again after each wait,
// as Download may have replaced it meanwhile.
engine::Routine CrossPromoManager::DownloadFiles() {
    DownloadingFlag running(downloading_);
    // One batch at a time: a slow download holds back the next ones.
    while (!_urlsToDownload.empty()) {
        // Lives in the routine's frame, so its shared pointers keep the requests alive during the
        // wait.
        Batch batch;
        while (!_urlsToDownload.empty() && batch.size() < MaxConcurrentDownloads) {
            batch.push_back(engine::WebRequest::Get(_urlsToDownload.front()));
            _urlsToDownload.pop_front();
            batch.back()->SendWebRequest();
        }
        // By reference: GCC 12 destroys a lambda's by-value captures twice
        // when the lambda is a temporary inside co_await.
        co_await engine::WaitUntil([&batch] { return AllRequestsDone(batch); });
        HandleAllRequestsWhenFinished(batch);
    }
}

bool CrossPromoManager::AllRequestsDone(const Batch& batch) {
    return std::all_of(batch.begin(), batch.end(), [](const auto& r) { return r->IsDone(); });
}

// A failed request is logged and not sent again here. Its file stays missing, so the next
// activation that lists it queues it anew.
void CrossPromoManager::HandleAllRequestsWhenFinished(const Batch& batch) {
    for (const auto& request : batch)
        if (!RequestHasError(*request)) WriteToDisk(*request);
}

bool CrossPromoManager::RequestHasError(const engine::WebRequest& request) {
    if (request.error().empty()) return false;
    Log::Warning(request.url() + " | " + request.error());
    return true;
}

// Works out the place on disk from the request's address by taking off the base of _cdnUrl. The
// result is checked after decoding, because an escaped ".." shows itself only then.
void CrossPromoManager::WriteToDisk(const engine::WebRequest& request) {
    std::string_view bytes = request.bytes();
    if (bytes.empty()) return;
    const std::string& address = request.url();
    auto relative = GetRelativePath(_cdnUrl, address);
    fs::path folder = CacheFolder();
    fs::path target = relative ? folder / *relative : fs::path();
    // A missing relative path is tested first, so the empty target made for it doesn't reach
    // LiesInside.
    if (!relative || !LiesInside(folder, target)) {
        Log::Error("[CrossPromo] image url " + engine::UrlLauncher::ForLog(address) +
                   " would not be saved inside " + folder.string() + ", not saved");
        return;
    }
    if (!Files::WriteAll(target, bytes)) return;  // logged by Files
    Log::Info("[CrossPromo] image url " + address + " saved to " + target.string());
}

// With base "h/a/b" the prefix is "h/a/", so where "/" is the separator "h/a/7/x%20y.png" gives
// "7/x y.png" and "h/a/x.png" gives "./x.png". An address starting with "h/c/" gives none.
std::optional<std::string> CrossPromoManager::GetRelativePath(std::string_view base,
                                                              std::string_view address) {
    size_t lastSlash = base.rfind('/');
    if (lastSlash == std::string_view::npos) return std::nullopt;
    std::string_view prefix = base.substr(0, lastSlash + 1);
    if (!address.starts_with(prefix)) return std::nullopt;
    std::string relative = engine::UrlEncoding::Unescape(address.substr(prefix.size()));
    // System calls end a path at a zero byte, so a decoded "%00" could lead to a different file
    // from the one named.
    if (relative.find('\0') != std::string::npos) return std::nullopt;
    const char separator = static_cast<char>(fs::path::preferred_separator);
    // Comes after decoding, so an escaped slash is treated as a separator too.
    std::replace(relative.begin(), relative.end(), '/', separator);
    if (relative.find(separator) == std::string::npos)
        return std::string(".") + separator + relative;
    return relative;
}

}  // namespace QuorlinCrossPromo
