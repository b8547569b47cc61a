#include "server/post_rate.h"

#include <algorithm>
#include <iterator>

namespace {

// Past this many addresses, those whose bucket is full again are forgotten.
constexpr std::size_t REMEMBERED_ADDRESSES = 256;

}  // namespace

bool PostRate::allow(const std::string& address, Clock::time_point now)
{
    std::lock_guard hold(lock_);
    const auto refill = [&](Bucket& bucket) {
        const double seconds = std::chrono::duration<double>(now - bucket.filled).count();
        bucket.posts = std::min(burst_, bucket.posts + std::max(0.0, seconds) * per_second_);
        bucket.filled = now;
    };
    if (buckets_.size() > REMEMBERED_ADDRESSES) {
        for (auto it = buckets_.begin(); it != buckets_.end();) {
            refill(it->second);
            it = it->second.posts >= burst_ ? buckets_.erase(it) : std::next(it);
        }
    }
    auto [it, added] = buckets_.try_emplace(address, Bucket{burst_, now});
    refill(it->second);
    if (it->second.posts < 1)
        return false;
    it->second.posts -= 1;
    return true;
}
