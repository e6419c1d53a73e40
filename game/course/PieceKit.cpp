/*
 * Maps each piece kind to a factory and an optional parameter check, and builds pieces from them.
 * The check runs while content is being read and can refuse it; Build runs later, when PieceParams
 * answers a fallback for a value it cannot use. Registration has to come before both, as an
 * unknown kind is refused by the reader and skipped by Build.
 */
#include "game/course/PieceKit.h"

#include "platform/scene/GameObject.h"
#include "platform/util/Log.h"

namespace Doll {

const Platform::Json* PieceParams::Find(std::string_view name) const {
    if (!params_.is_object()) return nullptr;
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &*it;
}

float PieceParams::Float(std::string_view name, float fallback) const {
    const Platform::Json* v = Find(name);
    // Whole numbers count too, so a width written as 2 reads as 2.0.
    return v && v->is_number() ? v->get<float>() : fallback;
}

int PieceParams::Int(std::string_view name, int fallback) const {
    const Platform::Json* v = Find(name);
    // A number such as 2147483648, one past the largest int, gives the fallback instead of a
    // converted value.
    return v && Platform::IsInt32(*v) ? v->get<int>() : fallback;
}

bool PieceParams::Bool(std::string_view name, bool fallback) const {
    const Platform::Json* v = Find(name);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string PieceParams::String(std::string_view name, std::string fallback) const {
    const Platform::Json* v = Find(name);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

glm::vec3 PieceParams::Vec3(std::string_view name, glm::vec3 fallback) const {
    const Platform::Json* v = Find(name);
    // All or nothing: a list of two, or one with a string in it, gives the whole fallback and
    // never a mix of both.
    if (!v || !v->is_array() || v->size() != 3) return fallback;
    for (const auto& e : *v)
        if (!e.is_number()) return fallback;
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
}

std::vector<int> PieceParams::IntList(std::string_view name) const {
    const Platform::Json* v = Find(name);
    if (!v || !v->is_array()) return {};
    std::vector<int> out;
    for (const auto& e : *v) {
        // One entry of another type discards those already gathered: [1, 2.5, 3] gives an empty
        // list, not {1}.
        if (!e.is_number_integer()) return {};
        out.push_back(e.get<int>());
    }
    return out;
}

PieceKit& PieceKit::Shared() {
    static PieceKit kit;
    return kit;
}

// Registering a kind again replaces its factory. Without a new check the old one is erased, so it
// cannot judge parameters meant for the new factory. The factories come last because that line
// moves the kind away.
void PieceKit::Register(std::string kind, PieceFactory factory, PieceCheck check) {
    if (check)
        checks_[kind] = std::move(check);
    else
        checks_.erase(kind);
    factories_[std::move(kind)] = std::move(factory);
}

bool PieceKit::Contains(std::string_view kind) const { return factories_.find(kind) != factories_.end(); }

void PieceKit::Check(std::string_view kind, const ContentReader& params) const {
    if (auto it = checks_.find(kind); it != checks_.end()) it->second(params);
}

std::vector<std::string> PieceKit::Kinds() const {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted, whatever the order of registration.
    for (const auto& [kind, factory] : factories_) out.push_back(kind);
    return out;
}

Platform::GameObject* PieceKit::Build(const CoursePiece& piece, Platform::Transform& parent) const {
    auto it = factories_.find(piece.kind);
    if (it == factories_.end()) {
        Platform::Log::Error("Unknown course piece kind \"" + piece.kind + "\"; skipped");
        return nullptr;
    }
    // PieceParams only refers to the piece's JSON and is itself a temporary, so a factory has to
    // copy any value it needs after it returns.
    Platform::GameObject* object = it->second(PieceParams(piece.params), parent);
    if (!object) return nullptr;
    Platform::Transform& t = object->transform();
    if (t.parent() != &parent) t.SetParent(&parent, false);
    object->SetName(piece.name);
    // Applied after parenting, because these are local values relative to the parent. They
    // overwrite whatever pose the factory gave its root, so an offset a kind needs belongs on a
    // child object.
    t.SetLocalPosition(piece.position);
    t.SetLocalEulerAngles(piece.rotation);
    t.SetLocalScale(piece.scale);
    return object;
}

}  // namespace Doll
