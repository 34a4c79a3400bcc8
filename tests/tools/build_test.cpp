/*
 * Checks the data build from end to end: each test writes small source files, runs the build and
 * compares the output folder with bytes encoded directly or with a snapshot taken earlier. The
 * first tests cover what sections turn into and where the results are shipped. The later ones
 * build repeatedly in one folder, so their steps depend on the state the previous build left
 * there. Build with a text replaces a.data alone, so helper files such as z.data stay in force for
 * later builds in the same test.
 */
#include <map>

#include "platform/byte_reader.h"
#include "tests/tools/data_folder.h"
#include "tools/formats/pack_file.h"
#include "tools/formats/weekly_list.h"
#include "tools/script/assembler.h"

namespace fs = std::filesystem;

namespace {

using DataBuild = DataFolderTest;

// Keys are relative to the folder, so snapshots of two different folders can be compared.
// Directories are left out, which means an empty one makes no difference.
std::map<fs::path, Bytes> Snapshot(const fs::path& folder) {
    std::map<fs::path, Bytes> files;
    for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
        if (fs::is_regular_file(path)) files[path.lexically_relative(folder)] = ReadFile(path);
    }
    return files;
}

TEST_F(DataBuild, ShipsEachFileInThePackageOrThePack) {
    Write("help.html", "<p>");
    Build(R"(== copy /html/index.html help.html
== defaults package lang=fr
== text /a.txt
un
== text /b.txt pack
deux)");
    // The tree holds all three results, wherever they ship: the copied page, a.txt and b.txt. The
    // package and the pack then hold one and two of them.
    EXPECT_EQ(Snapshot(output / "tree").size(), 3u);
    EXPECT_THAT(Snapshot(output / "package"),
                testing::ElementsAre(testing::Pair("data-fr/a.txt", ToBytes("un"))));
    EXPECT_EQ(ReadFile(output / "game.pack"),
              EncodePack({{"data/html/index.html", ToBytes("<p>")}, {"data-fr/b.txt", ToBytes("deux")}}));
}

// Text numbers follow the expanded order. The macro unless_seen contributes text 0 and the event's
// own say contributes text 1, while the end in the event closes the if that the macro opened.
TEST_F(DataBuild, AnEventNumbersItsTextsThroughAnyMacros) {
    Write("z.data", R"(== macro say text who=0
TextWindowK "$text" $who
== macro unless_seen
if not ViewedEvent $event
    say "New, for $$1"
== macro forever
forever)");
    Build(R"(== event 7
unless_seen
    say "A \"B\" $$2" who=2
end
SetChoiceText2 "No, thanks" 20)");
    EXPECT_EQ(ReadFile(data / "script/event/e7.gds"),
              AssembleScript("if not ViewedEvent 7\nTextWindowK 0 0\nTextWindowK 1 2\nend\n"
                             "SetChoiceText2 \"\" 20",
                             ""));
    // A doubled dollar sign stands for a literal one, so $$1 reaches the file as $1 and isn't
    // looked up as a name.
    EXPECT_EQ(ReadFile(data / "etext/e7_t0.txt"), ToBytes("New, for $1"));
    EXPECT_EQ(ReadFile(data / "etext/e7_t1.txt"), ToBytes("A \"B\" $2"));
    EXPECT_EQ(ReadFile(data / "etext/sel7_2.txt"), ToBytes("No, thanks"));

    // The macros in z.data are still present here, so say is known and only its missing text is at
    // fault.
    ExpectMistake("== event 7\nsay", "a.data:2: missing text");
    ExpectMistake("== event 7\nsay a mood=1", "unexpected option");
    ExpectMistake("== event 7\nTextWindow 3", "missing the text");
    ExpectMistake("== script /a.gds\nforever", "uses itself");
    ExpectMistake("== macro FadeIn", "already a command");
}

