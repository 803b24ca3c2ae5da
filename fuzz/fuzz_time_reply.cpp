// The time server's reply, checked against the request it answers.

#include "framework/time/SntpClient.h"
#include "fuzz/FuzzSupport.h"

using Quorlin::TimeManager::SntpClient;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The seeds answer a request sent with this transmit time.
    constexpr uint64_t kSent = 0xE95F1C8012345678ull;
    std::string why;
    (void)SntpClient::ReadTransmitTime(fuzz::Text(data, size), kSent, &why);
    return 0;
}
