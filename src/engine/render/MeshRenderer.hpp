#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"

#include <memory>

namespace engine {

template <class T>
class Listing;
template <class T>
class TypeBuilder;

// Draws a mesh with a material at its object's pose while the object is active and the
// component enabled. Scene fields: `mesh` and `material` by asset name, `castShadows`.
//
// The material the scene set is shared with every renderer that names it (and outlives the
// scene). material() gives this renderer its own copy, made on first use, so what is changed
// there shows on this renderer only; from then on the renderer draws its copy. A copy of the
// object (instantiate) starts again from the shared material.
class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    bool castShadows = true;

    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    // Also drops this renderer's own copy: it draws the new material.
    void setSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own material. Without a shared one it starts as a default material.
    Material& material();
    bool hasOwnMaterial() const { return ownMaterial_ != nullptr; }
    // What is drawn: the own copy once made, else the shared material (nullptr: nothing drawn).
    const std::shared_ptr<Material>& drawnMaterial() const;

    static void reflect(TypeBuilder<MeshRenderer>& t);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Listing<MeshRenderer>;

    std::shared_ptr<Material> sharedMaterial_;
    std::shared_ptr<Material> ownMaterial_;
    std::size_t listSlot_ = 0;
};

} // namespace engine
