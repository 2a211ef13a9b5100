/*
 * Provides the cloud offer copy through one replaceable pointer that starts at a built-in object,
 * so readers get a valid reference before anything is installed.
 */
#include "online/cloud_offer.hpp"

namespace leap {
namespace {

CloudSpecialOffer& builtIn() {
    static CloudSpecialOffer offer;
    return offer;
}

CloudSpecialOffer*& installed() {
    static CloudSpecialOffer* offer = &builtIn();
    return offer;
}

}  // namespace

CloudSpecialOffer& cloudSpecialOffer() {
    return *installed();
}

void useCloudSpecialOffer(CloudSpecialOffer& offer) {
    installed() = &offer;
}

void useNoCloudSpecialOffer() {
    installed() = &builtIn();
}

}  // namespace leap
