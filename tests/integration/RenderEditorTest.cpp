// The render-editor command: draws the whole editor into a PNG of the asked
// size without a display, and never reads or rewrites the user's per-user
// files, whatever HOME it is started with.

#include "Vst2HostRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace vkbtest;

namespace
{

/** Width and height from a PNG file's header; {} for anything else. */
std::vector<int> pngSize (const std::string& path)
{
    const auto bytes = readTextFile (path);
    const std::string signature ("\x89PNG\r\n\x1a\n", 8);

    if (bytes.size() < 24 || bytes.compare (0, 8, signature) != 0 || bytes.compare (12, 4, "IHDR") != 0)
        return {};

    const auto be32 = [&] (std::size_t at) {
        return (int) ((unsigned char) bytes[at] << 24 | (unsigned char) bytes[at + 1] << 16
                      | (unsigned char) bytes[at + 2] << 8 | (unsigned char) bytes[at + 3]);
    };

    return { be32 (16), be32 (20) };
}

bool exists (const std::string& path)
{
    return std::ifstream (path).good();
}

TEST (RenderEditor, DrawsThePictureAtTheAskedSizeAndLeavesTheUsersFilesAlone)
{
    // A user whose settings file says something else than the command asks.
    TempDir user;
    const auto folder = user.file (".config/Velkor");
    [[maybe_unused]] const int made = std::system (("mkdir -p '" + folder + "'").c_str());
    const auto settings = folder + "/VK-Brindle.settings";
    const std::string stored = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<VKBRINDLE window_width=\"900\" window_height=\"547\" skincolor=\"7\"/>\n";
    writeFile (settings, stored);

    TempDir out;
    const auto picture = out.file ("window.png");
    const auto run = runProgram (VKB_RENDER_EDITOR, { picture, "--size", "626x380", "--skin", "2", "--tab", "1" },
                                 { "HOME=" + user.path() });

    ASSERT_EQ (run.exitCode, 0) << run.err;
    EXPECT_EQ (pngSize (picture), (std::vector<int> { 626, 380 }));
    EXPECT_EQ (readTextFile (settings), stored);
    EXPECT_FALSE (exists (folder + "/VK-Brindle.miditable"));

    const auto doubled = out.file ("doubled.png");
    const auto run2 = runProgram (VKB_RENDER_EDITOR, { doubled, "--size", "500x304", "--scale", "2" },
                                  { "HOME=" + user.path() });
    ASSERT_EQ (run2.exitCode, 0) << run2.err;
    EXPECT_EQ (pngSize (doubled), (std::vector<int> { 1000, 608 }));
}

TEST (RenderEditor, RefusesWhatItCannotDrawWithoutWritingAFile)
{
    const std::vector<std::vector<std::string>> refused = {
        {},
        { "--size", "626x380" },
        { "OUT", "--size", "0x380" },
        { "OUT", "--size", "7000x380" },
        { "OUT", "--size", "626" },
        { "OUT", "--skin", "5" },
        { "OUT", "--skin", "-1" },
        { "OUT", "--tab", "3" },
        { "OUT", "--scale", "0" },
        { "OUT", "--colour", "1" },
        { "OUT", "--skin" },
    };

    TempDir out;
    const auto picture = out.file ("window.png");

    for (auto args : refused)
    {
        for (auto& a : args)
            if (a == "OUT")
                a = picture;

        const auto run = runProgram (VKB_RENDER_EDITOR, args);
        EXPECT_EQ (run.exitCode, 2) << (args.empty() ? "no arguments" : args.back());
        EXPECT_NE (run.err.find ("usage: render-editor"), std::string::npos);
        EXPECT_FALSE (exists (picture));
    }
}

} // namespace
