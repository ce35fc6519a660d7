// Who holds the screen saver back through org.freedesktop.ScreenSaver, by cookie and by caller.
#include "idle/InhibitorTable.h"

namespace zeto {

std::optional<std::uint32_t> InhibitorTable::Add(const std::string& caller) {
    std::size_t& count = counts_[caller];
    if (count >= kPerCaller) {
        return std::nullopt;
    }
    // The table is bounded far below 2^32 entries, so a free cookie is always found.
    while (next_ == 0 || holders_.contains(next_)) {
        ++next_;
    }
    const std::uint32_t cookie = next_++;
    holders_.emplace(cookie, caller);
    ++count;
    return cookie;
}

bool InhibitorTable::Remove(const std::string& caller, std::uint32_t cookie) {
    const auto holder = holders_.find(cookie);
    if (holder == holders_.end() || holder->second != caller) {
        return false;
    }
    holders_.erase(holder);
    if (--counts_[caller] == 0) {
        counts_.erase(caller);
    }
    return true;
}

void InhibitorTable::RemoveCaller(const std::string& caller) {
    std::erase_if(holders_, [&caller](const auto& entry) { return entry.second == caller; });
    counts_.erase(caller);
}

}  // namespace zeto
