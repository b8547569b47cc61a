#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/verb.hpp>

#include "server/http_response.h"

// A request as a handler sees it: the message, and the percent-decoded path parameters
// in the order their placeholders appear in the route's pattern.
struct Request {
    http::request<http::string_body> message;
    std::vector<std::string> params;
};

// A route handler: a plain function from request to answer. It may throw HttpError.
using Handler = Response (*)(const Request&);

// The route table: patterns such as "/api/files" or "/download/shared/{filename}", where a
// placeholder matches one whole path segment.
class Router final {
public:
    // Adds a route. Routes are tried in the order they were added.
    void add(http::verb method, std::string_view pattern, Handler handler);

    // Runs the handler for the request and returns its answer, or the 404/405 error object
    // for a path or method outside the table, or the generic 500 when the handler fails.
    // Never throws.
    Response dispatch(http::request<http::string_body> message) const;

private:
    struct Route {
        http::verb method;
        std::vector<std::string> segments;  // "{…}" marks a parameter
        Handler handler;
    };

    std::vector<Route> routes_;
};
