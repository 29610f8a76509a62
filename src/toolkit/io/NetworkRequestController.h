#pragma once
#include "platform/scene/Component.h"
#include "toolkit/io/HttpClient.h"

#include <functional>
#include <string>

/// Answer of a command request: success, the error (empty on success) and the body.
using ResponseHandler = std::function<void(bool success, const std::string& error, const std::string& body)>;

/// One command request to the command server. Send posts the parameters as a form to url + cmd +
/// "/" and, when the answer comes (on the main thread, frames later), logs it, hands it to the
/// handler and destroys its own object, whether the request succeeded or not.
class NetworkRequestController : public wb::Component {
public:
    /// The form field name of a parameter is this prefix and the parameter's name.
    static constexpr const char* FIELD_PREFIX = "items\u00a70\u00b1";

    NetworkRequestController() { SetFrameSteps(0); }

    std::string url;
    std::string cmd;
    /// Parameter names and values, in the order they are sent.
    FormFields prms;
    ResponseHandler OnResponse;

    void Setup(const std::string& baseUrl) { url = baseUrl; }
    void SetCommand(const std::string& command) { cmd = command; }
    /// Adds a parameter; a name given again takes the new value in its old place.
    void AddParameter(const std::string& name, const std::string& value);
    void SetResponseHandle(ResponseHandler handler) { OnResponse = std::move(handler); }
    /// Starts the request.
    void Send();
    /// "name-value" of every parameter, joined by ", ".
    [[nodiscard]] std::string GetParametersToString() const;

private:
    void Finish(const HttpResponse& response);
};
