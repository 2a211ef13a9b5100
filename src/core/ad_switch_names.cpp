/*
 * Scans the table of names; the matching row's index then picks the field pointer.
 */
#include "core/ad_switch_names.hpp"

#include <cstddef>

namespace leap {

bool CloudManager::*adSwitchNamed(std::string_view fieldName) {
    for (std::size_t i = 0; i < kRemoteSwitches.size(); ++i) {
        if (kRemoteSwitches[i].field == fieldName) {
            return kRemoteSwitchFields[i];
        }
    }
    return nullptr;
}

}  // namespace leap
