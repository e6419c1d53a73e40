#pragma once

namespace Platform {
class TemplateStore;
}

namespace Doll {

// The particle templates of the runners' own effects, "Effects/<kind>" (RunnerEffects.h plays them).
void RegisterRunnerEffectTemplates(Platform::TemplateStore& store);

}  // namespace Doll
