/*
 * Applies arithmetic, assignment, reset and negation to saved variables whose values are read and
 * written as text. JSONAssimilation turns a JSON batch into operations and passes them to
 * VariablesAssimilation, which looks up each variable by id and hands the ones it finds to
 * ApplyOperation. Arithmetic parses the value and the operand to double, computes in double and
 * formats the result for the variable's own type. A refused operation returns before the
 * definition is written, which is what keeps the old value.
 */
#include "framework/save/queries/VariableOperations.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/serial/Json.h"
#include "framework/save/PersistentTypeData.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveManager.h"
#include "framework/save/VariableBase.h"
#include "framework/save/VariableValueText.h"

namespace Quorlin::VarnoxFramework {

namespace {

using engine::Log;
using engine::NumberText;

bool IsNumeric(TypeData type) {
    return type == TypeData::Int || type == TypeData::Float || type == TypeData::Double;
}

// Returns false in every case, so a caller can log and give up in one return statement. Call it
// before any write, since the message says the value is unchanged.
bool Refuse(const OperationOnVariable& operation, const VariableBase& definition,
            const std::string& why) {
    Log::Error(VarOperationName(operation.operation) + " on " + definition.FullPath() + ": " + why +
               "; the value is left as it is");
    return false;
}

// The refusal is already logged when this returns none, so callers just return false. The what
// text tells the log whether the stored value or the operand was unreadable.
std::optional<double> ReadNumber(const std::string& text, const char* what,
                                 const OperationOnVariable& operation,
                                 const VariableBase& definition) {
    auto number = NumberText::ParseDouble(text);
    if (!number)
        Refuse(operation, definition, std::string(what) + " \"" + text + "\" is not a number");
    return number;
}

// A zero divisor is not stopped here: 5 / 0 gives infinity and fmod(5, 0) gives NaN, which
// ResultText turns down for Int but formats for Float and Double.
double Compute(VarOperations operation, double x, double v) {
    switch (operation) {
        case VarOperations::Addition:
            return x + v;
        case VarOperations::Subtraction:
            return x - v;
        case VarOperations::Multiplication:
            return x * v;
        case VarOperations::Division:
            return x / v;
        case VarOperations::Modulus:
            // The result takes the sign of x: -7 and 3 give -1, not 2.
            return std::fmod(x, v);
        case VarOperations::Exponentiation:
            return std::pow(x, v);
        case VarOperations::Floor:
            // Takes the v-th root and rounds nothing, whatever the name says: 16 with 2 gives 4.
            return std::pow(x, 1.0 / v);
        default:
            return x;
    }
}

// The result in the variable's text form; none when an integer result does not fit.
std::optional<std::string> ResultText(TypeData type, double result) {
    if (type == TypeData::Int) {
        // The fraction is dropped towards zero before the range check, so 3.5 is stored as 3 and
        // -3.5 as -3.
        double whole = std::trunc(result);
        // NaN makes both range comparisons false, so without isfinite it would reach the cast to
        // int32_t, which is undefined for it.
        if (!std::isfinite(whole) || whole < std::numeric_limits<int32_t>::min() ||
            whole > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        return VariableValueText::Format(VariableValueText::Wrap(static_cast<int32_t>(whole)));
    }
    if (type == TypeData::Float) {
        constexpr double kLargest = std::numeric_limits<float>::max();
        // A finite result beyond the float range becomes infinity of the same sign: 1e39 is stored
        // as infinity, where an Int would be refused.
        float single = std::isfinite(result) && std::abs(result) > kLargest
                           ? std::copysign(std::numeric_limits<float>::infinity(), float(result))
                           : static_cast<float>(result);
        return VariableValueText::Format(VariableValueText::Wrap(single));
    }
    return VariableValueText::Format(VariableValueText::Wrap(result));
}

bool Store(VariableBase& definition, const OperationOnVariable& operation, TypeData type,
           double result) {
    auto text = ResultText(type, result);
    if (!text) {
        return Refuse(operation, definition,
                      "the result " + NumberText::FormatDouble(result) + " is no 32-bit integer");
    }
    definition.Value(*text);
    return true;
}

// Flips a bool or changes a number's sign; the operand in operation.value is not read.
bool Negate(VariableBase& definition, const OperationOnVariable& operation,
            const std::string& current) {
    if (definition.IdType() == TypeData::Bool) {
        auto flag = NumberText::ParseBool(current);
        if (!flag) return Refuse(operation, definition, "\"" + current + "\" is not a bool");
        definition.Value(NumberText::FormatBool(!*flag));
        return true;
    }
    auto x = ReadNumber(current, "the value", operation, definition);
    if (!x) return false;
    // A valid Int can fail only at the bottom of its range: -2147483648 negates to 2147483648, one
    // more than the largest. ResultText serves just as the range test here; the text written comes
    // from FormatDouble.
    if (definition.IdType() == TypeData::Int && !ResultText(TypeData::Int, -*x)) {
        return Refuse(operation, definition,
                      "the result " + NumberText::FormatDouble(-*x) + " is no 32-bit integer");
    }
    definition.Value(NumberText::FormatDouble(-*x));
    return true;
}

// Both texts must parse before anything is computed or written. A bad stored value is reported
// ahead of a bad operand, so only one of the two is logged.
bool Calculate(VariableBase& definition, const OperationOnVariable& operation,
               const std::string& current) {
    auto x = ReadNumber(current, "the value", operation, definition);
    if (!x) return false;
    auto v = ReadNumber(operation.value, "the operand", operation, definition);
    if (!v) return false;
    return Store(definition, operation, definition.IdType(), Compute(operation.operation, *x, *v));
}

// Returns null, with a warning logged, when the id text is not a GUID, when there is no catalogue
// or when the catalogue lacks the id. The last two share one message.
VariableBase* FindDefinition(const OperationOnVariable& operation) {
    auto id = operation.guidVariable();
    if (!id) {
        Log::Warning("\"" + operation.idVariable + "\" is not a variable id; operation skipped");
        return nullptr;
    }
    SaveController* catalogue = SaveManager::SaveScritableFile();
    VariableBase* definition = catalogue ? catalogue->GetVariable(*id) : nullptr;
    if (!definition) {
        Log::Warning("No saved variable has the id " + id->ToString() + "; operation skipped");
    }
    return definition;
}

}  // namespace

bool VariableOperations::ApplyOperation(VariableBase& definition,
                                        const OperationOnVariable& operation) {
    TypeData type = definition.IdType();
    std::string current = definition.Value();
    Log::Info(VarOperationName(operation.operation) + " " + PersistentTypeData::Name(type) + " " +
              current);
    VarOperations code = operation.operation;
    // Reset and Assign come before the type checks because they take any type and don't parse the
    // current value, so they also work on one that is no longer a number.
    if (code == VarOperations::Reset) {
        definition.Value(definition.DefaultValue());
        return true;
    }
    if (code == VarOperations::Assign) {
        definition.Value(operation.value);
        return true;
    }
    bool negatable = type != TypeData::String && type != TypeData::Null &&
                     type != TypeData::DateTime && PersistentTypeData::IsKnown(type);
    if (code == VarOperations::Negation && negatable) return Negate(definition, operation, current);
    // Relies on the enum's order: a code that sorts before Addition is turned away, so a new
    // arithmetic operation has to come after it. Negation of a String ends here too, as does
    // Addition on a Bool.
    if (code < VarOperations::Addition || !IsNumeric(type)) {
        Log::Warning("Invalid operation for variable type");
        return false;
    }
    return Calculate(definition, operation, current);
}

// Returns true even when operations were skipped or refused, so only the log tells. Operations on
// one variable build on each other: Assign 5, then Addition 2, leaves 7 in an Int.
bool VariableOperations::VariablesAssimilation(const std::vector<OperationOnVariable>& operations) {
    for (const OperationOnVariable& operation : operations) {
        if (VariableBase* definition = FindDefinition(operation))
            ApplyOperation(*definition, operation);
    }
    return true;
}

bool VariableOperations::JSONAssimilation(std::string_view json) {
    std::string error;
    auto document = engine::serial::Parse(json, &error);
    // Points into document, which therefore has to outlive the loop below.
    const engine::serial::Json* list =
        document && document->is_object() && document->contains("Variables")
            ? &document->at("Variables")
            : nullptr;
    if (!list || !list->is_array()) {
        Log::Error("The variable operations can't be read: " +
                   (error.empty() ? std::string("no \"Variables\" list") : error));
        return false;
    }
    std::vector<OperationOnVariable> operations;
    for (const auto& entry : *list) {
        auto operation = engine::serial::FromJson<OperationOnVariable>(entry);
        if (operation) {
            operations.push_back(std::move(*operation));
        } else {
            Log::Warning("A variable operation can't be read and is skipped: " +
                         engine::serial::Dump(entry));
        }
    }
    // Nothing is applied until the whole list has been read. An empty list, or one with only
    // unreadable entries, still returns true.
    return VariablesAssimilation(operations);
}

}  // namespace Quorlin::VarnoxFramework
