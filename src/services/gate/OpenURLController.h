#pragma once
#include "platform/scene/Component.h"

#include <string>

/// A link button (the privacy policy): opens its link in the system browser, behind the parental
/// gate when `useParentalGate` is set.
class OpenURLController : public wb::Component {
public:
    /// Bound to the link button.
    void OnPressedPrivacyPolicy();

    std::string url;
    /// Use the platform's own link (`androidUrl`) instead of `url`.
    bool plarformDependency = false;
    std::string iosUrl;
    std::string androidUrl;
    bool useParentalGate = false;

private:
    [[nodiscard]] std::string GetUrl() const;
    void OpenURL();
};