// In a texts section the indentation of continuation lines is dropped, \n becomes a line break and
// series are expanded. A text section keeps its lines as written, so "for ever" isn't read as a
// loop and \n stays two characters. Blank lines at the ends are dropped in both.
TEST_F(DataBuild, TextsKeepTheirMarkupAndLines) {
    Write("z.data", "== constants\nhero Tamo");
    Build(R"(== texts /t_*.txt
1 #R"$hero"#X waits
    for the tide:

    when it turns\nshe goes.

for n in 2..3:
    $n Page $n
        of 3
== text /whole.txt

for ever
  and \n more

)");
    EXPECT_EQ(ReadTextFile(data / "t_1.txt"),
              "#R\"Tamo\"#X waits\nfor the tide:\n\nwhen it turns\nshe goes.");
    EXPECT_EQ(ReadTextFile(data / "t_3.txt"), "Page 3\nof 3");
    EXPECT_EQ(ReadTextFile(data / "whole.txt"), "for ever\n  and \\n more");
}

// The row with order=-1 comes first although its file is read later. Rows of equal order keep the
// order of their files, a.data before b/b.data, which gives 0, then 1 and 2, then 3.
TEST_F(DataBuild, GathersTablesFromManyFiles) {
    Write("b/b.data", "== append /t.gds\nSpriteOn 3\n== append /t.gds order=-1\nSpriteOn 0");
    Build("== for n in 1..2: append /t.gds\nSpriteOn $n\n== weekly /w.dat hints=1\n162 24 1 15");
    EXPECT_EQ(ReadFile(data / "t.gds"), AssembleScript("for n in 0..3: SpriteOn $n", "expected"));
    EXPECT_EQ(ReadFile(data / "w.dat"), EncodeWeeklyList({1, {{162, {24, 1, 15}}}}));
}

TEST_F(DataBuild, FontHasMappedAndEmptyGlyphs) {
    Build("== font /f.dat \"DejaVu Sans\" cell=16 margin=2\nchars é\nmap U+30FB é\nempty &");
    const Bytes file = ReadFile(data / "f.dat");
    ByteReader reader(file);
    EXPECT_EQ(reader.U32(), 3u);
    // Skips the cell size and the two atlas dimensions, leaving the reader at the glyph table.
    reader.Skip(8);
    std::map<int, int> advances;
    for (int i = 0; i < 3; ++i) {
        const int code = reader.U16();
        advances[code] = reader.U16();
    }
    EXPECT_EQ(advances, (std::map<int, int>{{'&', 0}, {0xE9, 10}, {0x30FB, 10}}));

    // Cells of 20 texels, two to a row.
    const auto atlas = reader.Bytes(40 * 40);
    // Adds up the ink of each cell. Texel 1223 has 1223 / 800 = 1 for the lower row and 1223 % 40
    // / 20 = 1 for the right column, so it counts towards cell 3. Cells follow the character
    // codes: the empty &, then é, then U+30FB with the same ink as é, then an unused cell.
    std::array<int, 4> ink{};
    for (size_t i = 0; i < atlas.size(); ++i) ink.at(i / 800 * 2 + i % 40 / 20) += atlas[i];
    EXPECT_THAT(ink, testing::ElementsAre(0, testing::Gt(0), ink[1], 0));
}

