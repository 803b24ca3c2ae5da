// The XML value codec, through the record and list types the small-value
// store keeps.

#include <memory>
#include <string>
#include <vector>

#include "data/smallvalues/Helper.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

// Text that is no T ends the trip quietly. A value that was read must serialize to text that reads
// as T again, or the trap stops the run; the two values are not compared.
template <class T>
void RoundTrip(std::string_view text) {
    auto value = Helper::Deserialize<T>(text);
    if (!value) return;
    if (!Helper::Deserialize<T>(Helper::Serialize(*value))) __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::Text(data, size);
    // Scalars, lists, records and a list of shared pointers each try the same text.
    RoundTrip<int>(text);
    RoundTrip<bool>(text);
    RoundTrip<std::string>(text);
    RoundTrip<std::vector<std::string>>(text);
    RoundTrip<std::vector<ItemIndividual>>(text);
    RoundTrip<Personaje>(text);
    RoundTrip<Level>(text);
    RoundTrip<std::vector<std::shared_ptr<ObjetoDragable>>>(text);
    return 0;
}
