#pragma once

// What every sub-screen sprite is drawn with.
class OBJTileManagerObject {
public:
    void Init() { Reset(); }
    void Reset() { objPriority = 0; }

    int objPriority = 0;  // 0, in front, to 3
};

inline OBJTileManagerObject objTileManager;
