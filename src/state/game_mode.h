#pragma once

#include <cstdint>

// Which screen runs next. A screen hands control on by writing one of these and returning. The values are
// stored in saves.
enum class Mode : uint8_t {
    Reset = 0,
    Question = 1,
    MainMenu = 2,  // the bag
    Room = 3,
    JitenQuestion = 4,  // a puzzle replayed from the index
    Event = 5,
    ResetAfterNameEntry = 6,
    Movie = 7,
    Jigsaw = 8,
    HotelRoom = 9,
    RobotDog = 10,
    InfoMode = 12,
    OmakeMode = 13,  // the bonus menu
    ChrViewMode = 14,
    MovieViewMode = 15,
    ResetAlternate = 16,
    ArtMode = 17,
    MusicMode = 18,
    VoiceMode = 19,
    Title = 20,
    Intro1 = 21,
    Intro2 = 22,
    Logo = 23,
    Title2 = 24,
    Jiten = 25,  // the puzzle index
    MovieDual = 26,
    ChallengeMode = 27,
    WifiJiten = 29,  // the weekly puzzles
    WifiPuzzle = 30,
    EventMovie = 33,
    NameRegist = 34,
    SecretMenu = 35,
    SecretCode = 36,
    StaffRoll = 37,
    BigJiten = 38,  // the puzzle index, from the secret menu
    DogName = 39,
    TamoLetter = 40,
    KeeperMode = 41,
    TopSecretCharaMode = 42,
    TopSecretExplainMode = 43,
    TopSecretConfigMode = 44,
    TopSecretTopMode = 45,
    NFCReadMode = 46,
    NFCHistoryMode = 47,
    K7IDPrivilegeMode = 48,
    JigsawNew = 49,
    CharmBoxMode = 50,
};
