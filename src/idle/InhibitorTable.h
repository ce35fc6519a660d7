// Who holds the screen saver back through org.freedesktop.ScreenSaver, by cookie and by caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace zeto {

// Callers are the bus's unique names; no Qt, so the bounds are tested without a bus.
class InhibitorTable {
public:
    // What one caller may hold at once: a player takes one or two, a runaway loop no more.
    static constexpr std::size_t kPerCaller = 64;

    // A new cookie, never 0 and never one in use; nothing when `caller` holds kPerCaller already.
    std::optional<std::uint32_t> Add(const std::string& caller);
    // Only the caller that took a cookie can give it back; false for any other cookie.
    bool Remove(const std::string& caller, std::uint32_t cookie);
    // Everything `caller` held, as when it leaves the bus.
    void RemoveCaller(const std::string& caller);

    bool Empty() const { return holders_.empty(); }
    bool Holds(const std::string& caller) const { return counts_.contains(caller); }

private:
    std::map<std::uint32_t, std::string> holders_;
    std::map<std::string, std::size_t> counts_;
    std::uint32_t next_ = 1;
};

}  // namespace zeto
