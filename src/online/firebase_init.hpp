#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/routine.hpp"

namespace leap {

/// Listens to the push messages of the signed-in account: logs a new registration token
/// (without its value) and the sender of each message, and does nothing else with them.
/// It looks at the token every real second and fetches the messages every `pollSeconds` of
/// real time while signed in.
class FirebaseInit final : public Component {
public:
    /// Real seconds between two fetches of the messages.
    float pollSeconds = 30.0f;

    void start() override;

private:
    Routine listen();

    std::string registrationToken_;
};

}  // namespace leap
