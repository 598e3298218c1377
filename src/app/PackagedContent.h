#pragma once

namespace Kestrom {

class ResourceManager;

/// Fills the fresh store from the packaged tables. The English texts must be loaded.
void LoadPackagedContent(ResourceManager& parResources);

} // namespace Kestrom