TEST_F(DataBuild, RemakesOnlyWhatChanged) {
    Write("art.svg", "<svg width='4' height='4'><rect width='4' height='4' fill='$ink'/></svg>");
    Write("palette.data", "== constants\nink red");
    EXPECT_EQ(Build("== background a.bgx\nart.svg\n== background b.bgx 4x4 package\nblank").made, 2);

    // The file changes and its lines move, but the constant keeps its value, so the recipes and
    // their hashes stay the same.
    Write("palette.data", "// Touched.\n== constants\nink red");
    const BuildReport idle = Build();
    EXPECT_EQ(idle.made, 0);
    EXPECT_FALSE(idle.packWritten);

    // Only a.bgx uses the ink. The pack holds that picture alone, because b.bgx ships in the
    // package.
    Write("palette.data", "== constants\nink blue");
    EXPECT_EQ(Build().made, 1);
    EXPECT_EQ(ReadFile(output / "game.pack"), EncodePack({{"data/bg/a.png", ReadFile(data / "bg/a.png")}}));

    // One missing copy is enough to make the whole job run again, even though the copy in the tree
    // is still there.
    fs::remove(output / "package/data/bg/b.png");
    EXPECT_EQ(Build().made, 1);

    // The third option names a finished output to copy from. Copied jobs count as reused, not as
    // made.
    const BuildReport copy = BuildData({sources, root / "second", output});
    EXPECT_EQ(copy.made, 0);
    EXPECT_EQ(Snapshot(root / "second"), Snapshot(output));
}

TEST_F(DataBuild, RemovesOnlyItsOwnStaleFiles) {
    Build("== text /old/a.txt\na\n== text /b.txt package\nb");
    WriteFile(data / "mine.txt", ToBytes("mine"));
    // Drops a.txt and moves b.txt from the package to the pack. Folders emptied by this disappear,
    // except package itself, and mine.txt stays because no build made it.
    Build("== text /b.txt\nb");
    EXPECT_FALSE(fs::exists(data / "old"));
    EXPECT_TRUE(fs::is_empty(output / "package"));
    EXPECT_TRUE(fs::exists(data / "mine.txt"));
    EXPECT_EQ(ReadFile(output / "game.pack"), EncodePack({{"data/b.txt", ToBytes("b")}}));
}

TEST_F(DataBuild, AMistakeLeavesTheOutputAsItWas) {
    Build("== text /a.txt\nold\n== text /b.txt\nb");
    const auto before = Snapshot(output);
    const std::pair<std::string, const char*> kCases[] = {
        {"== poem /a.txt", "a.data:3: unknown kind of section"},
        {"== text /a.txt", "a.data:3: data/a.txt is already made at"},
        {"== text /../a.txt", "is not a path"},
        {"== text /c.txt lang=../x", "is not a language"},
        {"== text /c.txt package", "is empty"},
        {"== copy /c.txt nothing.txt", "there is no file"},
        {"== script /s.gds\nFadeAway", "a.data:4: unknown command"},
        {"== append /s.gds\n== append /s.gds package", "a.data:4: package or pack?"},
        {"== weekly /w.dat\nfor n in 1..53: $n 0 0 0", "too many"},
        // These show only when the slow work runs.
        {"== background c.bgx 4x4\n<g>", "a.data:3: in the SVG"},
        {"== font /f.dat \"No Such Face\"", "is not installed"},
        {"== font /f.dat \"DejaVu Sans\"\nchars U+4E00", "a.data:4: the face has no glyph for U+4E00"},
    };
    for (const auto& [source, message] : kCases) {
        ExpectMistake("== text /a.txt\nnew\n" + source, message);
        EXPECT_EQ(Snapshot(output), before) << source;
    }
}

TEST_F(DataBuild, AnInterruptedBuildIsNotTakenForFinished) {
    Build("== text /a.txt\nold");
    // A folder with something in it stands where b.txt should go, so the build fails while
    // writing, after the manifest has marked the new files as pending.
    fs::create_directories(data / "b.txt/in the way");
    EXPECT_THROW(Build("== text /a.txt\nnew\n== text /b.txt\nb"), std::runtime_error);
    EXPECT_FALSE(fs::exists(data / "b.txt.draft"));

    fs::remove_all(data / "b.txt");
    // By now a.txt may already hold "new". If the manifest still vouched for the old hash, this
    // build would skip the file and leave the wrong text in it.
    Build("== text /a.txt\nold");
    EXPECT_EQ(ReadTextFile(data / "a.txt"), "old");
}

}  // namespace
