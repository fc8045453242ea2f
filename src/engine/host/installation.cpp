/*
 * Each answer comes from a macro, not from a search at run time.
 */
#include "engine/host/installation.h"

namespace halvex::Installation {

std::string_view Version() {
    return HALVEX_VERSION;
}

std::filesystem::path DataFolder() {
    return HALVEX_DATA;
}

std::filesystem::path FontFolder() {
    return HALVEX_FONTS;
}

}  // namespace halvex::Installation
