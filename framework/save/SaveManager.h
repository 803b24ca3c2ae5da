#pragma once
// The saved-variable store as every caller sees it. The catalogue
// "SaveManager/CollectionsNew" says which variables exist; their values live
// in one JSON document under the preference "CollectionN", written 3 s after
// the last change (and at the latest 10 s after the first unsaved one).
// Main loop only.
//
// Typed access addresses a variable by collection and variable name, by GUID,
// or by a text holding either a GUID or "collection:variable". Reads of a
// variable the catalogue lacks give the caller's default; writes to one do
// nothing.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Guid.h"
#include "framework/save/GlobalVars.h"
#include "framework/save/PersistentTypeData.h"
#include "framework/save/SaveController.h"
#include "framework/save/VariableBase.h"

namespace Quorlin::VarnoxFramework {

class OldSave;

using SaveDeserialized = engine::Event<>;
using SaveRestoreBackUp = engine::Event<>;

class SaveManager {
public:
    static constexpr const char* idToDelete = "ToDelete";
    static constexpr const char* kCollectionKey = "CollectionN";
    static constexpr const char* kUnreadableKey = "CollectionN.unreadable";
    static constexpr const char* kLegacyKey = "Collection";
    static constexpr const char* kLegacyBackupKey = "OldCollection";
    static constexpr const char* kCataloguePath = "SaveManager/CollectionsNew";
    static constexpr const char* kLegacyMappingPath = "SaveManager/Collections";

    // Raised after every load of the values, and after a restored backup.
    static SaveDeserialized OnDeserializeSave;
    static SaveRestoreBackUp OnSaveRestoreBackUp;
    // Named values of the run; never saved.
    static VarnoxFramework::GlobalVars GlobalVars;

    static bool Initialized() { return initialized_; }
    static void Initialize();
    // Reloads the catalogue and the values (pending changes are written first).
    static void RestartCollection();
    // Writes the values. A failed write leaves the store dirty and tries again later.
    static void Serialize();
    static void Deserialize();
    // The text stored under "CollectionN" (changes still in the countdown are not in it).
    static std::string MakeBackup();
    static void RestoreBackup(const std::string& json);

    // Takes a legacy save over once, then keeps its text under "OldCollection".
    static void OldSave();
    static bool CheckCollection();
    static void RestoreOldSave();

    static std::unique_ptr<SaveController> GetSaveFileDefinition();
    static SaveController* SaveScritableFile();

    static std::string CollectionPlayerPref();
    // False when the preferences could not take it (a full disk).
    static bool CollectionPlayerPref(const std::string& text);
    static bool CollectionPlayerPrefExist();
    static std::string OldSavePlayerPref();
    static void OldSavePlayerPref(const std::string& text);
    static std::string OldSaveBackup();
    static void OldSaveBackup(const std::string& text);

    static const VariableBase* GetPersistentVariableBase(const engine::Guid& id);
    static const VariableBase* GetPersistentVariableBase(const std::string& collection,
                                                         const std::string& name);
    // By "collection:variable" or by the GUID text exactly as authored.
    static const VariableBase* GetPersistentVariableBase(const std::string& text);
    static bool ExistPersistentVariable(const engine::Guid& id);
    static bool ExistPersistentVariable(const std::string& collection, const std::string& name);
    static bool ExistPersistentVariable(const std::string& text);
    static bool ExistCollection(const std::string& name);

    // Typed reads. `isDefault` is set when the result is not a stored value.
    template <class T>
    static T GetPersistentVariable(const engine::Guid& id, bool& isDefault, const T& defaultValue) {
        CheckValueType<T>();
        Initialize();
        return Read(GetPersistentVariableBase(id), isDefault, defaultValue);
    }

    template <class T>
    static T GetPersistentVariable(const engine::Guid& id, const T& defaultValue) {
        bool isDefault = false;
        return GetPersistentVariable(id, isDefault, defaultValue);
    }

    template <class T>
    static T GetPersistentVariable(const std::string& collection, const std::string& name,
                                   bool& isDefault, const T& defaultValue) {
        CheckValueType<T>();
        Initialize();
        return Read(GetPersistentVariableBase(collection, name), isDefault, defaultValue);
    }

    template <class T>
    static T GetPersistentVariable(const std::string& collection, const std::string& name,
                                   const T& defaultValue) {
        bool isDefault = false;
        return GetPersistentVariable(collection, name, isDefault, defaultValue);
    }

    template <class T>
    static T GetPersistentVariable(const std::string& text, bool& isDefault,
                                   const T& defaultValue) {
        CheckValueType<T>();
        Initialize();
        return Read(GetPersistentVariableBase(text), isDefault, defaultValue);
    }

    template <class T>
    static T GetPersistentVariable(const std::string& text, const T& defaultValue) {
        bool isDefault = false;
        return GetPersistentVariable(text, isDefault, defaultValue);
    }

    // Typed writes.
    template <class T>
    static void SetPersistentVariable(const engine::Guid& id, const T& value) {
        CheckValueType<T>();
        Initialize();
        if (id == engine::Guid::Empty()) return;
        Write(Definition(id), value);
    }

    template <class T>
    static void SetPersistentVariable(const std::string& collection, const std::string& name,
                                      const T& value) {
        CheckValueType<T>();
        Initialize();
        SetPersistentVariable(catalogue_->GetVariableID(collection, name), value);
    }

    template <class T>
    static void SetPersistentVariable(const std::string& text, const T& value) {
        CheckValueType<T>();
        Initialize();
        const VariableBase* variable = GetPersistentVariableBase(text);
        if (variable) SetPersistentVariable(variable->IdVariable(), value);
    }

    // Process-wide named values.
    template <class T>
    static void SetGlobalVar(const std::string& name, T value) {
        Initialize();
        GlobalVars.Set(name, std::move(value));
    }
    template <class T>
    static T GetGlobalVar(const std::string& name, const T& defaultValue) {
        Initialize();
        return GlobalVars.Get(name, defaultValue);
    }
    static std::optional<std::string> GetStringGlobalVar(const std::string& name);
    static std::optional<std::type_index> GetGlobalType(const std::string& name);
    static bool ExistVar(const std::string& name);

private:
    template <class T>
    static constexpr void CheckValueType() {
        static_assert(!std::is_pointer_v<T> && !std::is_array_v<T>, "pass text as std::string");
    }

    template <class T>
    static T Read(const VariableBase* variable, bool& isDefault, const T& defaultValue) {
        isDefault = true;
        if (!variable) return defaultValue;
        auto value = variable->TryGetValue<T>();
        if (!value) return defaultValue;
        isDefault = !variable->saved();
        return std::move(*value);
    }

    // A record goes only into a record variable, a simple value only into a
    // simple one; any other pair is refused without a word.
    template <class T>
    static void Write(VariableBase* variable, const T& value) {
        if (!variable) return;
        bool recordValue = !PersistentTypeData::IsSimple<T>();
        bool recordVariable = variable->IdType() == TypeData::Null;
        if (recordValue != recordVariable) return;
        variable->SetValue(value);
    }

    static VariableBase* Definition(const engine::Guid& id);
    static void StartCollections();
    static void LoadValues();
    static void EnsureResetRegistered();
    static void Reset();

    static bool initialized_;
    static std::unique_ptr<SaveController> catalogue_;
};

}  // namespace Quorlin::VarnoxFramework
