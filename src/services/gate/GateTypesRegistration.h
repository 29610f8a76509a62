#pragma once

/// Registers "ParentalGateController" (myRoot, mathQuestion, buttonAnswers, tryAgain; operations
/// OnPressedAnswer, OnPressClose) and "OpenURLController" (url, plarformDependency, iosUrl, androidUrl,
/// useParentalGate; operation OnPressedPrivacyPolicy) for scene files.
void RegisterGateTypes();
