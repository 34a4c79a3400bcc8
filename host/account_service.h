// The account service, kept in a folder: the "K7iD_" methods.
//
// The folder is one account. Every device that links itself to it sees the same game-data keys, and so
// the same cloud save:
//
//     devices/<device key>   exists once the device is linked
//     saves/<game-data key>  the cloud save's text; empty until the first upload
//     rank                   the account's status rank, a number; kDefaultRank without the file
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class MethodTable;

class AccountService {
public:
    static constexpr int kDefaultRank = 3;

    explicit AccountService(std::filesystem::path folder);

    void Bind(MethodTable& methods);

    // Once for each game frame: a request takes a few of them.
    void Advance();

private:
    enum class Status { Ok, NotLoggedIn, UnknownKey, StorageFailed, Pending };

    void SetDeviceKey(const std::string& key);
    bool Start(std::function<Status()> request);

    Status Login();
    Status Link();
    Status CreateGameKey();
    Status ReadRank(const std::string& gameKey);
    Status Upload(const std::string& gameKey, const std::string& text);
    Status Download(const std::string& gameKey);

    Status ListGameKeys();
    Status CheckAccess(const std::string& gameKey) const;

    std::filesystem::path folder_;

    std::function<Status()> request_;  // the one under way
    int framesLeft_ = 0;
    Status status_ = Status::Ok;

    std::string deviceKey_;
    bool loggedIn_ = false;
    bool linked_ = false;
    std::vector<std::string> gameKeys_;  // sorted, so that all devices agree on the first
    int rank_ = 0;
    std::string downloaded_;
};
