// The save-snapshot store: taking snapshots on a branch, capacity, restoring
// with the game clock shifted, branches after a restore, and the round trip
// through the QA server.

#include <gtest/gtest.h>

#include <map>

#include "engine/core/TimeSpan.h"
#include "engine/io/Files.h"
#include "engine/platform/NativeDialog.h"
#include "framework/save/SaveManager.h"
#include "framework/time/NTimeManager.h"
#include "qa/cheats/CheatsManager.h"
#include "tests/qa/qa_fixture.h"

namespace {

using engine::Files;
using engine::PlayerPrefs;
using Quorlin::TimeManager::NTimeManager;
using Quorlin::VarnoxFramework::SaveManager;
using VarnoxFramework::Cheats::CheatsManager;
using VarnoxFramework::Cheats::SnapShot;
using VarnoxFramework::Cheats::SnapShotDB;
using VarnoxFramework::Cheats::TypeSH;

constexpr const char* kCoins = "e7c2ed64-0ab2-4144-806a-cee73d645386";

class SnapshotStoreTest : public tofflins::test::QaFixture {
protected:
    // The base fixture has to be up before the store is opened. The last test of this fixture then
    // replaces the stored codes and calls Init again to turn the store off.
    void SetUp() override {
        QaFixture::SetUp();
        OpenStore();
    }
    // Serializes straight after setting the value, so the save already carries the new count when
    // a snapshot follows.
    static void SetCoins(int value) {
        SaveManager::SetPersistentVariable(*engine::Guid::TryParse(kCoins), value);
        SaveManager::Serialize();
    }
    // The fallback of -1 is a count no test sets, so a variable missing from the save can't pass
    // for a real value.
    static int Coins() {
        return SaveManager::GetPersistentVariable<int>(*engine::Guid::TryParse(kCoins), -1);
    }
    // A snapshot of the coins at `value`, a minute of game time after the last.
    SnapShotDB::Record Take(int value, TypeSH kind = TypeSH::demand) {
        SetCoins(value);
        // The clock moves before the snapshot is taken, so neighbouring snapshots are a minute
        // apart and a restore to the wrong one shows in the game time as well as in the coins.
        AdvanceDate(engine::TimeSpan::FromMinutes(1));
        return CheatsManager::MakeSnapshot(kind);
    }
    // This method shares its name with engine::Files. A name in front of :: is looked up as a type
    // or namespace only, so Files::Exists in the tests still reaches the engine class, while
    // Files(list) calls this helper.
    static std::vector<std::string> Files(const std::vector<SnapShotDB::Record>& records) {
        std::vector<std::string> files;
        for (const auto& r : records) files.push_back(r->file);
        return files;
    }
};

TEST_F(SnapshotStoreTest, SnapshotsOfABranchLinkIntoAChainAndTheIndexIsWritten) {
    auto a = Take(1), b = Take(2), c = Take(3);
    EXPECT_EQ(a->prevFile, "");
    EXPECT_EQ(a->nextFile, b->file);
    EXPECT_EQ(b->prevFile, a->file);
    EXPECT_EQ(b->nextFile, c->file);
    EXPECT_EQ(c->nextFile, "");
    // The name holds the branch and then a number counted from zero, so the third snapshot of
    // branch 0 ends in 0-2.
    EXPECT_EQ(a->name, "Snapshot-0-0");
    EXPECT_EQ(c->name, "Snapshot-0-2");
    EXPECT_EQ(a->file.rfind("Snapshot_", 0), 0u);
    // The file field becomes the name of a file in the SnapShots folder, and Windows doesn't allow
    // a colon there.
    EXPECT_EQ(a->file.find(':'), std::string::npos);
    ASSERT_TRUE(a->GetJSON() && c->GetJSON());
    EXPECT_NE(*a->GetJSON(), *c->GetJSON());  // each holds the save of its moment

    auto index = Files::ReadAll(dataDir() / "SHDB.txt");
    ASSERT_TRUE(index);
    // Reading the index back through FromJson checks that it parses and keeps the order of the
    // snapshots, which a text search alone would not show.
    auto reread = SnapShotDB::FromJson(*index);
    ASSERT_TRUE(reread);
    EXPECT_EQ(Files(reread->snapShot), (std::vector<std::string>{a->file, b->file, c->file}));
    EXPECT_NE(index->find("\"timestamp\":" + std::to_string(a->timestamp)), std::string::npos);
}

// The clock isn't moved between the two calls, so a file name built from the time alone would come
// out the same twice. Removing the first would then take the second's save with it, which the last
// check would notice.
TEST_F(SnapshotStoreTest, TwoSnapshotsInOneTickKeepTwoFiles) {
    auto first = CheatsManager::MakeSnapshot(TypeSH::demand);
    auto second = CheatsManager::MakeSnapshot(TypeSH::demand);
    EXPECT_NE(first->file, second->file);
    CheatsManager::RemoveSnapshot(first);
    EXPECT_TRUE(second->GetJSON().has_value());
}

TEST_F(SnapshotStoreTest, AFullStoreDropsItsOldestHeadAndRelinksEverySuccessor) {
    // With room for three, the fourth snapshot pushes out the oldest. Its successor b becomes the
    // head of the chain, so b's link back must be emptied and the save file of a deleted.
    CheatsManager::MaxSnapShots(3);
    auto a = Take(1), b = Take(2), c = Take(3);
    auto d = Take(4);
    auto all = CheatsManager::GetAllSnapShots();
    EXPECT_EQ(Files(all), (std::vector<std::string>{b->file, c->file, d->file}));
    EXPECT_EQ(b->prevFile, "");
    EXPECT_FALSE(Files::Exists(dataDir() / "SnapShots" / (a->file + ".txt")));

    // Every ordinary snapshot follows an important one: nothing can go.
    CheatsManager::MaxSnapShots(1);
    auto kept = CheatsManager::GetAllSnapShots();
    // The returned list points at the store's own records, so marking them here changes what the
    // next capacity check sees.
    for (auto& record : kept) record->important = true;
    auto e = Take(5);
    EXPECT_FALSE(e->important);
    // The store now holds three important snapshots and e, which comes after them in the chain.
    // Taking f finds no ordinary head to drop, so the store logs the message and grows past its
    // limit of 1: three kept, e and f make five.
    auto f = Take(6);
    EXPECT_TRUE(Logged("Nothing to delete!!(SNAPSHOTS exceed the indicated size: 1)"));
    EXPECT_EQ(CheatsManager::GetAllSnapShots().size(), 5u);
    (void)f;
}

TEST_F(SnapshotStoreTest, DroppingAHeadAlsoFreesABranchThatStartedFromIt) {
    auto a = Take(1), b = Take(2);
    auto& db = *CheatsManager::SHDB();
    // A later branch that started from the head.
    SnapShot branchStart = *b;
    // The copy of b gets its own file name and a link back to a, so a now has two successors: b on
    // branch 0 and this one on branch 1. The nextFile of a can name only one of them.
    branchStart.file = "Branch_start";
    branchStart.prevFile = a->file;
    branchStart.branch = 1;
    db.AddExternalSnapshot("{}", branchStart);
    // An important snapshot isn't dropped, so the added record is made ordinary to keep importance
    // out of this case.
    db.snapShot.back()->important = false;
    // Three records are stored already, so the next snapshot exceeds the limit and a has to go.
    // Both of its successors must then lose their link to it.
    CheatsManager::MaxSnapShots(3);
    Take(3);
    for (const auto& record : CheatsManager::GetAllSnapShots())
        EXPECT_NE(record->prevFile, a->file) << record->file;
}

TEST_F(SnapshotStoreTest, RestoreShiftsGameTimeAndStartsABranch) {
    auto a = Take(10), b = Take(20), c = Take(30);
    (void)c;
    // The 99 is in none of the three snapshots. It can only come back at the end through the
    // "Present" snapshot that the restore takes before it overwrites the save.
    SetCoins(99);
    manager->RestoreSnapshot(b);
    StepFrames(2);

    EXPECT_EQ(Coins(), 20);
    auto all = CheatsManager::GetAllSnapShots();
    // The snapshot of the present is appended last. It stays on branch 0, the line being left,
    // although the current branch has become 1 by now.
    auto present = all.back();
    EXPECT_EQ(present->name, "Present");
    EXPECT_EQ(present->Type(), TypeSH::trigger);
    EXPECT_EQ(present->branch, 0);
    // The two keys have opposite roles: the first names the snapshot that leads back to the
    // present, the second the one the game was restored to.
    EXPECT_EQ(PlayerPrefs::GetString("SnapShotOriginal"), present->file);
    EXPECT_EQ(PlayerPrefs::GetString("SnapShotRestores"), b->file);
    EXPECT_EQ(CheatsManager::lastBranchId(), 1);
    EXPECT_EQ(CheatsManager::currentBranchId(), 1);

    // Game time runs on from the snapshot's time.
    EXPECT_EQ(NTimeManager::CurrentTime(), b->Timestamp());
    AdvanceDate(engine::TimeSpan::FromSeconds(90));
    EXPECT_EQ(NTimeManager::CurrentTime(),
              b->Timestamp().AddTicks(90 * engine::TimeSpan::TicksPerSecond));

    // The next snapshot starts branch 1 from the restored one.
    auto next = Take(21);
    EXPECT_EQ(next->branch, 1);
    // The link back crosses branches: the first snapshot of branch 1 follows b of branch 0, not c,
    // which is the last one taken before the restore.
    EXPECT_EQ(next->prevFile, b->file);
    EXPECT_EQ(next->name.rfind("Snapshot-1-", 0), 0u);

    // Back to the present: the clock keys go, and so does the "Present" snapshot.
    manager->RestoreSnapshot(present);
    StepFrames(2);
    // Returning to the present gives back the coins held just before the first restore, not the 21
    // set on branch 1.
    EXPECT_EQ(Coins(), 99);
    for (const char* key :
         {"SnapShotOriginal", "SnapShotRestores", "SnapShotDateTime", "SnapShotRealTime"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(CheatsManager::SHDB()->FindByFile(present->file), nullptr);
    (void)a;
}

TEST_F(SnapshotStoreTest, RestoringTheTailOfAChainKeepsItsBranch) {
    auto a = Take(1);
    Take(2);
    auto all = CheatsManager::GetAllSnapShots();
    manager->RestoreSnapshot(a);  // first restore: "Present" is added to branch 0
    StepFrames(2);
    EXPECT_EQ(CheatsManager::currentBranchId(), 1);
    // Nothing follows this snapshot on its branch, so play can go on from it without splitting the
    // line. Restoring it therefore opens no branch 2, and both counters stay at 1.
    auto tail = Take(3);  // branch 1's only snapshot
    manager->RestoreSnapshot(tail);
    StepFrames(2);
    EXPECT_EQ(CheatsManager::currentBranchId(), 1);
    EXPECT_EQ(CheatsManager::lastBranchId(), 1);
}

TEST_F(SnapshotStoreTest, RestoringASnapshotWithoutItsFileChangesNothing) {
    auto a = Take(5);
    SetCoins(42);
    // Only the save file goes, while the record stays in the store, so the restore meets a record
    // that has nothing to load.
    Files::DeleteRecursive(dataDir() / "SnapShots" / (a->file + ".txt"));
    manager->RestoreSnapshot(a);
    StepFrames(2);
    EXPECT_EQ(Coins(), 42);
    // The record without a file is removed during the failed attempt, and no "Present" snapshot is
    // left behind. A file that exists but can't be read is treated differently: its record stays.
    EXPECT_TRUE(CheatsManager::GetAllSnapShots().empty());
    for (const char* key :
         {"SnapShotOriginal", "SnapShotRestores", "SnapShotDateTime", "SnapShotRealTime"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(CheatsManager::currentBranchId(), 0);
    // The failed restore must not end the routine that takes the automatic snapshots.
    EXPECT_TRUE(manager->snapshotRoutineRunning());
}

// A save file that is there but can't be applied: first restores and later
// ones alike leave the clock, the branch, the restore keys and the save as
// they were, and the snapshot stays in the store.
TEST_F(SnapshotStoreTest, RestoringASnapshotThatCantBeReadChangesNothing) {
    const char* kKeys[] = {"SnapShotOriginal", "SnapShotRestores", "SnapShotDateTime",
                           "SnapShotRealTime", "branchId",         "currBranchId"};
    // The texts are one that isn't JSON, an empty file, an array cut short and a lone object. The
    // cases that follow a successful restore come last because all of them share one store, and
    // the check on the routine at the end holds only while no restore has succeeded.
    const struct {
        const char* text;
        bool afterAnotherRestore;
    } cases[] = {{"not a save", false},    {"", false},          {"[{\"value\":\"1\"", false},
                 {"{\"value\":1}", false}, {"not a save", true}, {"[{\"value\":\"1\"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.afterAnotherRestore ? " after a restore" : ""));
        auto good = Take(5);
        auto a = Take(6);
        Take(7);
        if (c.afterAnotherRestore) manager->RestoreSnapshot(good);
        StepFrames(2);
        SetCoins(42);
        std::map<std::string, std::string> before;
        for (const char* key : kKeys) before[key] = PlayerPrefs::GetString(key, "(none)");
        // These two keys hold integers, so what the loop above read for them as text is replaced
        // here. The checks below compare the integer readings, with -1 standing for an absent key.
        for (const char* key : {"branchId", "currBranchId"})
            before[key] = std::to_string(PlayerPrefs::GetInt(key, -1));
        // Counted anew in each round, after the good restore, because earlier rounds leave their
        // snapshots in the store and a first restore adds "Present".
        size_t count = CheatsManager::GetAllSnapShots().size();
        engine::DateTime gameTime = NTimeManager::CurrentTime();

        // The file is overwritten after the snapshot was taken, so the record is intact and only
        // the content of the save is wrong.
        ASSERT_TRUE(Files::WriteAll(dataDir() / "SnapShots" / (a->file + ".txt"), c.text));
        manager->RestoreSnapshot(a);
        StepFrames(2);

        EXPECT_EQ(Coins(), 42);
        EXPECT_EQ(CheatsManager::GetAllSnapShots().size(), count);
        for (const char* key :
             {"SnapShotOriginal", "SnapShotRestores", "SnapShotDateTime", "SnapShotRealTime"})
            EXPECT_EQ(PlayerPrefs::GetString(key, "(none)"), before[key]) << key;
        for (const char* key : {"branchId", "currBranchId"})
            EXPECT_EQ(std::to_string(PlayerPrefs::GetInt(key, -1)), before[key]) << key;
        // The frames stepped in between move the clock a little, so equality would be too strict.
        // Moving to the time of a would shift it by about a minute, since a lies one minute from
        // both the snapshot before it and the one after, far outside the five seconds allowed.
        EXPECT_LT((NTimeManager::CurrentTime() - gameTime).Duration(),
                  engine::TimeSpan::FromSeconds(5));
        EXPECT_TRUE(Logged("The snapshot " + a->name + " can't be restored"));
        if (!c.afterAnotherRestore) EXPECT_TRUE(manager->snapshotRoutineRunning());
    }
}

TEST_F(SnapshotStoreTest, AutomaticSnapshotsFollowThePeriod) {
    StepSeconds(31);
    EXPECT_TRUE(CheatsManager::GetAllSnapShots().empty());  // period 0: none
    // The new period takes effect only once the idle wait begun under period 0 has ended, hence
    // the 31 seconds below. How much of them is left for snapshots isn't fixed, so the check asks
    // for one or more.
    CheatsManager::TimeToSnapshot(5);
    StepSeconds(31);  // the idle wait ends within 30 s
    size_t taken = CheatsManager::GetAllSnapShots().size();
    EXPECT_GE(taken, 1u);
    // The switch stops the timer without touching the period. Eleven seconds cover two periods of
    // five, so a timer still running would have added a snapshot.
    CheatsManager::disableSnapShotsTimer() = true;
    StepSeconds(11);
    EXPECT_EQ(CheatsManager::GetAllSnapShots().size(), taken);
    CheatsManager::disableSnapShotsTimer() = false;
    CheatsManager::TimeToSnapshot(-5);  // a negative period is off
    // The first 40 seconds let a wait that is already under way run out, and a snapshot taken in
    // them is not held against the test. The count read after them must then stay the same for
    // another 40.
    StepSeconds(40);
    size_t after = CheatsManager::GetAllSnapShots().size();
    StepSeconds(40);
    EXPECT_EQ(CheatsManager::GetAllSnapShots().size(), after);
}

TEST_F(SnapshotStoreTest, AnIndexNamingAPathOutsideTheStoreIsNotTrusted) {
    auto index = SnapShotDB::FromJson(
        R"({"snapShot":[{"file":"../../prefs"},{"file":"ok_name"},{"file":".."}]})");
    ASSERT_TRUE(index);
    ASSERT_EQ(index->snapShot.size(), 1u);
    EXPECT_EQ(index->snapShot[0]->file, "ok_name");
    EXPECT_FALSE(SnapShot::SaveFilePath("a/b").has_value());
}

TEST_F(SnapshotStoreTest, UploadAndDownloadRoundTripThroughTheQaServer) {
    auto a = Take(77);
    int uploadedId = -1;
    CheatsManager::OnUploadSetSuccess().Add([&](int id) { uploadedId = id; });
    CheatsManager::UploadSnapshot(a);
    ASSERT_TRUE(StepUntil([&] { return uploadedId > 0; }));
    auto upload = qa.LastRequest();
    std::vector<std::string> names;
    for (const auto& [name, value] : upload->formFields) names.push_back(name);
    // The list is compared with its order and its repeats: "version" is sent twice, once before
    // and once after the bundle name, which a map of the fields would hide.
    EXPECT_EQ(names,
              (std::vector<std::string>{"json", "name", "description", "deviceUniqueIdentifier",
                                        "version", "bundleName", "version", "creationTime"}));
    EXPECT_EQ(upload->Form("creationTime"), a->Timestamp().ToString());

    // Download it twice: one record, and the dialog applies it.
    SetCoins(1);
    int downloads = 0;
    CheatsManager::OnDownloadSetSuccess().Add([&] { ++downloads; });
    for (int i = 0; i < 2; ++i) {
        CheatsManager::DownloadSnapshot(std::to_string(uploadedId + 0));
        ASSERT_TRUE(StepUntil([&] { return downloads == i + 1; }));
    }
    int online = 0;
    SnapShotDB::Record downloaded;
    // Downloads are told apart by their kind. Two downloads of the same id must leave one online
    // record, so the second replaces or reuses the first.
    for (const auto& record : CheatsManager::GetAllSnapShots())
        if (record->Type() == TypeSH::online) ++online, downloaded = record;
    ASSERT_EQ(online, 1);
    EXPECT_EQ(downloaded->idServer, uploadedId);
    EXPECT_TRUE(downloaded->important);
    EXPECT_EQ(downloaded->os, "Android");
    auto dialogs = engine::NativeDialog::Open();
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.back().second->title, "Snapshot download");
    EXPECT_EQ(dialogs.back().second->message,
              "Snapshot " + std::to_string(uploadedId) + " downloaded successfully");
    // The download only stores the snapshot; it is this button of the dialog that applies it to
    // the game.
    engine::NativeDialog::Press(dialogs.back().first, 1);
    StepFrames(2);
    EXPECT_EQ(Coins(), 77);

    // A downloaded snapshot is never uploaded; one without its file fails.
    size_t before = qa.Requests().size();
    CheatsManager::UploadSnapshot(downloaded);
    bool failed = false;
    CheatsManager::OnUploadSetFail().Add([&] { failed = true; });
    auto b = Take(3);
    Files::DeleteRecursive(dataDir() / "SnapShots" / (b->file + ".txt"));
    CheatsManager::UploadSnapshot(b);
    // Gives a request sent by mistake time to arrive before the count is compared. Both uploads
    // must be stopped before anything reaches the server, though only the one that lost its file
    // is known to report a failure.
    StepAWhile(10);
    EXPECT_TRUE(failed);
    EXPECT_EQ(qa.Requests().size(), before);
}

TEST_F(SnapshotStoreTest, TheStoreIsOffWithoutTheOpenCheatsCode) {
    // Init reads the stored codes again, so emptying them first turns off a store that SetUp had
    // opened. Each call must then do nothing: a null record, a count of zero and the logged hint.
    PlayerPrefs::SetString("CEMS", "{}");
    manager->Init();
    EXPECT_EQ(CheatsManager::MakeSnapshot(TypeSH::demand), nullptr);
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 0);
    CheatsManager::ReciveSnapshot("{}", SnapShot{});
    // The two escaped bytes are the UTF-8 form of ñ. The literal is split after them because a hex
    // escape takes in every hex digit that follows, and the E and B that start the next words are
    // hex digits.
    EXPECT_TRUE(
        Logged("Usa \xC3\xB1"
               "EnrollMeNow y \xC3\xB1"
               "Brimfalloq para acceder a las snapshots"));
}

}  // namespace
