/*
 * Keeps its records in the order in which the setters append them, and the getters search them
 * from the front. Filling happens once, during construction, through the setters that the scripts
 * reach by way of MasterObject.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "src/script/master_object.h"

// The point tables that three scripts define. A lookup takes the first match, and answers 0 without one.
class ParamObject final : public MasterObject {
public:
    struct TSECRETPOINT {
        int id = 0;
        int points = 0;
    };
    struct NFCCHARMLIST {
        int16_t charm = 0;
        int16_t points = 0;
        uint32_t itemId = 0;  // what its tag carries
    };
    using K7iDPOINT = TSECRETPOINT;

    // The vectors are already constructed when this body runs, so the setters can append to them.
    ParamObject() { LoadAllParam(); }

    int GetTopSecretPoint(int id) const;
    int GetCharmPoint(int charm) const;
    int GetCharmItemIDtoCharmID(uint32_t itemId) const;
    // Counts records, not distinct charms: one that was set twice counts twice.
    int GetCharmNum() const { return static_cast<int>(charmList_.size()); }
    int GetK7iDPoint(int id) const;
    int GetK7iDPointNum() const { return static_cast<int>(privilegePoints_.size()); }

    // The setters append and never replace, so a second record with the same id stays hidden
    // behind the first.
    void SetTopSecretPoint(int id, int points) override;
    void SetCharmPoint(int charm, int points, uint32_t itemId) override;
    void SetK7iDPoint(int id, int points) override;

private:
    void LoadAllParam();
    void ExecScript(std::string_view path);

    std::vector<TSECRETPOINT> topSecretPoints_;
    std::vector<NFCCHARMLIST> charmList_;
    std::vector<K7iDPOINT> privilegePoints_;
};

extern std::unique_ptr<ParamObject> paramManager;
