/*
 * Gives the save tests a catalogue they control and a direct view of what the store writes. SetUp
 * starts the app, writes the catalogue as a JSON asset into a temporary folder and points the
 * resource root there; TearDown undoes this in reverse. Tests may replace or remove assets and
 * plant stored text, but must do so before the store first reads them. Expected documents are
 * built from the ids below and compared with the raw stored text.
 */
#pragma once
// A running app whose content root holds a small variable catalogue of every
// type code (and, when asked, the legacy mapping), so store tests don't
// depend on the game's own catalogue.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Describe.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveManager.h"
#include "tests/support/AppFixture.h"

namespace tofflins::test {

namespace save_ids {
// Authored upper-case: the store must still write GUIDs lower-case.
inline constexpr const char* kCoins = "3F2504E0-4F89-11D3-9A0C-0305E82C3301";
// The same GUID as kCoins, and the two must stay equal apart from case. The catalogue and the
// legacy mapping use the upper-case form, expected documents this one.
inline constexpr const char* kCoinsLower = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
// This id and those after it contain digits only, so they read the same in either case and need no
// second spelling.
inline constexpr const char* kLives = "00000000-0000-4000-8000-000000000001";
inline constexpr const char* kSpeed = "00000000-0000-4000-8000-000000000002";
inline constexpr const char* kName = "00000000-0000-4000-8000-000000000003";
inline constexpr const char* kSound = "00000000-0000-4000-8000-000000000004";
inline constexpr const char* kLogin = "00000000-0000-4000-8000-000000000005";
inline constexpr const char* kProfile = "00000000-0000-4000-8000-000000000006";
inline constexpr const char* kTwiceFirst = "00000000-0000-4000-8000-000000000007";
inline constexpr const char* kTwiceSecond = "00000000-0000-4000-8000-000000000008";
// Must stay out of Catalogue(): tests use it for saved or mapped values that have no definition.
inline constexpr const char* kUnknown = "99999999-0000-4000-8000-000000000000";
}  // namespace save_ids

// A Null-coded record.
struct SaveTestProfile {
    std::string nick;
    int32_t level = 0;
    // Compares both members, so a record that was read back can be checked with EXPECT_EQ.
    bool operator==(const SaveTestProfile&) const = default;
    // Ties each JSON name to its member. A member added to the record has to be listed here as
    // well to be part of its description.
    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("nick", &SaveTestProfile::nick),
                                        Field("level", &SaveTestProfile::level));
    }
};

class SaveStoreTest : public AppFixture {
protected:
    // A derived fixture has to call this first. The root is set last, when the catalogue is
    // already on disk.
    void SetUp() override {
        AppFixture::SetUp();
        WriteAsset("SaveManager/CollectionsNew", Catalogue());
        engine::Resources::SetRoot(content_.path());
    }

    // The root is cleared while the folder still exists, since content_ is destroyed only after
    // TearDown.
    void TearDown() override {
        engine::Resources::SetRoot({});
        AppFixture::TearDown();
    }

    // `path` is relative to the content root and has no extension. Missing folders are created and
    // an existing asset is overwritten. The stream closes at the end of its statement, so the
    // asset can be read at once.
    void WriteAsset(const std::string& path, const std::string& json) {
        auto file = content_.path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    void RemoveAsset(const std::string& path) {
        std::filesystem::remove(content_.path() / (path + ".json"));
    }

    // Reads the preference directly, past SaveManager, so changes that haven't been saved don't
    // show.
    static std::string Stored() { return engine::PlayerPrefs::GetString("CollectionN"); }

    // `withBadId` adds a definition whose GUID text doesn't parse.
    static std::string Catalogue(bool withBadId = false) {
        using namespace save_ids;
        // The arguments are pasted in without escaping, so they must not contain quotes or
        // backslashes. Defaults are given as text whatever the type.
        auto def = [](const char* id, const char* name, const char* collection, int type,
                      const char* value) {
            return std::string("{\"idVariable\":\"") + id + "\",\"nameVariable\":\"" + name +
                   "\",\"description\":\"\",\"nameCollection\":\"" + collection +
                   "\",\"owner\":2,\"idType\":" + std::to_string(type) + ",\"defaultValue\":\"" +
                   value + "\"}";
        };
        // Order matters here, because lookups return the first match. "Twice" is defined twice,
        // and kTwiceFirst appears again under "SameId"; moving these lines would change what the
        // duplicate tests expect.
        return std::string(
                   "{\"$type\":\"Quorlin.VarnoxFramework.SaveController\",\"initialDate\":0,"
                   "\"Collections\":{\"Collections\":[{\"nameCollection\":\"Wallet\","
                   "\"description\":\"\"},{\"nameCollection\":\"Dupes\",\"description\":\"\"}]},"
                   "\"Variables\":[") +
               def(kCoins, "Coins", "Wallet", 5, "0") + "," +
               def(kLives, "Lives", "Wallet", 0, "3") + "," +
               def(kSpeed, "Speed", "Wallet", 1, "1.5") + "," +
               def(kName, "Name", "Wallet", 2, "Tofu") + "," +
               def(kSound, "Sound", "Wallet", 3, "True") + "," +
               def(kLogin, "Login", "Wallet", 4, "0001-01-01 00:00:00.0000000") + "," +
               def(kProfile, "Profile", "Wallet", 99, "") + "," +
               def(kTwiceFirst, "Twice", "Dupes", 2, "first") + "," +
               def(kTwiceSecond, "Twice", "Dupes", 2, "second") + "," +
               def(kTwiceFirst, "SameId", "Dupes", 2, "same id") +
               (withBadId ? "," + def("not-a-guid", "BadId", "Dupes", 2, "bad") : "") + "]}";
    }

private:
    // GoogleTest builds a new fixture object for each test, so assets written by one test never
    // reach another.
    TempDir content_;
};

}  // namespace tofflins::test
