/*
 * Starts command requests and picks values out of their JSON answers. The SendRequest overloads
 * with named parameters pack them into a field list and call the general one, which sets up a
 * controller on a new object and sends it. The readers share FirstItem, which parses the body anew
 * at each call and yields null for a body of another form.
 */
#include "toolkit/io/NetworkHelper.h"

#include "platform/scene/Engine.h"
#include "platform/serialize/JsonFile.h"

#include <nlohmann/json.hpp>

std::string NetworkHelper::URL;

namespace {

/// The first element of the body's "items", or null when the body has none.
nlohmann::json FirstItem(const std::string& resp) {
    if (resp.empty())
        return nullptr;
    // The parse errors stay in this local list and are not logged, so a malformed body simply
    // reads as having no item.
    wb::LoadErrors errors;
    const auto body = wb::ParseJson(resp, "response", errors);
    if (!body || !body->is_object())
        return nullptr;
    const auto items = body->find("items");
    if (items == body->end() || !items->is_array() || items->empty())
        return nullptr;
    return items->front();
}

} // namespace

NetworkRequestController& NetworkHelper::SendRequest(wb::Engine& engine, const std::string& cmd,
                                                     const FormFields& prms, ResponseHandler OnResponse) {
    auto& request = engine.CreateObject("NetworkRequest").AddComponent<NetworkRequestController>();
    // The address is copied at this moment, so changing URL later affects only requests made
    // afterwards.
    request.Setup(URL);
    request.SetCommand(cmd);
    for (const auto& [name, value] : prms)
        request.AddParameter(name, value);
    if (OnResponse)
        request.SetResponseHandle(std::move(OnResponse));
    // Comes last because Send builds the form from the parameters held at that moment. The
    // controller destroys its object once answered, so the returned reference must not be kept
    // beyond that.
    request.Send();
    return request;
}

NetworkRequestController& NetworkHelper::SendRequest(wb::Engine& engine, const std::string& cmd,
                                                     const std::string& param1_name,
                                                     const std::string& param1_value,
                                                     ResponseHandler OnResponse) {
    return SendRequest(engine, cmd, FormFields{{param1_name, param1_value}}, std::move(OnResponse));
}

NetworkRequestController&
NetworkHelper::SendRequest(wb::Engine& engine, const std::string& cmd, const std::string& param1_name,
                           const std::string& param1_value, const std::string& param2_name,
                           const std::string& param2_value, ResponseHandler OnResponse) {
    return SendRequest(engine, cmd, FormFields{{param1_name, param1_value}, {param2_name, param2_value}},
                       std::move(OnResponse));
}

std::map<std::string, std::string> NetworkHelper::GetResponseItems(const std::string& resp) {
    std::map<std::string, std::string> out;
    const nlohmann::json item = FirstItem(resp);
    // For {"items":[{"id":7,"name":"Al"}]} the map holds id as 7 and name as "Al", quotation marks
    // included. An item that is not an object gives an empty map.
    if (item.is_object())
        for (auto it = item.begin(); it != item.end(); ++it)
            out.emplace(it.key(), it.value().dump());
    return out;
}

std::string NetworkHelper::GetResponseFirstItem(const std::string& resp) {
    const nlohmann::json item = FirstItem(resp);
    // A first item that is itself JSON null gives the same result as a missing one.
    return item.is_null() ? std::string() : item.dump();
}

std::string NetworkHelper::GetResponseValue(const std::string& resp, const std::string& key) {
    const nlohmann::json item = FirstItem(resp);
    if (!item.is_object())
        return {};
    const auto member = item.find(key);
    if (member == item.end())
        return {};
    // The text Al dumps as four characters with its quotation marks, and substr(1, 2) leaves Al.
    const std::string text = member->dump();
    // A text loses its quotation marks; a number or any other value is kept whole.
    return member->is_string() ? text.substr(1, text.size() - 2) : text;
}
