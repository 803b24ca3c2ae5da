#pragma once
// One list document kept as text in a saved variable. Every operation reads
// the whole text and writes the whole text back; the records of the text last
// read or written are kept, so reading back unchanged text is not parsed again.
// A document that is one list of records keeps each record's written text
// too, and a change writes again only the records it changed.
// Text that does not read as the document makes the operation fail: the
// failure is logged and nothing is written, so what the player had stays
// as it was.

#include <algorithm>
#include <bit>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "data/records/RecordJsonWriter.h"
#include "data/records/RecordTraits.h"
#include "engine/core/StaticReset.h"
#include "engine/serial/Describe.h"

namespace progress {

struct DocumentVariable {
    const char* collection;
    const char* name;
};

// A document described as one field, a list of records: {"name":[{...},...]}.
template <class Document>
constexpr bool OneListDocument() {
    if constexpr (!engine::serial::Described<Document>) {
        return false;
    } else if constexpr (kRecordFieldCount<Document> != 1) {
        return false;
    } else {
        using List = typename std::tuple_element_t<0, decltype(Document::Fields())>::MemberType;
        if constexpr (!kIsVector<List>) {
            return false;
        } else {
            return engine::serial::Described<typename List::value_type>;
        }
    }
}
template <class Document>
inline constexpr bool kIsOneList = OneListDocument<Document>();

class ProgressDocument {
public:
    // The stored document ("{}", an empty one, for a variable the catalogue
    // lacks); none, logged as an error of `operation`, when it doesn't read.
    template <class Document>
    static std::optional<Document> Read(const DocumentVariable& variable,
                                        std::string_view operation) {
        Parsed<Document>* parsed = ParsedNow<Document>(variable, operation);
        if (!parsed) return std::nullopt;
        return parsed->document;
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
        Parsed<Document>* parsed = ParsedNow<Document>(variable, operation);
        if (!parsed) return false;
        // Taken out while it changes: a change that throws leaves no stale copy behind.
        Parsed<Document> working = std::move(*parsed);
        Forget<Document>(variable);
        std::forward<ChangeFn>(change)(working.document);
        working.text = Written(working);
        Store(variable, working.text);
        if (ReadsBackAsIs(working.document)) Remember(variable, std::move(working));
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
    // The last document read or written for a variable, with the text it was
    // read from or written as. A read whose stored text is that text takes
    // the document as it is instead of parsing the whole text again; any
    // other text (a restored backup, another writer) is parsed.
    template <class Document>
    struct ElementTexts {};

    template <class Document>
    struct Parsed {
        std::string text;
        Document document;
        ElementTexts<Document> elements;
    };

    template <class Document>
    static std::unordered_map<std::string, Parsed<Document>>& ParsedDocuments() {
        struct Tag {};
        return engine::RunState<std::unordered_map<std::string, Parsed<Document>>, Tag>();
    }

    static std::string Key(const DocumentVariable& variable) {
        return std::string(variable.collection) + ":" + variable.name;
    }

    // The document of the stored text, or none (logged) when it doesn't read.
    template <class Document>
    static Parsed<Document>* ParsedNow(const DocumentVariable& variable,
                                       std::string_view operation) {
        std::string text = StoredText(variable);
        auto& documents = ParsedDocuments<Document>();
        std::string key = Key(variable);
        auto found = documents.find(key);
        if (found != documents.end() && found->second.text == text) return &found->second;
        std::string error;
        auto document = Document().Deserialize(text, &error);
        if (!document) {
            LogUnreadable(variable, operation, error);
            if (found != documents.end()) documents.erase(found);
            return nullptr;
        }
        Parsed<Document>& entry = documents[key];
        entry.text = std::move(text);
        entry.document = std::move(*document);
        entry.elements = {};
        return &entry;
    }

    // Whether parsing the written text gives these very records: not when a
    // text is absent (written as "", read as ""), or holds bytes past ASCII
    // (bytes that are not UTF-8 are written as U+FFFD); those are parsed again.
    template <class T>
    static bool ReadsBackAsIs(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::all_of(value.begin(), value.end(),
                               [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        } else if constexpr (kIsOptional<T>) {
            return value && ReadsBackAsIs(*value);
        } else if constexpr (kIsVector<T>) {
            return std::all_of(value.begin(), value.end(),
                               [](const auto& element) { return ReadsBackAsIs(element); });
        } else if constexpr (engine::serial::Described<T>) {
            bool as = true;
            VisitRecordFields<T>(
                [&](const auto& field) { as = as && ReadsBackAsIs(value.*field.member); });
            return as;
        } else {
            return std::is_arithmetic_v<T> || std::is_enum_v<T>;
        }
    }

    // The text of a changed document: Serialize's, with only the changed
    // records of a one-list document written again.
    template <class Document>
    static std::string Written(Parsed<Document>& parsed) {
        if constexpr (kIsOneList<Document>) {
            return WrittenByRecord(parsed);
        } else {
            return parsed.document.Serialize();
        }
    }

    template <class Document>
    static std::string WrittenByRecord(Parsed<Document>& parsed);

    // Whether two values would be written alike (floating point by its bits:
    // 0 and -0 are written differently).
    template <class T>
    static bool WrittenAlike(const T& a, const T& b) {
        if constexpr (kIsOptional<T>) {
            return a.has_value() == b.has_value() && (!a || WrittenAlike(*a, *b));
        } else if constexpr (kIsVector<T>) {
            return a.size() == b.size() &&
                   std::equal(a.begin(), a.end(), b.begin(),
                              [](const auto& x, const auto& y) { return WrittenAlike(x, y); });
        } else if constexpr (engine::serial::Described<T>) {
            bool alike = true;
            VisitRecordFields<T>([&](const auto& field) {
                alike = alike && WrittenAlike(a.*field.member, b.*field.member);
            });
            return alike;
        } else if constexpr (std::is_floating_point_v<T>) {
            if constexpr (sizeof(T) == 4)
                return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
            else
                return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
        } else {
            return a == b;
        }
    }

    template <class Document>
    static void Forget(const DocumentVariable& variable) {
        ParsedDocuments<Document>().erase(Key(variable));
    }

    template <class Document>
    static void Remember(const DocumentVariable& variable, Parsed<Document> parsed) {
        ParsedDocuments<Document>()[Key(variable)] = std::move(parsed);
    }

    static void SetAside(const DocumentVariable& variable, std::string_view operation,
                         const std::string& text, const std::string& error);
    static std::string StoredText(const DocumentVariable& variable);
    static void Store(const DocumentVariable& variable, const std::string& text);
    static void LogUnreadable(const DocumentVariable& variable, std::string_view operation,
                              const std::string& error);
};

// The records as they were last written and the text of each. `usable` is
// false when the document's own Serialize writes something else than its
// records joined in the list (then it is always written whole).
template <class Document>
requires kIsOneList<Document>
struct ProgressDocument::ElementTexts<Document> {
    using List = typename std::tuple_element_t<0, decltype(Document::Fields())>::MemberType;
    bool built = false;
    bool usable = false;
    List written;
    std::vector<std::string> texts;
};

template <class Document>
std::string ProgressDocument::WrittenByRecord(Parsed<Document>& parsed) {
    const auto& field = std::get<0>(kRecordFields<Document>);
    const auto& list = parsed.document.*field.member;
    auto& kept = parsed.elements;
    auto join = [&] {
        size_t size = field.name.size() + 8 + kept.texts.size();
        for (const auto& text : kept.texts) size += text.size();
        std::string out;
        out.reserve(size);
        out.append("{\"").append(field.name).append("\":[");
        for (size_t i = 0; i < kept.texts.size(); ++i) {
            if (i) out.push_back(',');
            out.append(kept.texts[i]);
        }
        out.append("]}");
        return out;
    };
    if (!kept.built) {
        // The first change writes every record once, and is checked against the whole text.
        kept.built = true;
        kept.written = list;
        kept.texts.clear();
        kept.texts.reserve(list.size());
        for (const auto& record : list) kept.texts.push_back(RecordJsonWriter::ToText(record));
        std::string whole = parsed.document.Serialize();
        kept.usable = join() == whole;
        return whole;
    }
    if (!kept.usable) return parsed.document.Serialize();
    size_t before = kept.written.size();
    kept.written.resize(list.size());
    kept.texts.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        if (i < before && WrittenAlike(list[i], kept.written[i])) continue;
        kept.written[i] = list[i];
        kept.texts[i] = RecordJsonWriter::ToText(list[i]);
    }
    return join();
}

}  // namespace progress
