#pragma once
// Marks the toast's text object; it has no behaviour of its own.

#include "engine/scene/Component.h"

class WarningTextController : public engine::Component {
    ENGINE_COMPONENT("WarningTextController")
};
