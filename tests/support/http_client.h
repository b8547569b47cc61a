#pragma once

#include <string>
#include <utility>
#include <vector>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/verb.hpp>

// A plain HTTP/1.1 client for tests, talking to 127.0.0.1:port. Every call waits at most a
// few seconds for the answer and throws when none comes.

using HttpReply = boost::beast::http::response<boost::beast::http::string_body>;
using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One request on a fresh connection.
HttpReply http_request(unsigned short port, boost::beast::http::verb method, const std::string& target,
                       const std::string& body = {}, const HeaderList& headers = {});

// Sends `bytes` as they are on a fresh connection and reads one answer.
HttpReply raw_request(unsigned short port, const std::string& bytes);

// A multipart/form-data body of (field name, file name, content) parts; an empty file name
// makes a plain field. Uses the boundary "XyZbOuNdArY".
std::string multipart_body(const std::vector<std::vector<std::string>>& parts);
inline const std::string MULTIPART_TYPE = "multipart/form-data; boundary=XyZbOuNdArY";
