#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/system.h"

namespace halvex {

/// Templates and other records that the game loads by path.
class Resources : public System<Resources> {
public:
    /// Replaces what was under that path.
    template <class T>
    static void Add(const std::string& path, T resource) {
        Get().entries[path] = std::move(resource);
    }

    /// Null when the path names nothing of that type.
    template <class T>
    static const T* Load(std::string_view path) {
        const auto found = Get().entries.find(path);
        return found == Get().entries.end() ? nullptr : std::any_cast<T>(&found->second);
    }

private:
    std::map<std::string, std::any, std::less<>> entries;
};

}  // namespace halvex
