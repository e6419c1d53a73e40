#pragma once

namespace Platform {
class TemplateStore;
}

namespace Doll {

// Registers the beam, the death bodies and the effects the runners do not register themselves (HazardTemplates
// names their paths).
void RegisterHazardTemplates(Platform::TemplateStore& store);

}  // namespace Doll
