/*
 * Turns what Event::Invoke caught from a listener into one error line.
 */
#include "engine/core/Event.h"

namespace engine {

void LogListenerException(const char* what) {
    Log::Error(std::string("Exception in event listener: ") + what);
}

}  // namespace engine
