#include "server/http/connection_registry.h"

#include <tuple>
#include <vector>

std::optional<std::size_t> connection_to_evict(std::span<const ConnectionView> open)
{
    // Lower goes first; a transfer that keeps up has none.
    const auto rank = [](const ConnectionView& view) -> std::optional<int> {
        switch (view.phase) {
        case ConnectionPhase::closing:
            return 0;
        case ConnectionPhase::header:
        case ConnectionPhase::idle:
        case ConnectionPhase::small_body:
            return 1;
        case ConnectionPhase::transfer:
            break;
        }
        return view.moving ? std::nullopt : std::optional(2);
    };
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < open.size(); ++i) {
        const auto candidate = rank(open[i]);
        if (!candidate)
            continue;
        if (!chosen || std::tuple(*candidate, open[i].since) < std::tuple(*rank(open[*chosen]), open[*chosen].since))
            chosen = i;
    }
    return chosen;
}

ConnectionRegistry::Slot& ConnectionRegistry::Slot::operator=(Slot&& other) noexcept
{
    if (this != &other) {
        give_up();
        registry_ = std::exchange(other.registry_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

void ConnectionRegistry::Slot::give_up() noexcept
{
    if (registry_ != nullptr)
        std::exchange(registry_, nullptr)->release(id_);
}

std::optional<ConnectionRegistry::Slot> ConnectionRegistry::admit(const std::string& address,
                                                                  std::shared_ptr<const ConnectionActivity> activity,
                                                                  std::function<void()> evict,
                                                                  ConnectionActivity::Clock::time_point now)
{
    std::function<void()> evict_victim;
    std::uint64_t id = 0;
    {
        const std::lock_guard lock(mutex_);
        if (const auto known = per_address_.find(address);
            known != per_address_.end() && known->second >= limits_.max_connections_per_address)
            return std::nullopt;
        if (static_cast<int>(entries_.size()) >= limits_.max_connections) {
            std::vector<ConnectionView> views;
            std::vector<std::unordered_map<std::uint64_t, Entry>::iterator> places;
            views.reserve(entries_.size());
            places.reserve(entries_.size());
            for (auto it = entries_.begin(); it != entries_.end(); ++it) {
                const ConnectionActivity& open = *it->second.activity;
                views.push_back({open.phase(), open.since(), open.moving(now)});
                places.push_back(it);
            }
            const auto victim = connection_to_evict(views);

            if (!victim)
                return std::nullopt;
            evict_victim = std::move(places[*victim]->second.evict);
            forget(places[*victim]);
        }
        id = next_id_++;
        ++per_address_[address];
        entries_.emplace(id, Entry{address, std::move(activity), std::move(evict)});
    }
    if (evict_victim)
        evict_victim();
    return Slot(this, id);
}

int ConnectionRegistry::open() const
{
    const std::lock_guard lock(mutex_);
    return static_cast<int>(entries_.size());
}

int ConnectionRegistry::cut_transfers()
{
    std::vector<std::function<void()>> cuts;
    {
        const std::lock_guard lock(mutex_);
        for (const auto& [id, entry] : entries_) {
            if (entry.activity->phase() == ConnectionPhase::transfer)
                cuts.push_back(entry.evict);
        }
    }
    for (const auto& cut : cuts)
        cut();
    return static_cast<int>(cuts.size());
}

void ConnectionRegistry::release(std::uint64_t id)
{
    const std::lock_guard lock(mutex_);
    // An evicted connection was forgotten already.
    if (const auto entry = entries_.find(id); entry != entries_.end())
        forget(entry);
}

void ConnectionRegistry::forget(std::unordered_map<std::uint64_t, Entry>::iterator entry)
{
    const auto count = per_address_.find(entry->second.address);
    if (--count->second == 0)
        per_address_.erase(count);
    entries_.erase(entry);
}
