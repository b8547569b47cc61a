#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "update/update_report.h"

using json = nlohmann::ordered_json;
using Dialog = UpdateReport::Dialog;

namespace {
const std::string VERSIONS = "\n\nCurrent version: v1.0.0\nLatest version: v";
const std::string FALLBACK = "https://maker.example/app/Tandrel/update/";
}  // namespace

// A report as English text: the status line, the dialog, its title and its text.
struct English {
    std::string status;
    Dialog dialog;
    std::string title;
    std::string text;
    std::string page;
};

TEST(UpdateReport, WhatTheWindowSaysForEachDocument)
{
    struct Case {
        std::string document;
        English report;
    };
    const auto newer = [](const std::string& status, const std::string& text, const std::string& page) {
        return English{status, Dialog::question, "Update Available", text + "\n\nOpen the update page?", page};
    };
    const English missing = {"Update check failed.", Dialog::warning, "Update Check",
                             "Update information was found, but latest_version was missing.", ""};
    const std::vector<Case> cases = {
        {R"({"latest_version": "1.0.1"})",
         newer("New version available: v1.0.1", "Tandrel Free v1.0.1 is available." + VERSIONS + "1.0.1", FALLBACK)},
        {R"({"latest_version": " v2.0 ", "update_page": "https://example.org/new"})",
         newer("New version available: vv2.0", "Tandrel Free vv2.0 is available." + VERSIONS + "v2.0",
               "https://example.org/new")},
        {R"({"latest_version": "1.10.0", "download_page": "https://example.org/dl", "message": "Faster uploads."})",
         newer("New version available: v1.10.0", "Faster uploads." + VERSIONS + "1.10.0", "https://example.org/dl")},
        {R"({"latest_version": "1.0.1", "update_page": "", "download_page": null})",
         newer("New version available: v1.0.1", "Tandrel Free v1.0.1 is available." + VERSIONS + "1.0.1", FALLBACK)},
        // Only a web page is opened from a document that came over the network.
        {R"({"latest_version": "1.0.1", "update_page": "file:///usr/bin/xterm"})",
         newer("New version available: v1.0.1", "Tandrel Free v1.0.1 is available." + VERSIONS + "1.0.1", FALLBACK)},
        {R"j({"latest_version": "1.0.1", "update_page": "javascript:alert(1)"})j",
         newer("New version available: v1.0.1", "Tandrel Free v1.0.1 is available." + VERSIONS + "1.0.1", FALLBACK)},
        {R"({"latest_version": "1.0.1", "update_page": "https:///no-host"})",
         newer("New version available: v1.0.1", "Tandrel Free v1.0.1 is available." + VERSIONS + "1.0.1", FALLBACK)},
        {R"({"latest_version": "1.0"})",
         {"You are using the latest version.", Dialog::information, "Update Check",
          "You are using the latest version." + VERSIONS + "1.0", ""}},
        {R"({"latest_version": "1.0.0.1", "message": "All good."})",
         {"You are using the latest version.", Dialog::information, "Update Check", "All good." + VERSIONS + "1.0.0.1",
          ""}},
        {R"({"latest_version": "", "version": "1.2.0"})",
         newer("New version available: v1.2.0", "Tandrel Free v1.2.0 is available." + VERSIONS + "1.2.0", FALLBACK)},
        {R"({"latest_version": 0, "version": 2})",
         newer("New version available: v2", "Tandrel Free v2 is available." + VERSIONS + "2", FALLBACK)},
        {R"({"latest_version": "   ", "version": "1.2.0"})", missing},
        {R"({"latest_version": [], "version": {}})", missing},
        {R"({"name": "Tandrel"})", missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        const UpdateReport report = report_update_info(json::parse(c.document), "1.0.0", FALLBACK);
        EXPECT_EQ(report.status.english(), c.report.status);
        EXPECT_EQ(report.dialog, c.report.dialog);
        EXPECT_EQ(report.title.english(), c.report.title);
        EXPECT_EQ(report.english_text(), c.report.text);
        EXPECT_EQ(report.page, c.report.page);
    }
}

TEST(UpdateReport, FailureShowsItsReason)
{
    const UpdateReport report =
        report_update_failure({{"Could not connect to the update server.", {}}, {"%1", {"The server answered 404 %2."}}});
    EXPECT_EQ(report.status.english(), "Update check failed.");
    EXPECT_EQ(report.dialog, Dialog::warning);
    EXPECT_EQ(report.title.english(), "Update Check");
    EXPECT_EQ(report.english_text(), "Could not connect to the update server.\n\nThe server answered 404 %2.");
    EXPECT_EQ(report.page, "");
}
