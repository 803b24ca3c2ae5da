// The record JSON reader, through every list document the progress store keeps.

#include "data/records/BitacorasLogro.h"
#include "data/records/DailyTasks.h"
#include "data/records/EspaciosJuego.h"
#include "data/records/ItemsIndividuales.h"
#include "data/records/Logros.h"
#include "data/records/Mundos.h"
#include "data/records/Upgrades.h"
#include "fuzz/FuzzSupport.h"

using namespace Entities::Database;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

// Input that does not read is ignored. For the rest, the trap ends the process, which the fuzzer
// records as a crash. The rewritten text may differ from the input; only its reading again is
// checked.
template <class Document>
void RoundTrip(std::string_view text) {
    std::string error;
    auto document = Document().Deserialize(text, &error);
    if (!document) return;
    // What reads must write a text that reads again.
    std::string written = document->Serialize();
    if (!Document().Deserialize(written, &error)) __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::Text(data, size);
    // Nothing in the input says which document it is, so each type tries the same text, and one
    // may read what another refuses.
    RoundTrip<ItemsIndividuales>(text);
    RoundTrip<Logros>(text);
    RoundTrip<BitacorasLogro>(text);
    RoundTrip<DailyTasks>(text);
    RoundTrip<EspaciosJuego>(text);
    RoundTrip<Mundos>(text);
    RoundTrip<Upgrades>(text);
    return 0;
}
