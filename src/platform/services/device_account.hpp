#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace leap {

/// The device's game-services account as the data directory keeps it: a random device key
/// (the file "cloud-device-key", readable by its owner only, made on first use) that
/// identifies the player to the cloud service, and the display name (the file
/// "cloud-name"): the account's name as last seen, or a name the player chose that the
/// account has not taken yet. Not thread-safe; the cloud client guards it.
class DeviceAccount final {
public:
    /// Files of the account, in `dataDir`.
    static constexpr const char* kKeyFile = "cloud-device-key";
    static constexpr const char* kNameFile = "cloud-name";

    /// Reads the saved name; the key is read on first use.
    explicit DeviceAccount(std::filesystem::path dataDir);

    /// The device key, read or, on first use, made and saved durably. A key file that
    /// holds no valid key is moved aside, logged and replaced. Empty, with `error` saying
    /// why, when no key can be saved.
    std::optional<std::string> key(std::string& error);

    /// The name to show and to sign a new account in with: the saved one, else the default
    /// of the key (empty before the key is known).
    std::string displayName() const;
    /// True when the player chose the saved name and the account has not taken it yet.
    bool isNameChangePending() const { return namePending_; }
    /// Saves `name` as the account's name (`pending` false) or as the player's choice still
    /// to be given to the account (`pending` true). False when it cannot be saved; the name
    /// is used for this session all the same.
    bool saveName(std::string_view name, bool pending);

    /// "Player-" and four digits made from `key`, the same on every device with that key.
    static std::string defaultDisplayName(std::string_view key);
    /// Whether the service can take `name`: 1 to 24 characters of UTF-8, no control
    /// characters, no blank at either end.
    static bool isAcceptableName(std::string_view name);
    /// Whether `text` has the form of a device key: 22 to 128 of A-Z a-z 0-9 - _.
    static bool isWellFormedKey(std::string_view text);

private:
    void loadName();

    std::filesystem::path dir_;
    std::optional<std::string> key_;
    std::string name_;
    bool namePending_ = false;
};

}  // namespace leap
