#pragma once

#include "services/local/local_backend.h"
#include "services/remote_config.h"

namespace halvex {

/// Serves `remote.values`, or fails as `remote.status` says. Without a network every fetch fails. It keeps no cache.
class LocalRemoteConfig : public RemoteConfig, public Tracked {
public:
    explicit LocalRemoteConfig(LocalBackend& backend) : backend(backend) {}

    void Fetch(double cacheExpiration, Callback<TaskOutcome> done) override;
    FetchInfo LastFetch() const override { return lastFetch; }
    void Activate(Callback<> done) override;
    RemoteValues AllValues() const override { return active; }

private:
    TaskOutcome FinishFetch();

    LocalBackend& backend;
    FetchInfo lastFetch;
    RemoteValues fetched;
    RemoteValues active;
};

}  // namespace halvex
