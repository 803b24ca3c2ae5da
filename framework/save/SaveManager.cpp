/*
 * Holds the one live catalogue and moves its values between memory and the preferences. The first
 * call that needs the catalogue goes through Initialize, which loads it, builds its indexes, reads
 * the stored values, takes over a legacy save if there is one and then raises OnDeserializeSave.
 * Lookups by GUID, by names or by text all end in that catalogue. Serialize stores the document
 * text and tells SaveController how it went, which either stops the countdown or starts it again.
 */
#include "framework/save/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Json.h"
#include "framework/save/OldSave.h"
#include "framework/save/OldSaveParser.h"
#include "framework/save/SaveDocument.h"

namespace Quorlin::VarnoxFramework {

using engine::Log;
using engine::PlayerPrefs;

SaveDeserialized SaveManager::OnDeserializeSave;
SaveRestoreBackUp SaveManager::OnSaveRestoreBackUp;
GlobalVars SaveManager::GlobalVars;
bool SaveManager::initialized_ = false;
std::unique_ptr<SaveController> SaveManager::catalogue_;

namespace {

// "collection:variable[:anything]" -> the first two pieces.
std::pair<std::string, std::string> SplitPath(const std::string& text) {
    // "Player:Level:x" has colons at 6 and 12 and gives "Player" and "Level". Without a second
    // colon the count is huge and substr cuts it to the rest of the text. With no colon at all
    // both pieces would be the whole text, so callers check IsPath first.
    size_t first = text.find(':');
    size_t second = text.find(':', first + 1);
    return {text.substr(0, first), text.substr(first + 1, second - first - 1)};
}

bool IsPath(const std::string& text) {
    return text.find(':') != std::string::npos;
}

// A missing asset or one of another type gives none without a log entry; only an unreadable one is
// reported. `description` is filled only on success. Inside SaveManager the name OldSave finds the
// method, so the type is used out here.
std::optional<OldSave> LoadLegacyMapping(std::string& description) {
    auto asset = engine::Resources::LoadDataAsset(SaveManager::kLegacyMappingPath);
    if (!asset || asset->type != OldSave::kFullName) return std::nullopt;
    auto mapping = engine::serial::FromJson<OldSave>(asset->data);
    if (!mapping) {
        Log::Error("The old save mapping \"" + std::string(SaveManager::kLegacyMappingPath) +
                   "\" can't be read");
        return std::nullopt;
    }
    description = "Collections (" + asset->type + ")";
    return mapping;
}

}  // namespace

void SaveManager::EnsureResetRegistered() {
    // The local static makes the registration happen once per process, however often Initialize
    // runs.
    static const bool registered = engine::RegisterStaticReset(&SaveManager::Reset);
    (void)registered;
}

// Writes nothing: changes still in the countdown go with the catalogue. Listeners are dropped too
// and must subscribe again; the next Initialize loads everything afresh.
void SaveManager::Reset() {
    SaveController::retryDelay = SaveController::saveVarTimer;
    SaveController::StopSaveTimer();
    initialized_ = false;
    catalogue_.reset();
    OnDeserializeSave.Clear();
    OnSaveRestoreBackUp.Clear();
    GlobalVars.Clear();
}

void SaveManager::Initialize() {
    EnsureResetRegistered();
    if (!initialized_) StartCollections();
}

void SaveManager::StartCollections() {
    if (!catalogue_) catalogue_ = GetSaveFileDefinition();
    if (!catalogue_) {
        Log::Error("The variable catalogue \"" + std::string(kCataloguePath) +
                   "\" is missing; no saved variable can be read or written");
        // An empty catalogue stands in, so later calls have an object to work on and their lookups
        // find nothing.
        catalogue_ = std::make_unique<SaveController>();
    }
    catalogue_->BuildIndexes();
    // Must be set before Deserialize, which would otherwise call Initialize and come back here
    // without end.
    initialized_ = true;
    Deserialize();
}

void SaveManager::RestartCollection() {
    // The reload reads the values back from the preferences, so pending changes have to be there
    // first.
    if (initialized_ && SaveController::IsDirty()) Serialize();
    catalogue_.reset();
    initialized_ = false;
    Initialize();
}

// Each call loads a separate object whose indexes aren't built yet; the live one comes from
// SaveScritableFile. A missing asset isn't logged here because StartCollections reports every
// null.
std::unique_ptr<SaveController> SaveManager::GetSaveFileDefinition() {
    auto asset = engine::Resources::LoadDataAsset(kCataloguePath);
    if (!asset) return nullptr;
    if (asset->type != SaveController::kFullName) {
        Log::Error("\"" + std::string(kCataloguePath) + "\" is a " + asset->type +
                   ", not a variable catalogue");
        return nullptr;
    }
    auto controller = engine::serial::FromJson<SaveController>(asset->data);
    if (!controller) {
        Log::Error("The variable catalogue \"" + std::string(kCataloguePath) + "\" can't be read");
        return nullptr;
    }
    return std::make_unique<SaveController>(std::move(*controller));
}

// Never null, but still owned by the manager: the pointer ends with the next RestartCollection or
// Reset.
SaveController* SaveManager::SaveScritableFile() {
    Initialize();
    return catalogue_.get();
}

void SaveManager::Serialize() {
    Initialize();
    if (!CollectionPlayerPref(catalogue_->DocumentText())) {
        SaveController::WriteFailed();
        return;
    }
    SaveController::StopSaveTimer();
}

void SaveManager::Deserialize() {
    if (!initialized_) {
        // StartCollections has then already run this method in full; going on would load twice and
        // raise the event twice.
        Initialize();  // which loads the values
        return;
    }
    LoadValues();
    // Runs after the load, so legacy values land on top of the stored ones, and before the event,
    // so listeners see both.
    OldSave();
    OnDeserializeSave.Invoke();
}

void SaveManager::LoadValues() {
    // Emptied first, so that a failed read leaves no values of an earlier load behind.
    catalogue_->SetUserValues({});
    // On a first run the empty list is stored at once. It is written as [], so the key exists from
    // then on.
    if (!CollectionPlayerPrefExist()) {
        Serialize();
        return;
    }
    std::string text = CollectionPlayerPref();
    std::string error;
    // On failure the main key keeps the unreadable text until the next Serialize replaces it.
    auto values = SaveDocument::Read(text, &error);
    if (!values) {
        // Keep what we could not read before anything can overwrite it.
        PlayerPrefs::SetString(kUnreadableKey, text);
        PlayerPrefs::Save();
        Log::Error("The saved variables can't be read (" + error + "); they are kept under \"" +
                   kUnreadableKey + "\" and the game starts from the defaults");
        return;
    }
    catalogue_->SetUserValues(std::move(*values));
}

std::string SaveManager::MakeBackup() {
    return CollectionPlayerPref();
}

void SaveManager::RestoreBackup(const std::string& json) {
    Initialize();
    Log::Error("Restore");
    std::string error;
    // A trial read whose result is thrown away: the stored save is replaced only by a text that
    // Deserialize can read back. The text null passes too and restores an empty list.
    if (!SaveDocument::Read(json, &error)) {
        Log::Error("The backup can't be read (" + error + "); the save is left as it was");
        return;
    }
    CollectionPlayerPref(json);
    PlayerPrefs::Save();
    // Raises OnDeserializeSave, so listeners get that event before OnSaveRestoreBackUp.
    Deserialize();
    OnSaveRestoreBackUp.Invoke();
}

void SaveManager::OldSave() {
    if (!CheckCollection()) return;
    Log::Info("Exist");
    std::string description;
    auto mapping = LoadLegacyMapping(description);
    Log::Info("Scriptble: " + description);
    if (!mapping) return;
    std::string legacyText = OldSavePlayerPref();
    // Every early return leaves the legacy key in place, so the next Deserialize tries again.
    if (!OldSaveParser::OnParse(legacyText, *mapping, *catalogue_)) return;
    // The taken-over values are stored before the legacy save goes, so a
    // kill in between loses nothing.
    Serialize();
    Log::Info("Reading");
    OldSaveBackup(legacyText);
    Log::Info("Set : " + OldSaveBackup());
    // CheckCollection looks only for this key, so deleting it is what keeps the take-over from
    // running at the next load.
    PlayerPrefs::DeleteKey(kLegacyKey);
    Log::Info("Delete");
    PlayerPrefs::Save();
}

bool SaveManager::CheckCollection() {
    return PlayerPrefs::HasKey(kLegacyKey);
}

// Only moves the text back under the legacy key; the take-over itself happens at the next
// Deserialize.
void SaveManager::RestoreOldSave() {
    OldSavePlayerPref(OldSaveBackup());
    PlayerPrefs::DeleteKey(kLegacyBackupKey);
    PlayerPrefs::Save();
}

std::string SaveManager::CollectionPlayerPref() {
    return PlayerPrefs::GetString(kCollectionKey);
}
bool SaveManager::CollectionPlayerPref(const std::string& text) {
    // Not kept by the preferences when refused: the store stays dirty and
    // tries again itself.
    return PlayerPrefs::TrySetString(kCollectionKey, text);
}
bool SaveManager::CollectionPlayerPrefExist() {
    return PlayerPrefs::HasKey(kCollectionKey);
}
std::string SaveManager::OldSavePlayerPref() {
    return PlayerPrefs::GetString(kLegacyKey);
}
void SaveManager::OldSavePlayerPref(const std::string& text) {
    PlayerPrefs::SetString(kLegacyKey, text);
}
std::string SaveManager::OldSaveBackup() {
    return PlayerPrefs::GetString(kLegacyBackupKey);
}
void SaveManager::OldSaveBackup(const std::string& text) {
    PlayerPrefs::SetString(kLegacyBackupKey, text);
}

const VariableBase* SaveManager::GetPersistentVariableBase(const engine::Guid& id) {
    return Definition(id);
}

// The changeable form of the lookup, kept private for the typed writes; callers outside get the
// same definition as const.
VariableBase* SaveManager::Definition(const engine::Guid& id) {
    Initialize();
    return catalogue_->GetVariable(id);
}

const VariableBase* SaveManager::GetPersistentVariableBase(const std::string& collection,
                                                           const std::string& name) {
    Initialize();
    return Definition(catalogue_->GetVariableID(collection, name));
}

const VariableBase* SaveManager::GetPersistentVariableBase(const std::string& text) {
    Initialize();
    // A GUID text holds no colon, so one colon is enough to tell the forms apart. Anything with a
    // colon is looked up by names only.
    if (IsPath(text)) {
        auto [collection, name] = SplitPath(text);
        return GetPersistentVariableBase(collection, name);
    }
    return catalogue_->GetVariable(text);
}

// True when the catalogue defines the variable, whether or not a value was ever stored for it.
bool SaveManager::ExistPersistentVariable(const engine::Guid& id) {
    return GetPersistentVariableBase(id) != nullptr;
}

bool SaveManager::ExistPersistentVariable(const std::string& collection, const std::string& name) {
    return GetPersistentVariableBase(collection, name) != nullptr;
}

bool SaveManager::ExistPersistentVariable(const std::string& text) {
    return GetPersistentVariableBase(text) != nullptr;
}

bool SaveManager::ExistCollection(const std::string& name) {
    Initialize();
    return catalogue_->Collections.CollectionExist(name);
}

// The named values aren't part of the catalogue, but Initialize also registers Reset, which clears
// them. As the first call of a run, this therefore loads the whole save.
std::optional<std::string> SaveManager::GetStringGlobalVar(const std::string& name) {
    Initialize();
    return GlobalVars.GetString(name);
}

std::optional<std::type_index> SaveManager::GetGlobalType(const std::string& name) {
    Initialize();
    return GlobalVars.GetType(name);
}

bool SaveManager::ExistVar(const std::string& name) {
    Initialize();
    return GlobalVars.Exist(name);
}

}  // namespace Quorlin::VarnoxFramework
