#pragma once

namespace Platform {
class TemplateStore;
}

namespace Doll {

// Registers the beam, the death bodies and the effects of every kind, the runners' among them (HazardTemplates
// names their paths).
void RegisterHazardTemplates(Platform::TemplateStore& store);

}  // namespace Doll
