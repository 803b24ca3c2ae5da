// The reward-claim service's reply.

#include "framework/http/RewardResponseParser.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

// The result is dropped, so a run fails only when parsing itself crashes or trips a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)Quorlin::Http::RewardResponseParser::ParseData(fuzz::Text(data, size));
    return 0;
}
