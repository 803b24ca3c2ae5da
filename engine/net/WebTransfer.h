#pragma once
// The libcurl side of one running WebRequest: the easy handle and what it
// needs while the transfer runs (header list, multipart body, download file).
// Used only by WebTransfers.

#include <curl/curl.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class WebRequest;

class WebTransfer {
public:
    explicit WebTransfer(std::shared_ptr<WebRequest> request);
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    // Sets the handle up; on failure `error` says why.
    bool Prepare(std::string& error);
    // Classifies the outcome and finishes the request (no completion yet).
    void Complete(CURLcode code);

    CURL* handle() const { return easy_; }
    const std::shared_ptr<WebRequest>& request() const { return request_; }

private:
    static size_t OnData(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static int BeforeSending(void* self, char*, char*, int, int);
    bool SameOriginAsAsked();
    size_t TakeData(const char* data, size_t size);
    void TakeHeaderLine(std::string_view line);
    bool SetOptions();
    bool SetMethodAndBody();
    bool SetHeaders();
    bool OpenDownloadFile(std::string& error);
    bool FinishDownloadFile();
    void DiscardDownloadFile();

    std::shared_ptr<WebRequest> request_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    curl_mime* mime_ = nullptr;
    std::FILE* file_ = nullptr;
    std::filesystem::path tempPath_;
    std::string statusLine_;
    std::string origin_;   // scheme://host:port the request was made for
    std::string refusal_;  // why we stopped taking the reply, if we did
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
