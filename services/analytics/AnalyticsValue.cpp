/*
 * Turns each kind of number into text when the value is built, so that afterwards only a string is
 * kept and passed on.
 */
#include "services/analytics/AnalyticsValue.h"

#include "engine/core/NumberText.h"

namespace Quorlin::VarnoxFramework {

using engine::NumberText;

AnalyticsValue::AnalyticsValue(int value) : text_(NumberText::FormatInt(value)) {}
AnalyticsValue::AnalyticsValue(long value) : text_(NumberText::FormatInt(value)) {}
AnalyticsValue::AnalyticsValue(long long value) : text_(NumberText::FormatInt(value)) {}
AnalyticsValue::AnalyticsValue(double value) : text_(NumberText::FormatDouble(value)) {}
AnalyticsValue::AnalyticsValue(float value) : text_(NumberText::FormatFloat(value)) {}
// Without its own overload a bool would be promoted to int and be sent as a digit instead of a
// word.
AnalyticsValue::AnalyticsValue(bool value) : text_(NumberText::FormatBool(value)) {}

}  // namespace Quorlin::VarnoxFramework
