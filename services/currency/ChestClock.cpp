#include "services/currency/ChestClock.h"

#include <algorithm>

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Saturate.h"

namespace {

uint64_t LocalTicksNow() {
    return static_cast<uint64_t>(engine::DateTime::Now().Ticks());
}

std::string TwoDigits(int value) {
    return engine::NumberText::Format(static_cast<int32_t>(value), "00");
}

}  // namespace

uint64_t ChestClock::LoadLastOpening() {
    std::string stored = ManejadorDatos::Instance().obtenerCofre();
    auto ticks = engine::NumberText::ParseUInt64(stored);
    if (!ticks) {
        engine::Log::Error("Chest_Controller holds \"" + stored +
                           "\", not a time; the chest counts as ready");
        return 0;
    }
    return *ticks;
}

uint64_t ChestClock::RecordOpening() {
    uint64_t now = LocalTicksNow();
    ManejadorDatos::Instance().actualizarCofre(engine::NumberText::FormatUInt(now));
    return now;
}

float ChestClock::SecondsLeft(uint64_t lastOpen, float msToWait) {
    uint64_t elapsedMs = (LocalTicksNow() - lastOpen) / 10000;
    return (msToWait - static_cast<float>(elapsedMs)) / 1000.0f;
}

std::string ChestClock::CountdownText(float secondsLeft) {
    // A new player's chest (never opened) or a clock set back gives any number at all;
    // the countdown shows none below zero and stops at the most an int holds.
    int whole = std::max(0, engine::SaturatingInt(secondsLeft));
    int hours = whole / 3600;
    int rest = whole - hours * 3600;
    return std::to_string(hours) + "H" + TwoDigits(rest / 60) + "m" + TwoDigits(rest % 60) + "s";
}
