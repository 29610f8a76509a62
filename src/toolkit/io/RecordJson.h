#pragma once
#include "platform/serialize/TypeRegistry.h"

#include <optional>
#include <string>

/// JSON text of a record of a registered type, through the type registry's fields; `prettyPrint`
/// indents it by four spaces.
[[nodiscard]] std::string WriteRecordJson(const wb::TypeInfo& type, const void* record, bool prettyPrint);
/// Reads JSON text into a record of a registered type; `source` names the text in the error. The
/// fields the text lacks keep their values. False, with the reason logged, when the text is not
/// JSON of that shape.
bool ReadRecordJson(const wb::TypeInfo& type, void* record, const std::string& text,
                    const std::string& source);
