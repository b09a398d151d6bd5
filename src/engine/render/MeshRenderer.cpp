/*
 * Binds a renderer's scene fields, lists it in the render registry while enabled, and settles
 * which of its two materials is drawn, the own copy winning over the shared one.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/render/RenderFields.hpp"
#include "engine/render/RenderRegistry.hpp"

namespace engine {

void MeshRenderer::reflect(TypeBuilder<MeshRenderer>& t) {
    t.field("mesh", &MeshRenderer::mesh)
        .field("material", &MeshRenderer::sharedMaterial_)
        .field("castShadows", &MeshRenderer::castShadows);
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    // Otherwise drawnMaterial() would keep returning the old copy.
    ownMaterial_.reset();
}

Material& MeshRenderer::material() {
    if (!ownMaterial_) {
        // The copy is separate, but its texture pointer still refers to the same texture as the
        // shared material.
        ownMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_)
                                       : std::make_shared<Material>();
        ownMaterial_->name += " (Instance)";
    }
    return *ownMaterial_;
}

const std::shared_ptr<Material>& MeshRenderer::drawnMaterial() const {
    return ownMaterial_ ? ownMaterial_ : sharedMaterial_;
}

void MeshRenderer::onEnable() {
    RenderRegistry::current().renderers.add(*this);
}

void MeshRenderer::onDisable() {
    if (RenderRegistry* registry = RenderRegistry::find()) {
        registry->renderers.remove(*this);
    }
}

} // namespace engine
