#include "engine/host/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace halvex {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "halvex-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("No temporary folder can be made.");
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace halvex
