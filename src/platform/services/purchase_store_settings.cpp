/*
 * Turns the text of the `--store` option into settings, item by item. An item either changes one
 * field and yields an empty text, or changes nothing and yields the complaint.
 */
#include "platform/services/purchase_store_settings.hpp"

#include "platform/services/option_items.hpp"

namespace leap {
namespace {

constexpr float kMaxSeconds = 600.0f;

std::string applyItem(std::string_view item, PurchaseStoreSettings& settings) {
    if (item == "never-ready") {
        settings.initializeSeconds.reset();
        return "";
    }
    if (item == "fail" || item == "cancel") {
        settings.outcome = item == "fail" ? PurchaseOutcome::Fail : PurchaseOutcome::Cancel;
        return "";
    }
    // Without an equals sign `substr` takes the whole item as the key, so a bare "init" is only
    // turned away by the npos test below.
    const std::size_t equals = item.find('=');
    const std::string_view key = item.substr(0, equals);
    if ((key == "init" || key == "latency") && equals != std::string_view::npos) {
        const std::optional<float> value = optionNumber(item.substr(equals + 1), 0.0f, kMaxSeconds);
        if (!value) {
            return "--store " + std::string(key) + "= needs seconds from 0 to 600";
        }
        if (key == "init") {
            // Setting a number also undoes a never-ready applied before it.
            settings.initializeSeconds = *value;
        } else {
            settings.purchaseSeconds = *value;
        }
        return "";
    }
    return "--store does not know \"" + std::string(item) +
           "\"; use never-ready, fail, cancel, init=S or latency=S";
}

}  // namespace

std::string applyStoreOption(std::string_view option, PurchaseStoreSettings& settings) {
    return applyOptionItems(option, "--store", [&settings](std::string_view item) {
        return applyItem(item, settings);
    });
}

}  // namespace leap
