/*
 * Converts records to and from JSON text by way of their type description, logging what goes wrong
 * when reading.
 */
#include "toolkit/io/RecordJson.h"

#include "platform/core/Log.h"
#include "platform/serialize/JsonFields.h"
#include "platform/serialize/JsonFile.h"

#include <nlohmann/json.hpp>

std::string WriteRecordJson(const wb::TypeInfo& type, const void* record, bool prettyPrint) {
    // An indent of -1 makes dump write everything on one line.
    return wb::WriteFields(type, record, {}).dump(prettyPrint ? 4 : -1);
}

bool ReadRecordJson(const wb::TypeInfo& type, void* record, const std::string& text,
                    const std::string& source) {
    wb::LoadErrors errors;
    const auto json = wb::ParseJson(text, source, errors);
    if (json) {
        wb::FieldReadContext ctx{source, &errors, {}, {}, {}};
        wb::ReadFields(type, record, *json, ctx, "");
    }
    for (const wb::LoadError& e : errors)
        wb::log::Error(e.ToString());
    // Fields are read before the errors are counted, so a false result does not mean the record is
    // untouched.
    return errors.empty();
}
