#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What lets a new device in while only paired devices may connect: a token carried by the QR
// code, and a six-digit code shown on the PC for addresses typed by hand. Wrong codes are
// limited for each address and in all. Any thread may call.
class Pairing final {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr auto CODE_LIFETIME = std::chrono::minutes(10);
    static constexpr auto GUESS_WINDOW = std::chrono::minutes(10);
    static constexpr int WRONG_CODES_PER_ADDRESS = 5;
    static constexpr int WRONG_CODES_PER_CODE = 20;

    enum class Verdict { accepted, wrong, too_many };
    struct CodeAnswer {
        Verdict verdict;
        std::chrono::seconds retry_after{0};  // too_many: when this address may try again
    };

    explicit Pairing(Clock::time_point now = Clock::now());

    // The token in the QR code's address: 128 random bits in base32.
    std::string token() const;
    // A new token; the old one no longer lets anyone in.
    void renew_token();
    bool token_matches(std::string_view candidate) const;
    // A new token and a new code, as when the mode is switched.
    void renew_all(Clock::time_point now);

    // The code to show now; a new one when the last is CODE_LIFETIME old.
    std::string code(Clock::time_point now);
    // Tries a code typed on a device at `address`. A right code is used up: a new one is drawn.
    // After WRONG_CODES_PER_ADDRESS wrong ones within GUESS_WINDOW, the address may not try
    // until the first of them is that old. After WRONG_CODES_PER_CODE wrong ones from anywhere,
    // the code is retired for a new one.
    CodeAnswer try_code(std::string_view address, std::string_view typed, Clock::time_point now);
    // When a code was last retired for too many wrong tries, if ever.
    std::optional<Clock::time_point> last_guessing() const;

private:
    void draw_code_locked(Clock::time_point now);

    mutable std::mutex lock_;
    std::string token_;
    std::string code_;
    Clock::time_point code_drawn_at_;
    int wrong_for_code_ = 0;
    std::map<std::string, std::vector<Clock::time_point>, std::less<>> wrong_by_address_;
    std::optional<Clock::time_point> last_guessing_;
};
