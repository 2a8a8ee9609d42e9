#pragma once

#include <ctime>
#include <map>
#include <string>

namespace drawpulse::sample_service {

/// A GET request to the sample service.
struct Question {
    std::string path;
    std::map<std::string, std::string> query;
    std::string origin;  ///< Such as "http://127.0.0.1:1234", for absolute links.
    std::time_t now;
};

/// The service's response.
struct Answer {
    int status;
    std::string contentType;
    std::string body;
};

/// The same question always gets the same answer; an unknown path, id or draw date gets a 404.
Answer answer(const Question& question);

}  // namespace drawpulse::sample_service
