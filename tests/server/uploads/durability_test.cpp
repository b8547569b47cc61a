#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/base64.h"
#include "support/flush_recorder.h"
#include "support/test_server.h"

namespace fs = std::filesystem;
using verb = http::verb;
using Lines = std::vector<std::string>;

namespace {

class DurabilityTest : public ServerTest {
protected:
    HttpReply tus(verb method, const std::string& target, const std::string& body, HeaderList headers)
    {
        headers.emplace_back("Tus-Resumable", "1.0.0");
        return http_request(port, method, target, body, headers);
    }

    HttpReply patch(const std::string& location, std::size_t offset, const std::string& bytes)
    {
        return tus(verb::patch, location, bytes,
                   {{"Content-Type", "application/offset+octet-stream"}, {"Upload-Offset", std::to_string(offset)}});
    }
};

// The phone is told a file arrived only once its bytes are on the disk, then its name: the
// file is flushed before it is renamed into place, and the folder after. The recorder notes
// whether the stored file was there at each flush; all of it has happened when the answer
// comes.
TEST_F(DurabilityTest, WhatThePhoneIsToldArrivedIsOnTheDiskFirst)
{
    {
        FlushRecorder flushes(folders.received() / "photo.jpg");
        HttpReply reply = post("/upload/iphone-to-pc", multipart_body({{"files", "photo.jpg", "jpeg bytes"}}),
                               {{"Content-Type", MULTIPART_TYPE}});
        ASSERT_EQ(reply.result(), http::status::ok) << reply.body();
        EXPECT_EQ(flushes.take(), (Lines{"file in .incoming, before", "folder received, after"}));
    }
    {
        FlushRecorder flushes(folders.received() / "clip.mp4");
        HttpReply created = tus(verb::post, "/api/uploads", {},
                                {{"Upload-Length", "6"}, {"Upload-Metadata", "filename " + base64_encode("clip.mp4")}});
        ASSERT_EQ(created.result(), http::status::created);
        const std::string location(created[http::field::location]);
        // The upload's state is saved as any settings file is.
        EXPECT_EQ(flushes.take(), (Lines{"file in .resumable, before", "folder .resumable, before"}));

        ASSERT_EQ(patch(location, 0, "abc").result(), http::status::no_content);
        EXPECT_EQ(flushes.take(), Lines{}) << "nothing to make lasting before the last byte";

        ASSERT_EQ(patch(location, 3, "def").result(), http::status::no_content);
        EXPECT_EQ(flushes.take(), (Lines{"file in .resumable, before", "folder received, after",
                                         "file in .resumable, after", "folder .resumable, after"}));
    }
    {
        // A text is a file of its own, written as replace_file writes (its bytes flushed before
        // it takes its name), in the texts folder, which is flushed after.
        FlushRecorder flushes(folders.texts());
        ASSERT_EQ(post("/api/texts", R"({"text":"hello"})", {{"Content-Type", "application/json"}}).result(),
                  http::status::created);
        EXPECT_EQ(flushes.take(), (Lines{"file in texts, after", "folder texts, after"}));
    }
}

}  // namespace
