// The room is stored as two lists paired by index (names, positions) and its
// background. A writer killed between those writes must leave the room as it
// was before or as it is after, never one character at another's place.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/smallvalues/ManejadorDatos.h"
#include "data/smallvalues/SmallValueKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::PrefsStore;

namespace {

using Entries = std::vector<std::pair<std::string, engine::Vector3>>;

Personajes Room(const Entries& entries, const std::string& fondo) {
    Personajes room;
    // The list is optional in the room and has to be created before entries can be added.
    auto& lista = room.personajesLista.emplace();
    for (const auto& [name, at] : entries) lista.Add(name, at);
    room.fondo = fondo;
    return room;
}

// The room as stored in `file`: its entries and background.
std::pair<Entries, std::string> StoredRoom(const fs::path& file) {
    // A new store reads what is really in the file and not what an earlier store remembers. It is
    // unbound again at once so that no store is open at the next fork.
    PlayerPrefs::Bind(std::make_shared<PrefsStore>(file));
    auto room = ManejadorDatos().CargarPersonajes();
    PlayerPrefs::Bind(nullptr);
    // An unreadable room gives an empty pair, which matches neither expected room and so fails the
    // test.
    if (!room || !room->personajesLista) return {};
    return {room->personajesLista->Entries(), TextOrEmpty(room->fondo)};
}

class RoomCrash : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable string.
        std::string pattern = (fs::temp_directory_path() / "tofflins-room-XXXXXX").string();
        dir_ = fs::path(mkdtemp(pattern.data()));
        file_ = dir_ / "prefs.sqlite";
    }
    void TearDown() override {
        // Unbound first, so that PlayerPrefs doesn't hold a store whose file is being deleted.
        PlayerPrefs::Bind(nullptr);
        fs::remove_all(dir_);
    }

    // A child process saves `room` and is killed right after the write of `stopAfter`.
    void SaveKilledAfter(const Personajes& room, const char* stopAfter) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The store is opened after the fork because an SQLite connection must not be carried
            // from a parent into its child.
            auto store = std::make_shared<PrefsStore>(file_);
            store->SetWriteHookForTests([stopAfter](std::string_view key) {
                // SIGKILL can't be caught, so no destructor or exit handler gets a chance to
                // finish the save.
                if (key == stopAfter) ::raise(SIGKILL);
            });
            PlayerPrefs::Bind(store);
            ManejadorDatos().guardarPersonajes(room);
            // Reached if the hook didn't fire for that key. _exit skips the parent's exit
            // handlers, and the normal end then fails the signal check below.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was not stopped after " << stopAfter;
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(RoomCrash, AWriterKilledBetweenTheRoomsWritesLeavesItBeforeOrAfter) {
    const Entries before = {{"Ana", {1, 1, 0}}, {"Ben", {2, 2, 0}}};
    // Ana and Ben swap places as well as move, and Cid is new. New names paired with old positions
    // would put Ben at {1, 1, 0}, which is neither room.
    const Entries after = {{"Ben", {5, 5, 0}}, {"Ana", {6, 6, 0}}, {"Cid", {7, 7, 0}}};
    PlayerPrefs::Bind(std::make_shared<PrefsStore>(file_));
    ASSERT_TRUE(ManejadorDatos().guardarPersonajes(Room(before, "fondo_1")));
    PlayerPrefs::Bind(nullptr);

    // The file is not reset between rounds, so a later round may start from the new room already.
    // Both outcomes stay valid for it.
    for (const char* stopAfter : {SmallValueKeys::kRoomNames, SmallValueKeys::kRoomPositions,
                                  SmallValueKeys::kRoomBackground}) {
        SCOPED_TRACE(stopAfter);
        SaveKilledAfter(Room(after, "fondo_2"), stopAfter);
        auto stored = StoredRoom(file_);
        bool asBefore = stored == std::make_pair(before, std::string("fondo_1"));
        bool asAfter = stored == std::make_pair(after, std::string("fondo_2"));
        EXPECT_TRUE(asBefore || asAfter) << "a room neither before nor after the save";
    }
    // An undisturbed save at the end shows that the three kills left the file usable.
    PlayerPrefs::Bind(std::make_shared<PrefsStore>(file_));
    ASSERT_TRUE(ManejadorDatos().guardarPersonajes(Room(after, "fondo_2")));
    PlayerPrefs::Bind(nullptr);
    EXPECT_EQ(StoredRoom(file_), std::make_pair(after, std::string("fondo_2")));
}

}  // namespace
