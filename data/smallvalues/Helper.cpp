#include "data/smallvalues/Helper.h"

#include "engine/core/Log.h"

void Helper::LogUnreadable(std::string_view source, std::string_view reason) {
    std::string message = "Unreadable XML";
    if (!source.empty()) message += " under \"" + std::string(source) + "\"";
    engine::Log::Error(message + ": " + std::string(reason));
}
