#pragma once

#include <map>
#include <memory>

#include "services/attribution.h"
#include "services/local/local_backend.h"

namespace halvex {

/// Writes connections, impressions and purchases to the journal.
class LocalAttribution : public Attribution {
public:
    explicit LocalAttribution(LocalBackend& backend) : backend(backend) {}

    Ref<AttributionClient> ClientFor(std::string_view key) override;

private:
    LocalBackend& backend;
    std::map<std::string, std::unique_ptr<AttributionClient>> clients;
};

}  // namespace halvex
