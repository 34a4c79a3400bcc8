#pragma once

#include <memory>

#include "src/fixed_vector.h"
#include "src/script/master_object.h"

// What GetType answers: when the list draws an object. Scripts may set any other number, which hides it.
enum SpriteType : int {
    kSpriteAlways = 0,
    kSpriteWhileSpeaking = 1,
    kSpriteTalking = 2,  // always, and its mouth moves while it speaks
};

inline constexpr int kNoSpeaker = -1;

// The scene sprites of one screen, which every frame preparation moves and draws, so that they stay on
// screen through text windows and waits. The list does not own them.
class ObjectManagerObject {
public:
    void Init() { Reset(); }
    void Reset();

    void Add(MasterObject* object);
    // Leaves the object's place empty, so that the others keep their numbers. A sprite does this itself
    // when it is destroyed.
    void Remove(const MasterObject* object);

    void ProcessAll();
    void DrawAll();

    // Who speaks, and whether the text is running.
    void SetCurrentKuchi(int index);
    void SetDrawKuchi(bool talking);

private:
    void DrawTalking(MasterObject& character, bool speaks) const;

    FixedVector<MasterObject*, 16> items_;
    bool talking_ = false;
    int speaker_ = kNoSpeaker;
};

extern std::unique_ptr<ObjectManagerObject> objManager;
extern std::unique_ptr<ObjectManagerObject> objSubManager;
