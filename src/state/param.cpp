/*
 * Fills three point tables by running scripts against the object itself, then answers lookups from
 * them by linear search. The scripts must have run before a lookup can find anything, which the
 * constructor sees to.
 */
#include "src/state/param.h"

#include <algorithm>

#include "src/script/script.h"

// Null until it is assigned; constructing the object runs all three scripts.
std::unique_ptr<ParamObject> paramManager;

namespace {

template <typename Record, typename Key, typename Wanted, typename Value>
int Lookup(const std::vector<Record>& table, Key Record::*key, Wanted wanted, Value Record::*value) {
    // Compares only the chosen key field of each record. The 0 for a missing record looks the same
    // as a stored 0, so callers cannot tell them apart.
    const auto found = std::ranges::find(table, wanted, key);
    return found == table.end() ? 0 : (*found).*value;
}

}  // namespace

void ParamObject::LoadAllParam() {
    ExecScript("/script/topsec/topsecscript.gds");
    ExecScript("/script/charm/charmscript.gds");
    ExecScript("/script/korvexid/k7idscript.gds");
}

void ParamObject::ExecScript(std::string_view path) { RunScript(path, *this); }

int ParamObject::GetTopSecretPoint(int id) const {
    return Lookup(topSecretPoints_, &TSECRETPOINT::id, id, &TSECRETPOINT::points);
}

int ParamObject::GetCharmPoint(int charm) const {
    return Lookup(charmList_, &NFCCHARMLIST::charm, charm, &NFCCHARMLIST::points);
}

int ParamObject::GetCharmItemIDtoCharmID(uint32_t itemId) const {
    return Lookup(charmList_, &NFCCHARMLIST::itemId, itemId, &NFCCHARMLIST::charm);
}

int ParamObject::GetK7iDPoint(int id) const {
    return Lookup(privilegePoints_, &K7iDPOINT::id, id, &K7iDPOINT::points);
}

void ParamObject::SetTopSecretPoint(int id, int points) { topSecretPoints_.push_back({id, points}); }

void ParamObject::SetCharmPoint(int charm, int points, uint32_t itemId) {
    // Both casts keep only 16 bits: points of 40000 would be stored as -25536.
    charmList_.push_back({static_cast<int16_t>(charm), static_cast<int16_t>(points), itemId});
}

void ParamObject::SetK7iDPoint(int id, int points) { privilegePoints_.push_back({id, points}); }
