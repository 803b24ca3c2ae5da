/*
 * Maps the server's replies onto plain structs. Each record has a static Fields() that pairs a key
 * with a member, and a record held inside another, such as the device in a snapshot, brings its
 * own list. Replies that wrap a payload carry the status fields next to it. A member added to a
 * struct stays outside the mapping until Fields() names it too.
 */
#pragma once
// The QA server's reply records. Keys are the field names; absent keys leave
// the default, unknown keys are ignored.

#include <cstdint>
#include <string>

#include "engine/serial/Describe.h"

namespace VarnoxFramework::Cheats {

struct QaResponse {
    // The default is 0, so a reply that lacks the key reads the same as one that sends 0.
    std::int32_t success = 0;
    std::int32_t code = 0;
    std::string message;
    std::int32_t insertId = 0;  // the id of a stored upload

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(
            Field("success", &QaResponse::success), Field("code", &QaResponse::code),
            Field("message", &QaResponse::message), Field("insertId", &QaResponse::insertId));
    }
};

struct QaDevice {
    std::string email;
    std::string description;
    std::string OS;
    // Height and width are texts, unlike framerate, so they need parsing before any arithmetic.
    std::string resH;
    std::string resW;
    double framerate = 0;

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(
            Field("email", &QaDevice::email), Field("description", &QaDevice::description),
            Field("OS", &QaDevice::OS), Field("resH", &QaDevice::resH),
            Field("resW", &QaDevice::resW), Field("framerate", &QaDevice::framerate));
    }
    // The device record's default text form, as logs show it.
    std::string ToString() const { return "VarnoxFramework.Cheats.CheatsManager+Device"; }
};

struct QaSnapshot {
    // Starts at -1, so a record without this key can be told from one with id 0; idMacro below
    // starts at 0.
    std::int32_t idSnapshot = -1;
    std::string name;
    std::string description;
    QaDevice device;
    std::string version;
    std::string creationTime;
    std::string json;  // the stored save document

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(
            Field("idSnapshot", &QaSnapshot::idSnapshot), Field("name", &QaSnapshot::name),
            Field("description", &QaSnapshot::description), Field("device", &QaSnapshot::device),
            Field("version", &QaSnapshot::version),
            Field("creationTime", &QaSnapshot::creationTime), Field("json", &QaSnapshot::json));
    }
};

struct QaSnapshotData : QaResponse {
    QaSnapshot bundle;

    // Hides the base's Fields(), so the four inherited members are listed again. A field added to
    // QaResponse has to be added here as well.
    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(
            Field("success", &QaSnapshotData::success), Field("code", &QaSnapshotData::code),
            Field("message", &QaSnapshotData::message),
            Field("insertId", &QaSnapshotData::insertId), Field("bundle", &QaSnapshotData::bundle));
    }
};

struct QaMacro {
    std::int32_t idMacro = 0;
    std::string name;
    std::string description;
    QaDevice device;
    std::string version;
    std::string creationTime;
    std::string macro;  // the macro text

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(
            Field("idMacro", &QaMacro::idMacro), Field("name", &QaMacro::name),
            Field("description", &QaMacro::description), Field("device", &QaMacro::device),
            Field("version", &QaMacro::version), Field("creationTime", &QaMacro::creationTime),
            Field("macro", &QaMacro::macro));
    }
    // Labels and values are joined without separators: id 7 with the name Jump starts "IDMacro:
    // 7Name: Jump". The device contributes its fixed text, so none of its fields appear.
    std::string ToString() const {
        return "IDMacro: " + std::to_string(idMacro) + "Name: " + name +
               "Description: " + description + "device: " + device.ToString() +
               "version: " + version + "creationTime: " + creationTime + "macro: " + macro;
    }
};

// Here the key "message" holds the macro record.
struct QaMacroData {
    std::int32_t success = 0;
    std::int32_t code = 0;
    // A text in QaResponse but a record here, so this struct repeats the status fields; deriving
    // would give it two members of this name.
    QaMacro message;
    std::int32_t insertId = 0;

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(
            Field("success", &QaMacroData::success), Field("code", &QaMacroData::code),
            Field("message", &QaMacroData::message), Field("insertId", &QaMacroData::insertId));
    }
};

}  // namespace VarnoxFramework::Cheats
