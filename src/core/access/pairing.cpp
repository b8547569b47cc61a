#include "core/access/pairing.h"

#include <algorithm>
#include <cstdio>

#include "core/platform/crypto.h"

namespace {

constexpr std::size_t TOKEN_BYTES = 16;  // 128 bits

std::string new_code()
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06u", static_cast<unsigned>(random_below(1'000'000)));
    return digits;
}

}  // namespace

Pairing::Pairing(Clock::time_point now) : token_(base32(random_bytes(TOKEN_BYTES)))
{
    std::lock_guard hold(lock_);
    draw_code_locked(now);
}

std::string Pairing::token() const
{
    std::lock_guard hold(lock_);
    return token_;
}

void Pairing::renew_token()
{
    std::string token = base32(random_bytes(TOKEN_BYTES));
    std::lock_guard hold(lock_);
    token_ = std::move(token);
}

void Pairing::renew_all(Clock::time_point now)
{
    std::string token = base32(random_bytes(TOKEN_BYTES));
    std::lock_guard hold(lock_);
    token_ = std::move(token);
    draw_code_locked(now);
}

bool Pairing::token_matches(std::string_view candidate) const
{
    std::lock_guard hold(lock_);
    return equal_in_constant_time(token_, candidate);
}

std::string Pairing::code(Clock::time_point now)
{
    std::lock_guard hold(lock_);
    if (now - code_drawn_at_ >= CODE_LIFETIME)
        draw_code_locked(now);
    return code_;
}

Pairing::CodeAnswer Pairing::try_code(std::string_view address, std::string_view typed, Clock::time_point now)
{
    std::lock_guard hold(lock_);
    if (now - code_drawn_at_ >= CODE_LIFETIME)
        draw_code_locked(now);
    // Only the tries of the last GUESS_WINDOW count.
    for (auto it = wrong_by_address_.begin(); it != wrong_by_address_.end();) {
        std::erase_if(it->second, [&](Clock::time_point at) { return now - at >= GUESS_WINDOW; });
        it = it->second.empty() ? wrong_by_address_.erase(it) : std::next(it);
    }
    const auto tries = wrong_by_address_.find(address);
    if (tries != wrong_by_address_.end() && static_cast<int>(tries->second.size()) >= WRONG_CODES_PER_ADDRESS) {
        const auto wait = tries->second.front() + GUESS_WINDOW - now;
        return {Verdict::too_many, std::max(std::chrono::seconds(1), std::chrono::ceil<std::chrono::seconds>(wait))};
    }
    if (equal_in_constant_time(code_, typed)) {
        draw_code_locked(now);
        return {Verdict::accepted};
    }
    wrong_by_address_[std::string(address)].push_back(now);
    if (++wrong_for_code_ >= WRONG_CODES_PER_CODE) {
        last_guessing_ = now;
        draw_code_locked(now);
    }
    return {Verdict::wrong};
}

std::optional<Pairing::Clock::time_point> Pairing::last_guessing() const
{
    std::lock_guard hold(lock_);
    return last_guessing_;
}

void Pairing::draw_code_locked(Clock::time_point now)
{
    std::string code = new_code();
    // A new code is a new one.
    while (code == code_)
        code = new_code();
    code_ = std::move(code);
    code_drawn_at_ = now;
    wrong_for_code_ = 0;
}
