#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/platform/utf8_path.h"
#include "support/base64.h"
#include "support/symlinks.h"
#include "support/test_server.h"

namespace fs = std::filesystem;
using verb = http::verb;

namespace {

// A shared folder "Holiday" with files at two depths and an empty folder, a file beside it,
// a folder nine levels deep, and, where links can be made, a link out of the data folder.
class FoldersTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        const fs::path holiday = folders.shared() / "Holiday";
        fs::create_directories(holiday / "Day 1");
        fs::create_directories(holiday / "empty");
        write_file(holiday / "a.jpg", "aaaa");
        write_file(holiday / "Day 1" / path_from_utf8("b é.jpg"), "bb");
        write_file(folders.shared() / "top.txt", "top");
        fs::path deep = folders.shared();
        for (int level = 1; level <= 8; ++level)
            deep /= "d" + std::to_string(level);
        fs::create_directories(deep);
        write_file(deep / "f.txt", "nine names down");
        fs::create_directory(temp / "outside");
        write_file(temp / "outside" / "secret.txt", "secret");
        links = make_symlink(temp / "outside", holiday / "out");
    }

    std::string links;  // why not, when links cannot be made here
};

TEST_F(FoldersTest, AFolderIsOneRowAndItsFilesAreListedAndDownloadedByTheirPath)
{
    const auto listing = nlohmann::json::parse(get("/api/files").body());
    bool found = false;
    for (const auto& row : listing["shared_files"]) {
        if (row["name"] == "Holiday") {
            found = true;
            EXPECT_EQ(row["folder"], true);
            EXPECT_EQ(row["files"], 2);
            EXPECT_EQ(row["size"], 6);
        }
    }
    EXPECT_TRUE(found) << listing.dump();

    HttpReply files = get("/api/files/shared/Holiday");
    ASSERT_EQ(files.result(), http::status::ok);
    const auto inside = nlohmann::json::parse(files.body())["files"];
    ASSERT_EQ(inside.size(), 2u) << files.body();
    EXPECT_EQ(inside[0]["name"], "Day 1/b \xC3\xA9.jpg");
    EXPECT_EQ(inside[1]["name"], "a.jpg");
    EXPECT_EQ(get("/api/files/shared/Holiday/Day%201").result(), http::status::ok);
    EXPECT_EQ(get("/api/files/shared/top.txt").result(), http::status::not_found);
    EXPECT_EQ(get("/api/files/received/Holiday").result(), http::status::not_found);

    HttpReply file = get("/download/shared/Holiday/Day%201/b%20%C3%A9.jpg");
    ASSERT_EQ(file.result(), http::status::ok);
    EXPECT_EQ(file.body(), "bb");
    EXPECT_EQ(file[http::field::content_disposition], "attachment; filename*=UTF-8''b%20%C3%A9.jpg");
    EXPECT_EQ(get("/download/shared/d1/d2/d3/d4/d5/d6/d7/d8/f.txt").result(), http::status::not_found)
        << "nine names are one too many";
}

TEST_F(FoldersTest, OnlyPlainPathsReachAFileInAFolder)
{
    std::vector<std::string> refused = {
        "/download/shared/Holiday",                    // a folder is no file
        "/download/shared/Holiday/../top.txt",         // a step up
        "/download/shared/Holiday/%2E%2E/top.txt",     // the same, encoded
        "/download/shared/..%2Fshared/top.txt",        // an encoded slash
        "/download/shared/Holiday/Day%201%2Fb.jpg",
        "/download/shared/Holiday/Day%201%5Cb%20%C3%A9.jpg",  // a backslash
        "/download/shared/C%3A/top.txt",               // a drive
        "/download/shared/Holiday/CON",                // a device
        "/download/shared/Holiday/a.jpg%3A%24DATA",    // a stream
        "/download/shared/Holiday//a.jpg",             // an empty segment
        "/download/shared/Holiday/./a.jpg",
        "/download/shared/Holiday/out/secret.txt",     // through a link
        "/download/received/Holiday/a.jpg",            // another folder
        "/zip/shared/top.txt",
        "/zip/shared/Holiday/out",
        "/zip/shared/Holiday/..",
        "/api/files/shared/Holiday/out",
    };
    for (const std::string& target : refused) {
        HttpReply reply = get(target);
        EXPECT_EQ(reply.result(), http::status::not_found) << target;
        EXPECT_EQ(reply.body().find("secret"), std::string::npos) << target;
    }
    if (!links.empty())
        GTEST_SKIP() << "the link rows ran without a link: " << links;
}

