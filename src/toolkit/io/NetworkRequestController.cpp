/*
 * Carries one command request from its parameters to its answer. Send turns the parameters into
 * prefixed form fields and posts them through the engine's HTTP client; Finish then logs the
 * answer, calls the handler and destroys the object.
 */
#include "toolkit/io/NetworkRequestController.h"

#include "platform/core/Log.h"

#include <algorithm>

void NetworkRequestController::AddParameter(const std::string& name, const std::string& value) {
    const auto it = std::find_if(prms.begin(), prms.end(), [&](const auto& p) { return p.first == name; });
    if (it != prms.end())
        it->second = value;
    else
        prms.emplace_back(name, value);
}

void NetworkRequestController::Send() {
    FormFields fields;
    for (const auto& [name, value] : prms)
        fields.emplace_back(FIELD_PREFIX + name, value);
    // The object may be destroyed while the request is running; the handle then yields null and
    // the answer is dropped.
    wb::Handle<NetworkRequestController> self(this);
    GetEngine().Module<HttpClient>().PostForm(url + cmd + "/", fields, [self](const HttpResponse& response) {
        if (NetworkRequestController* request = self.Get())
            request->Finish(response);
    });
}

void NetworkRequestController::Finish(const HttpResponse& response) {
    const bool success = response.error.empty();
    if (success)
        wb::log::Info("Received: " + response.body);
    else
        wb::log::Error("Error: " + response.error + ", " + response.body);
    if (OnResponse)
        OnResponse(success, response.error, response.body);
    // Destroyed after the handler has run, so the handler can still use this request.
    GetEngine().Destroy(Owner());
}

std::string NetworkRequestController::GetParametersToString() const {
    std::string text;
    for (const auto& [name, value] : prms)
        text += (text.empty() ? "" : ", ") + name + "-" + value;
    return text;
}
