// The cross-promotion service's reply.

#include "framework/crosspromo/CrossPromoData.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

// The parsed reply and its error text are dropped: a rejected input is a normal outcome, not a
// finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    (void)QuorlinCrossPromo::CrossPromoData::Parse(fuzz::Text(data, size), &error);
    return 0;
}
