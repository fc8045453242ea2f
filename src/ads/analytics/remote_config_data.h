#pragma once

#include <string>

#include "engine/core/event.h"

namespace halvex {

/// One value that the game wants from the remote configuration. The field of its type holds the default until a value
/// is fetched, and then that value.
struct RemoteConfigData {
    enum class DataType { NUMBER, STRING, BOOLEAN, JSON };
    using RemoteEvent = Event<const RemoteConfigData&>;

    std::string name;  ///< The entry takes the value of every key that this contains.
    DataType type = DataType::NUMBER;
    int DefaultValue_Number = 0;
    std::string DefaultValue_String;
    bool DefaultValue_Boolean = false;
    std::string DefaultValue_Json;
    RemoteEvent onFetched;  ///< Raised with the entry each time it takes a value.
};

}  // namespace halvex
