#include "src/puzzle/coin/coin_manager.h"

#include <algorithm>

#include "platform/saturate.h"
#include "src/core.h"

namespace {

constexpr int kCoinSize = 40;
constexpr int kGrid = 4;
constexpr float kNear = 40;
constexpr Rect kPenLimits = {94, 88, 580, 337};
constexpr Point2D kShadowOffset = {1, 2};
constexpr int kFirstCoinAnimation = 2;

Point2D OnGrid(Point2D at) { return To16Bits({at.x / kGrid * kGrid, at.y / kGrid * kGrid}); }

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
    held_ = nullptr;
    for (Coin& coin : coins_) {
        coin.at = coin.home;
        coin.taken = false;
    }
}

void oCoinManagerObject::Process() {
    counter_.UpdateWarning();
    if (pen.Pressed()) PickUp();
    if (!pen.Valid()) Release();
    if (held_) held_->at = Clamp(pen.Position(), kPenLimits) - Point2D{kCoinSize / 2, kCoinSize / 2};
}

void oCoinManagerObject::PickUp() {
    for (Coin& coin : coins_) {
        if (!pen.InArea({coin.at.x, coin.at.y, kCoinSize, kCoinSize})) continue;
        if (counter_.Charge(coin.taken)) {
            held_ = &coin;
            return sound.PlaySound(kSoundCoinPicked);
        }
        counter_.noMoreTouch = true;
    }
}

void oCoinManagerObject::Release() {
    counter_.noMoreTouch = false;
    Coin* coin = std::exchange(held_, nullptr);
    if (!coin) return;
    sound.PlaySound(kSoundCoinDropped);
    if (Distance(coin->at, coin->home) < kNear) {
        coin->at = coin->home;
        counter_.Refund(coin->taken);
    }
}

void oCoinManagerObject::Draw() {
    sprite_.Select("Shadow");
    for (const Coin& coin : coins_) sprite_.PlayAt(coin.at + kShadowOffset);
    for (const Coin& coin : coins_) {
        if (coin.at != coin.home) sprite_.PlayAt(coin.home + kShadowOffset);
    }
    for (const Coin& coin : coins_) {
        if (&coin != held_) DrawCoin(coin);
    }
    if (held_) DrawCoin(*held_);
    counter_.Draw();
}

void oCoinManagerObject::DrawCoin(const Coin& coin) {
    sprite_.Select(SaturatedInt(int64_t{coin.kind} + kFirstCoinAnimation));
    sprite_.PlayAt(coin.at);
}
