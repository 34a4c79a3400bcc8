/*
 * Moves coins under the pen and tests the figure they make. Process lets hand_ pick up, carry and
 * drop: Takes decides whether a coin may be lifted and has counter_ charge for it, and Drop may
 * refund that. Check needs no order of coins, since it looks for a fitting coin for each target.
 */
#include "src/puzzle/coin/coin_manager.h"

#include <algorithm>

#include "platform/saturate.h"
#include "src/core.h"

namespace {

constexpr Rect kCoinArea = {0, 0, 40, 40};
constexpr int kGrid = 4;
constexpr float kNear = 40;
constexpr Rect kPenLimits = {94, 88, 580, 337};
constexpr Point2D kShadowOffset = {1, 2};
constexpr int kFirstCoinAnimation = 2;

// Cuts down to a multiple of 4: 94 becomes 92.
Point2D OnGrid(Point2D at) { return {at.x / kGrid * kGrid, at.y / kGrid * kGrid}; }

}  // namespace

void oCoinManagerObject::AddCoin(Point2D at, int kind) { coins_.Add({OnGrid(at), OnGrid(at), kind}); }
void oCoinManagerObject::AddSolution(Point2D at, int kind) { targets_.Add({OnGrid(at), kind}); }

bool oCoinManagerObject::Check() const {
    return std::ranges::all_of(targets_, [this](const Target& target) {
        return std::ranges::any_of(coins_, [&](const Coin& coin) {
            return coin.kind == target.kind && Distance(coin.at, target.at) < kNear;
        });
    });
}

void oCoinManagerObject::Reset() {
    counter_.Reset();
    hand_.Empty();
    selected_ = 0;
    for (Coin& coin : coins_) {
        coin.at = coin.home;
        coin.taken = false;
    }
}

void oCoinManagerObject::Process() {
    counter_.UpdateWarning();
    if (!pen.Valid()) counter_.noMoreTouch = false;
    if (const Coin* picked = hand_.PickUp(coins_, [this](Coin& coin) { return Takes(coin); })) {
        selected_ = static_cast<int>(picked - coins_.begin());
    }
    // The pen is clamped before the centre is taken off, so the limits hold for the coin's middle,
    // not its corner.
    hand_.Carry([](Coin& coin) { coin.at = Clamp(pen.Position(), kPenLimits) - kCoinArea.Center(); },
                [this](Coin& coin) { Drop(coin); });
}

// A coin that cannot be paid for raises the warning, even if one under it is then taken.
bool oCoinManagerObject::Takes(Coin& coin) {
    // The area comes first, because Charge may spend a move.
    if (!pen.InArea(kCoinArea + coin.at)) return false;
    if (counter_.Charge(coin.taken)) return true;
    counter_.noMoreTouch = true;
    return false;
}

void oCoinManagerObject::Drop(Coin& coin) {
    // Less than 40 from home snaps the coin back; at exactly 40 it stays where it is.
    if (Distance(coin.at, coin.home) >= kNear) return;
    coin.at = coin.home;
    counter_.Refund(coin.taken);
}

void oCoinManagerObject::Draw() {
    sprite_.Select("Shadow");
    for (const Coin& coin : coins_) sprite_.PlayAt(coin.at + kShadowOffset);
    // A moved coin leaves a shadow at its home. All shadows come before the first coin, so none
    // covers a coin.
    for (const Coin& coin : coins_) {
        if (coin.at != coin.home) sprite_.PlayAt(coin.home + kShadowOffset);
    }
    const Coin* onTop = coins_.Find(selected_);
    for (const Coin& coin : coins_) {
        if (&coin != onTop) DrawCoin(coin);
    }
    if (onTop) DrawCoin(*onTop);
    counter_.Draw();
}

void oCoinManagerObject::DrawCoin(const Coin& coin) {
    // Kind 0 is animation 2. The sum is made in 64 bits, so a huge kind cannot overflow it.
    sprite_.Select(SaturatedInt(int64_t{coin.kind} + kFirstCoinAnimation));
    sprite_.PlayAt(coin.at);
}