TEST_F(FoldersTest, AFolderZipKeepsItsStructureUnderItsName)
{
    HttpReply zip = get("/zip/shared/Holiday");
    ASSERT_EQ(zip.result(), http::status::ok);
    EXPECT_EQ(zip[http::field::content_disposition], "attachment; filename=\"Holiday.zip\"");
    EXPECT_EQ(std::to_string(zip.body().size()), zip[http::field::content_length]);
    for (const std::string name : {"Holiday/a.jpg", "Holiday/Day 1/b \xC3\xA9.jpg", "Holiday/empty/"})
        EXPECT_NE(zip.body().find(name), std::string::npos) << name;
    EXPECT_EQ(zip.body().find("secret"), std::string::npos);
    EXPECT_EQ(zip.body().find("top.txt"), std::string::npos);

    const std::string everything = get("/zip/shared").body();
    for (const std::string name : {"top.txt", "Holiday/a.jpg", "Holiday/empty/"})
        EXPECT_NE(everything.find(name), std::string::npos) << name;
    EXPECT_EQ(everything.find("f.txt"), std::string::npos) << "nine names are one too many";
}

TEST_F(FoldersTest, AnEntryThatCannotBeResolvedIsLeftOutAndTheRestIsServed)
{
    const std::string why_not = make_symlink(folders.shared() / "loop", folders.shared() / "loop");
    if (!why_not.empty())
        GTEST_SKIP() << why_not;
    make_symlink(folders.shared() / "Holiday" / "inner", folders.shared() / "Holiday" / "inner");

    HttpReply listing = get("/api/files");
    ASSERT_EQ(listing.result(), http::status::ok) << listing.body();
    const auto shared = nlohmann::json::parse(listing.body())["shared_files"];
    std::vector<std::string> names;
    for (const auto& row : shared)
        names.push_back(row["name"]);
    EXPECT_EQ(std::count(names.begin(), names.end(), "loop"), 0) << listing.body();
    EXPECT_EQ(std::count(names.begin(), names.end(), "top.txt"), 1) << listing.body();
    EXPECT_EQ(get("/api/files/shared/Holiday").result(), http::status::ok);

    HttpReply page = get("/phone");
    ASSERT_EQ(page.result(), http::status::ok);
    EXPECT_NE(page.body().find("top.txt"), std::string::npos);

    for (const std::string target : {"/zip/shared", "/zip/shared/Holiday"}) {
        HttpReply zip = get(target);
        ASSERT_EQ(zip.result(), http::status::ok) << target;
        EXPECT_EQ(std::to_string(zip.body().size()), zip[http::field::content_length]) << target;
        EXPECT_NE(zip.body().find("Holiday/a.jpg"), std::string::npos) << target;
        EXPECT_EQ(zip.body().find("loop"), std::string::npos) << target;
        EXPECT_EQ(zip.body().find("inner"), std::string::npos) << target;
    }
    EXPECT_EQ(get("/download/shared/loop").result(), http::status::not_found);
}

class FolderUploadTest : public ServerTest {
protected:
    HttpReply create(const std::string& filename, const std::string& relative, const std::string& pick,
                     const std::string& bytes)
    {
        std::string metadata = "filename " + base64_encode(filename);
        if (!relative.empty())
            metadata += ",relativePath " + base64_encode(relative) + ",pick " + base64_encode(pick);
        return http_request(port, verb::post, "/api/uploads", bytes,
                            {{"Tus-Resumable", "1.0.0"},
                             {"Upload-Length", std::to_string(bytes.size())},
                             {"Upload-Metadata", metadata},
                             {"Content-Type", "application/offset+octet-stream"}});
    }

