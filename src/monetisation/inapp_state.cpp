/*
 * Keeps one pointer to the current purchase state; it starts at the built-in state, so
 * inappState() can dereference it without a null check.
 */
#include "monetisation/inapp_state.hpp"

namespace leap {
namespace {

NoPurchaseStore& builtIn() {
    static NoPurchaseStore state;
    return state;
}

InappState*& installed() {
    static InappState* state = &builtIn();
    return state;
}

}  // namespace

InappState& inappState() {
    return *installed();
}

void useInappState(InappState& state) {
    installed() = &state;
}

void useNoPurchaseStore() {
    installed() = &builtIn();
}

}  // namespace leap
