#pragma once
#include "toolkit/io/NetworkRequestController.h"

#include <map>
#include <string>

namespace wb {
class Engine;
}

/// Requests to the command server and readers of its answers, which have the form
/// {"items": [{...}, ...]}. A body of another form reads as empty.
class NetworkHelper {
public:
    /// Base address of the command server; its owner sets it before the first request.
    static std::string URL;

    /// Posts `cmd` with `prms` through a new object carrying a NetworkRequestController.
    static NetworkRequestController& SendRequest(wb::Engine& engine, const std::string& cmd,
                                                 const FormFields& prms, ResponseHandler OnResponse = {});
    static NetworkRequestController& SendRequest(wb::Engine& engine, const std::string& cmd,
                                                 const std::string& param1_name,
                                                 const std::string& param1_value,
                                                 ResponseHandler OnResponse = {});
    static NetworkRequestController&
    SendRequest(wb::Engine& engine, const std::string& cmd, const std::string& param1_name,
                const std::string& param1_value, const std::string& param2_name,
                const std::string& param2_value, ResponseHandler OnResponse = {});

    /// The members of the first item, each name mapped to the JSON text of its value (a text keeps
    /// its quotation marks).
    [[nodiscard]] static std::map<std::string, std::string> GetResponseItems(const std::string& resp);
    /// The JSON text of the first item; empty when there is none.
    [[nodiscard]] static std::string GetResponseFirstItem(const std::string& resp);
    /// The member `key` of the first item: a text without its quotation marks, any other value as
    /// its JSON text; empty when it is absent.
    [[nodiscard]] static std::string GetResponseValue(const std::string& resp, const std::string& key);
};