    // Sends a whole file in its creation; where the PC stored it.
    std::string send(const std::string& relative, const std::string& pick, const std::string& bytes = "x")
    {
        HttpReply reply = create(relative.substr(relative.rfind('/') + 1), relative, pick, bytes);
        EXPECT_EQ(reply.result(), http::status::created) << relative << ": " << reply.body();
        return std::string(reply["Upload-Stored-Name"]);
    }
};

TEST_F(FolderUploadTest, APickedFolderKeepsItsStructureInOneFolderAndAnotherPickGetsANewOne)
{
    fs::create_directory(folders.received() / "Holiday");  // from an earlier day
    EXPECT_EQ(send("Holiday/a.jpg", "pick1", "aaa"), "Holiday_1%2Fa.jpg");
    EXPECT_EQ(send("Holiday/Day 1/b.jpg", "pick1"), "Holiday_1%2FDay%201%2Fb.jpg");
    // Another pick of a folder of the same name, while the first is still coming.
    EXPECT_EQ(send("Holiday/c.jpg", "pick2"), "Holiday_2%2Fc.jpg");
    // Inside its folder, a file is named as any upload is.
    EXPECT_EQ(send("Holiday/a.jpg", "pick1", "second"), "Holiday_1%2Fa_1.jpg");
    restart();
    EXPECT_EQ(send("Holiday/Day 1/d.jpg", "pick1"), "Holiday_1%2FDay%201%2Fd.jpg") << "a restart keeps the pick's folder";

    EXPECT_EQ(read_file(folders.received() / "Holiday_1" / "a.jpg"), "aaa");
    EXPECT_EQ(read_file(folders.received() / "Holiday_1" / "a_1.jpg"), "second");
    EXPECT_TRUE(fs::exists(folders.received() / "Holiday_1" / "Day 1" / "b.jpg"));
    EXPECT_TRUE(fs::exists(folders.received() / "Holiday_2" / "c.jpg"));
    EXPECT_TRUE(fs::is_empty(folders.received() / "Holiday"));
}

TEST_F(FolderUploadTest, EveryPathStaysInTheReceivedFolder)
{
    fs::create_directory(temp / "outside");
    const std::string why_not = make_symlink(temp / "outside", folders.received() / "Linked");
    struct Case {
        std::string relative;
        std::string stored;  // empty: refused
    };
    const std::vector<Case> cases = {
        {"../../etc/passwd", "etc%2Fpasswd"},
        {"Holiday/../../../x.jpg", "Holiday%2Fx.jpg"},
        {"Holiday\\..\\..\\y.jpg", "Holiday_1%2Fy.jpg"},  // another pick, another folder
        {"C:/Windows/z.jpg", "C_%2FWindows%2Fz.jpg"},
        {"CON/aux.jpg", "_CON%2F_aux.jpg"},
        {"a%2Fb/c.jpg", "a%252Fb%2Fc.jpg"},
        {"Linked/in.jpg", why_not.empty() ? "Linked_1%2Fin.jpg" : "Linked%2Fin.jpg"},
        {"a/b/c/d/e/f/g/h.jpg", "a%2Fb%2Fc%2Fd%2Fe%2Ff%2Fg%2Fh.jpg"},
        {"a/b/c/d/e/f/g/h/i.jpg", ""},
    };
    int pick = 0;
    for (const Case& c : cases) {
        const std::string name = c.relative.substr(c.relative.find_last_of("/\\") + 1);
        HttpReply reply = create(name, c.relative, "p" + std::to_string(++pick), "x");
        if (c.stored.empty()) {
            EXPECT_EQ(reply.result(), http::status::bad_request) << c.relative;
            EXPECT_NE(reply.body().find("folder_too_deep"), std::string::npos) << reply.body();
            continue;
        }
        EXPECT_EQ(reply.result(), http::status::created) << c.relative << ": " << reply.body();
        EXPECT_EQ(reply["Upload-Stored-Name"], c.stored) << c.relative;
    }
    EXPECT_TRUE(fs::is_empty(temp / "outside"));
    EXPECT_EQ(create("x.jpg", "Holiday/x.jpg", "not/a/pick", "x").result(), http::status::bad_request);
    // Without a folder, only the file's name counts.
    EXPECT_EQ(create("x.jpg", "x.jpg", "p", "x")["Upload-Stored-Name"], "x.jpg");
}

}  // namespace
