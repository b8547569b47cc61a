#pragma once

#include <string>

#include <gtest/gtest.h>

#include "support/http_client.h"

// The two shapes a failure takes: the API's JSON object, and a small page for page routes.

inline void expect_api_error(const HttpReply& reply, boost::beast::http::status status, const std::string& detail_json)
{
    EXPECT_EQ(reply.result(), status);
    EXPECT_EQ(reply[boost::beast::http::field::content_type], "application/json");
    EXPECT_EQ(reply.body(), R"({"detail":)" + detail_json + "}");
}

inline void expect_error_page(const HttpReply& reply, boost::beast::http::status status, const std::string& text)
{
    EXPECT_EQ(reply.result(), status);
    EXPECT_EQ(reply[boost::beast::http::field::content_type], "text/html; charset=utf-8");
    EXPECT_TRUE(reply.body().starts_with("<!DOCTYPE html>")) << reply.body();
    EXPECT_NE(reply.body().find("<h1>" + text + "</h1>"), std::string::npos) << reply.body();
}
