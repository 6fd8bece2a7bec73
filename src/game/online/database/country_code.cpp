/*
 * Turns a profile's stored text or the geolocation service's reply into the code that names a
 * leaderboard. Both routes end in ToCountryCode, so callers get two capitals or the empty text; a
 * failed request or a reply that does not parse comes out empty too.
 */
#include "game/online/database/country_code.h"

#include <exception>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "game/flow/profile/user_profile.h"
#include "services/geolocation/geolocation.h"

namespace {

/// The reply of the geolocation service.
struct CountryCode {
    bool success = false;
    std::string country_code;
};

std::string ReadReply(const std::string& body) {
    try {
        const nlohmann::json json = ParseJson(body);
        CountryCode reply;
        ReadField(json, "success", reply.success);
        ReadField(json, "country_code", reply.country_code);
        if (reply.success) return ToCountryCode(reply.country_code);
    } catch (const std::exception& error) {
        Log::Debug("Could not parse response : {} . {}", body, error.what());
    }
    return {};
}

}  // namespace

std::string ToCountryCode(std::string_view text) {
    if (text.size() != 2) return {};
    std::string code(text);
    for (char& letter : code) {
        // Raised before the range check, so "vn" passes as "VN": 'v' is 118, and 118 - 32 = 86 is
        // 'V'. A digit stays as it is and is refused below.
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
        if (letter < 'A' || letter > 'Z') return {};
    }
    return code;
}

std::string CountryOf(const UserProfile& profile) {
    // A profile without a code becomes the empty text, which fails the length check.
    return ToCountryCode(profile.CountryCode().value_or(""));
}

Task<std::string> GetCountryCode() {
    // Shared ownership keeps the request alive across the frames waited below.
    const std::shared_ptr<const HttpRequest> request = Use<Geolocation>().Locate();
    while (!request->done) {
        Log::Debug("[GetCountryCode]=== progress: {}%", static_cast<int>(request->progress * 100));
        co_await NextFrame();
    }
    Log::Warning("[GetCountryCode]======Success? {}", request->Succeeded() ? "True" : "False");
    if (request->Succeeded()) co_return ReadReply(request->body);
    Log::Error("[GetCountryCode]======Error: {}", request->error);
    co_return std::string();
}
