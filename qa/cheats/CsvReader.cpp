/*
 * Splits CSV text into rows of fields in one pass over the characters, carrying the current field,
 * the current row and the quote state along. Commas and line ends split only outside quotes. The
 * last character has its own branch, which closes the open field and row.
 */
#include "qa/cheats/CsvReader.h"

namespace VarnoxFramework {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::vector<std::vector<std::string>> CsvReader::Parse(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    if (text.empty()) return rows;
    std::vector<std::string> row;
    std::string field;
    bool inQuotes = false;
    bool skipSpace = false;
    // Whether this row holds any text yet: a row of white space alone is no row.
    bool rowHasText = false;
    size_t last = text.size() - 1;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // White space after a line end is dropped up to the next text, so blank lines between rows
        // add none: "a\n\nb" gives two rows.
        if (skipSpace) {
            if (IsSpace(c)) continue;
            skipSpace = false;
        }
        if (i == last) {
            if (inQuotes) {
                if (c != '"') field += c;
            } else if (c == ',') {
                // A comma at the very end leaves an empty field after it: a, gives "a" and "".
                row.push_back(field);
                field.clear();
            } else if (IsSpace(c) && !rowHasText) {
                return rows;
            } else {
                field += c;
            }
            row.push_back(field);
            rows.push_back(row);
            return rows;
        }
        rowHasText = rowHasText || !IsSpace(c);
        if (inQuotes) {
            if (c == '"') {
                // Looking one ahead stays in range because the last character was handled above. A
                // doubled quote inside quotes stands for one: "a""b" gives a"b.
                if (text[i + 1] == '"') {
                    field += '"';
                    ++i;
                    if (i == last) {  // the pair ends the text: the field ends with it
                        row.push_back(field);
                        rows.push_back(row);
                        return rows;
                    }
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            inQuotes = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && text[i + 1] == '\n') ++i;
            row.push_back(field);
            field.clear();
            rows.push_back(row);
            row.clear();
            rowHasText = false;
            skipSpace = true;
            if (i == last) return rows;
        } else {
            field += c;
        }
    }
    return rows;
}

}  // namespace VarnoxFramework
