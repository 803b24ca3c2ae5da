#pragma once
// A form sent as multipart/form-data: text fields and files, in order.

#include <string>
#include <vector>

namespace engine {

class MultipartForm {
public:
    struct Section {
        std::string name;
        std::string data;         // bytes as they are sent
        std::string fileName;     // empty: a plain field
        std::string contentType;  // empty: the transport's default
    };

    void AddField(std::string name, std::string value) {
        sections_.push_back({std::move(name), std::move(value), {}, {}});
    }
    void AddFile(std::string name, std::string bytes, std::string fileName,
                 std::string contentType = "application/octet-stream") {
        sections_.push_back(
            {std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
    }
    void AddSection(Section section) { sections_.push_back(std::move(section)); }
    const std::vector<Section>& sections() const { return sections_; }
    bool empty() const { return sections_.empty(); }

private:
    std::vector<Section> sections_;
};

}  // namespace engine
