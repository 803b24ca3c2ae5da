#pragma once
// One list document kept as text in a saved variable. Every operation reads
// the whole text, works on fresh records and writes the whole text back.
// Text that does not read as the document makes the operation fail: the
// failure is logged and nothing is written, so what the player had stays
// as it was.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace progress {

struct DocumentVariable {
    const char* collection;
    const char* name;
};

class ProgressDocument {
public:
    // The stored document ("{}", an empty one, for a variable the catalogue
    // lacks); none, logged as an error of `operation`, when it doesn't read.
    template <class Document>
    static std::optional<Document> Read(const DocumentVariable& variable,
                                        std::string_view operation) {
        std::string error;
        auto document = Document().Deserialize(StoredText(variable), &error);
        if (!document) LogUnreadable(variable, operation, error);
        return document;
    }

    template <class Document>
    static void Write(const DocumentVariable& variable, const Document& document) {
        Store(variable, document.Serialize());
    }

    // Reads, applies `change` and writes back (also when nothing matched).
    // False when the text doesn't read; then nothing is written.
    template <class Document, class ChangeFn>
    static bool Change(const DocumentVariable& variable, std::string_view operation,
                       ChangeFn&& change) {
        auto document = Read<Document>(variable, operation);
        if (!document) return false;
        std::forward<ChangeFn>(change)(*document);
        Write(variable, *document);
        return true;
    }

    // Writes `document` over the stored one. A stored text that doesn't read is kept
    // once under "<name>.unreadable" in the preferences first, and logged, so a damaged
    // text never blocks the player's new state.
    template <class Document>
    static void Replace(const DocumentVariable& variable, std::string_view operation,
                        const Document& document) {
        std::string stored = StoredText(variable);
        std::string error;
        if (!Document().Deserialize(stored, &error)) SetAside(variable, operation, stored, error);
        Write(variable, document);
    }

private:
    static void SetAside(const DocumentVariable& variable, std::string_view operation,
                         const std::string& text, const std::string& error);
    static std::string StoredText(const DocumentVariable& variable);
    static void Store(const DocumentVariable& variable, const std::string& text);
    static void LogUnreadable(const DocumentVariable& variable, std::string_view operation,
                              const std::string& error);
};

}  // namespace progress
