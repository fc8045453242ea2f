#include "engine/scene/tag.h"

#include <mutex>
#include <unordered_set>

namespace halvex {
namespace {

struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
};

}  // namespace

const char* Tag::Intern(std::string_view text) {
    if (text.empty()) return kEmpty;
    // A handful of words for the whole run, so the table is never emptied: what it hands out stays valid.
    static std::mutex guard;
    static auto* const words = new std::unordered_set<std::string, WordHash, std::equal_to<>>();
    const std::scoped_lock lock(guard);
    auto found = words->find(text);
    if (found == words->end()) found = words->emplace(text).first;
    return found->c_str();
}

}  // namespace halvex
