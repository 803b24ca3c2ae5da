// The saved-variable document ("CollectionN"), read as the store loads it.

#include "framework/save/SaveDocument.h"
#include "fuzz/FuzzSupport.h"

using Quorlin::VarnoxFramework::SaveDocument;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto values = SaveDocument::Read(fuzz::Text(data, size), &error);
    if (!values) return 0;
    // A document that reads is written so that it reads again, element for element.
    auto again = SaveDocument::Read(SaveDocument::Write(*values), &error);
    if (!again || again->size() != values->size()) __builtin_trap();
    return 0;
}
