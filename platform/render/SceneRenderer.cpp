/*
 * Turns the registered mesh and geometry components into GL draws for one camera, into whichever
 * framebuffer is bound. Draw clears the target, Gather sorts visible meshes into opaque and
 * transparent lists, SetFrame loads the camera, light and fog values, and DrawMeshes uploads the
 * instances and draws them in runs. DrawGeometry comes last with its own program, testing against
 * the depth the meshes left and blending over them. State owns the GL objects and the lists; the
 * lists hold borrowed pointers, so scene objects must stay alive until Draw returns.
 */
#include "platform/render/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include "platform/render/Camera.h"
#include "platform/render/GeometryRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneShaders.h"
#include "platform/render/ShaderProgram.h"
#include "platform/scene/GameObject.h"

namespace Platform {
namespace {

// Locations belong to one linked program, so each program has its own set although both use the
// same fragment shader.
struct SurfaceUniforms {
    int viewProjection, cameraPosition, textureTransform, texture, color, emission, lit, lightDirection, lightColor,
        ambient, fog, fogColor, fogRange, alphaCutoff;

    void Find(const ShaderProgram& p) {
        viewProjection = p.Uniform("uViewProjection");
        cameraPosition = p.Uniform("uCameraPosition");
        textureTransform = p.Uniform("uTextureTransform");
        texture = p.Uniform("uTexture");
        color = p.Uniform("uColor");
        emission = p.Uniform("uEmission");
        lit = p.Uniform("uLit");
        lightDirection = p.Uniform("uLightDirection");
        lightColor = p.Uniform("uLightColor");
        ambient = p.Uniform("uAmbient");
        fog = p.Uniform("uFog");
        fogColor = p.Uniform("uFogColor");
        fogRange = p.Uniform("uFogRange");
        alphaCutoff = p.Uniform("uAlphaCutoff");
    }
};

// Material and mesh are compared by address when batching, so two equal but separate materials do
// not merge.
struct MeshItem {
    Material* material;
    Mesh* mesh;
    const MeshRenderer* renderer;
    float distance;
};

// Per-instance vertex data, laid out as the mesh shader's instance attributes.
struct InstanceData {
    glm::mat4 model;
    glm::vec4 color;
    glm::vec4 textureOffset;  // xy used
};

// A slice of the shared index list, counted in indices rather than bytes. A null texture falls
// back to the material's own.
struct GeometryItem {
    Material* material;
    Texture* texture;
    uint32_t firstIndex;
    uint32_t indexCount;
    float distance;
};

// The six planes of the view volume, pointing inwards (Gribb and Hartmann).
struct Frustum {
    glm::vec4 planes[6];
    // glm stores columns, so m[column][i] walks along a row. A point is inside when -w <= x <= w,
    // which gives w + row and w - row for each axis. With an identity matrix planes[0] is (1, 0,
    // 0, 1), meaning x >= -1, and planes[1] is (-1, 0, 0, 1), meaning x <= 1.
    explicit Frustum(const glm::mat4& m) {
        for (int i = 0; i < 3; ++i) {
            const glm::vec4 row(m[0][i], m[1][i], m[2][i], m[3][i]);
            const glm::vec4 w(m[0][3], m[1][3], m[2][3], m[3][3]);
            planes[i * 2] = w + row;
            planes[i * 2 + 1] = w - row;
        }
        // Dividing by the normal's length makes the plane test yield a distance in world units,
        // comparable with a radius.
        for (auto& p : planes) p /= glm::length(glm::vec3(p));
    }
    // Rejects a sphere only when it is wholly behind one plane: with radius 2, a centre 1.5 behind
    // passes and one 2.5 behind fails. A sphere just past a corner may pass unseen, costing only a
    // draw.
    bool Sees(const glm::vec3& centre, float radius) const {
        for (const auto& p : planes)
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
        return true;
    }
};

// Whether a camera of these culling layers draws the component's object.
bool Sees(uint32_t layers, const Component& c) {
    const int layer = c.gameObject()->layer();
    // The range check comes first because shifting a 32-bit value by a negative count or by 32 or
    // more is undefined. With layers 5 (binary 101), layers 0 and 2 are drawn and layer 1 is not.
    return layer >= 0 && layer < 32 && (layers >> layer & 1u) != 0;
}

}  // namespace

struct SceneRenderer::State {
    ShaderProgram meshProgram, geometryProgram;
    SurfaceUniforms meshUniforms{}, geometryUniforms{};
    GLuint instanceBuffer = 0;
    size_t instanceBytes = 0;
    GLuint geometryVao = 0, geometryVbo = 0, geometryIbo = 0;
    size_t geometryVboBytes = 0, geometryIboBytes = 0;
    Texture white{1, 1};
    Material defaultMesh{"Default"};
    Material defaultGeometry{"Default-Particle"};

    std::vector<MeshItem> opaque, transparent;
    std::vector<InstanceData> instances;
    std::vector<GeometryItem> geometry;
    GeometrySink sink;

    bool ok = false;

    State() {
        ok = meshProgram.Build("mesh", SceneShaders::kMeshVertex, SceneShaders::kSurfaceFragment) &&
             geometryProgram.Build("geometry", SceneShaders::kGeometryVertex, SceneShaders::kSurfaceFragment);
        // On failure the GL names stay 0 and Draw stops after clearing. The destructor needs no
        // special case, as GL ignores deletes of name 0.
        if (!ok) return;
        meshUniforms.Find(meshProgram);
        geometryUniforms.Find(geometryProgram);
        glGenBuffers(1, &instanceBuffer);
        glGenVertexArrays(1, &geometryVao);
        glGenBuffers(1, &geometryVbo);
        glGenBuffers(1, &geometryIbo);
        glBindVertexArray(geometryVao);
        glBindBuffer(GL_ARRAY_BUFFER, geometryVbo);
        // The index buffer binding is stored in the bound vertex array, and the attribute pointers
        // below capture geometryVbo. Growing a buffer later keeps its name, so this set-up is
        // needed once.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometryIbo);
        const auto stride = static_cast<GLsizei>(sizeof(GeometryVertex));
        glEnableVertexAttribArray(VertexAttr::Position);
        glVertexAttribPointer(VertexAttr::Position, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(GeometryVertex, position)));
        glEnableVertexAttribArray(VertexAttr::Uv);
        glVertexAttribPointer(VertexAttr::Uv, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(GeometryVertex, uv)));
        glEnableVertexAttribArray(VertexAttr::Color);
        glVertexAttribPointer(VertexAttr::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(GeometryVertex, color)));
        glBindVertexArray(0);
        defaultGeometry.lit = false;
        defaultGeometry.blend = BlendMode::Transparent;
        defaultGeometry.depthWrite = false;
    }

    ~State() {
        if (!GpuContext::Available()) return;
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteVertexArrays(1, &geometryVao);
        glDeleteBuffers(1, &geometryVbo);
        glDeleteBuffers(1, &geometryIbo);
    }

    // Per-frame uniforms common to every draw with a program.
    void SetFrame(const ShaderProgram& p, const SurfaceUniforms& u, const glm::mat4& viewProjection,
                  const glm::vec3& eye, const RenderSettings& settings) {
        // glUniform calls write to the program in use, so this has to come before them.
        p.Use();
        glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(u.cameraPosition, 1, glm::value_ptr(eye));
        glUniform1i(u.texture, 0);
        // Without a main light the colour stays black and only ambient light remains. The
        // direction must still be non-zero, since normalising a zero vector gives NaN.
        glm::vec3 direction(0.3f, -1.0f, 0.4f), color(0.0f);
        if (const Light* light = Light::Main()) {
            direction = light->transform().forward();
            color = glm::vec3(light->color) * light->intensity;
        }
        glUniform3fv(u.lightDirection, 1, glm::value_ptr(glm::normalize(direction)));
        glUniform3fv(u.lightColor, 1, glm::value_ptr(color));
        glUniform3fv(u.ambient, 1, glm::value_ptr(glm::vec3(settings.ambientLight)));
        glUniform3fv(u.fogColor, 1, glm::value_ptr(glm::vec3(settings.fogColor)));
        glUniform2f(u.fogRange, settings.fogStartDistance, settings.fogEndDistance);
    }

    void SetMaterial(const SurfaceUniforms& u, const Material& m, Texture* textureOverride, bool fogOn) {
        glUniform4fv(u.color, 1, glm::value_ptr(m.color));
        glUniform3fv(u.emission, 1, glm::value_ptr(glm::vec3(m.emissionColor)));
        glUniform4f(u.textureTransform, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                    m.mainTextureOffset.y);
        glUniform1i(u.lit, m.lit ? 1 : 0);
        glUniform1f(u.alphaCutoff, m.alphaCutoff);
        glUniform1i(u.fog, fogOn && m.fog ? 1 : 0);
        // The returned name is dropped below: the draw relies on GpuTexture() leaving the texture
        // bound to unit 0, which is made active first and is the unit the sampler reads.
        Texture* tex = textureOverride ? textureOverride : (m.mainTexture ? m.mainTexture.get() : &white);
        glActiveTexture(GL_TEXTURE0);
        tex->GpuTexture();
        switch (m.blend) {
            case BlendMode::Opaque: glDisable(GL_BLEND); break;
            case BlendMode::Transparent:
                glEnable(GL_BLEND);
                // Colour is weighted by source alpha, while alpha accumulates as coverage: 0.5
                // drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would
                // leave 0.5.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Additive:
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                break;
        }
        if (m.cull == CullMode::Back)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        glDepthMask(m.depthWrite ? GL_TRUE : GL_FALSE);
    }

    void UploadInstances() {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        const size_t bytes = instances.size() * sizeof(InstanceData);
        if (bytes > instanceBytes) {
            // An InstanceData takes 96 bytes. Going from 100 instances (9600 bytes) to 110 (10560)
            // allocates 19200, so a slowly growing scene does not reallocate each frame. The old
            // contents are lost, which is harmless because the whole list is written next.
            instanceBytes = std::max(bytes, instanceBytes * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes), nullptr, GL_STREAM_DRAW);
        }
        if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
    }

    void DrawInstanced(Mesh& mesh, size_t firstInstance, size_t count, RenderStats& stats) {
        if (!mesh.BindForDraw()) return;
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // The draw call has no first-instance argument, so the attribute pointers are moved
        // instead. For firstInstance 3 the base is 288, and the first tint is read at 288 + 64 =
        // 352.
        const size_t base = firstInstance * sizeof(InstanceData);
        auto attribute = [&](GLuint loc, size_t offset) {
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData), reinterpret_cast<void*>(base + offset));
            glVertexAttribDivisor(loc, 1);
        };
        // A mat4 attribute takes four consecutive locations, one 16-byte column each.
        for (GLuint i = 0; i < 4; ++i) attribute(VertexAttr::InstanceModel + i, offsetof(InstanceData, model) + i * sizeof(glm::vec4));
        attribute(VertexAttr::InstanceColor, offsetof(InstanceData, color));
        attribute(VertexAttr::InstanceTextureOffset, offsetof(InstanceData, textureOffset));
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indexCount()), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(count));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(mesh.indexCount() / 3 * count);
    }

    void AddInstances(const std::vector<MeshItem>& items) {
        for (const MeshItem& item : items) {
            const glm::vec2 offset = item.renderer->instanceTextureOffset;
            instances.push_back({item.renderer->transform().localToWorldMatrix(), item.renderer->instanceColor,
                                 glm::vec4(offset, 0.0f, 0.0f)});
        }
    }

    // Draws runs of equal mesh and material as one instanced call each. Items must be grouped already; their
    // instances are in the buffer from firstInstance on.
    void DrawRuns(const std::vector<MeshItem>& items, size_t firstInstance, const RenderSettings& settings,
                  RenderStats& stats) {
        for (size_t i = 0; i < items.size();) {
            // Items A, A, B with firstInstance 10 draw instances 10 and 11 together, then 12. Only
            // neighbours merge, so transparent items keep their far-to-near order even when
            // materials alternate.
            size_t j = i + 1;
            while (j < items.size() && items[j].mesh == items[i].mesh && items[j].material == items[i].material) ++j;
            SetMaterial(meshUniforms, *items[i].material, nullptr, settings.fog);
            DrawInstanced(*items[i].mesh, firstInstance + i, j - i, stats);
            stats.instances += static_cast<int>(j - i);
            i = j;
        }
    }

    // Both passes' instances in one upload: a second write to the buffer while the first pass's draws still
    // read it would make the driver finish those draws first.
    void DrawMeshes(const RenderSettings& settings, RenderStats& stats) {
        instances.clear();
        AddInstances(opaque);
        AddInstances(transparent);
        UploadInstances();
        // Item k of a list must match instance k of its part of the buffer, so neither list may be
        // reordered after AddInstances. With 3 opaque items the transparent ones start at instance
        // 3.
        DrawRuns(opaque, 0, settings, stats);
        DrawRuns(transparent, opaque.size(), settings, stats);
    }

    void Gather(const glm::vec3& eye, const Frustum& frustum, uint32_t layers, RenderStats& stats) {
        opaque.clear();
        transparent.clear();
        for (MeshRenderer* r : MeshRenderer::All()) {
            if (!r->isActiveAndEnabled() || !Sees(layers, *r)) continue;
            MeshFilter* filter = r->filter();
            Mesh* mesh = filter ? filter->mesh().get() : nullptr;
            if (!mesh || mesh->indexCount() == 0) continue;
            Material* material = r->sharedMaterial() ? r->sharedMaterial().get() : &defaultMesh;
            const glm::mat4& model = r->transform().localToWorldMatrix();
            const glm::vec3 centre(model * glm::vec4(mesh->bounds().center, 1.0f));
            // The bounding sphere must cover the most stretched axis. For a scale of (1, 3, 2) the
            // squared column lengths are 1, 9 and 4, giving 3, so a radius of 0.5 is tested as
            // 1.5.
            const float scale = std::sqrt(std::max({glm::dot(glm::vec3(model[0]), glm::vec3(model[0])),
                                                    glm::dot(glm::vec3(model[1]), glm::vec3(model[1])),
                                                    glm::dot(glm::vec3(model[2]), glm::vec3(model[2]))}));
            if (!frustum.Sees(centre, mesh->bounds().Radius() * scale)) {
                ++stats.culled;
                continue;
            }
            // Only the transparent pass is sorted by distance.
            if (material->transparent())
                transparent.push_back({material, mesh, r, glm::distance(centre, eye)});
            else
                opaque.push_back({material, mesh, r, 0.0f});
        }
        // Address order has no visual meaning; it only brings equal material and mesh pairs
        // together for DrawRuns. The depth test settles which surface is seen.
        std::sort(opaque.begin(), opaque.end(), [](const MeshItem& a, const MeshItem& b) {
            return a.material != b.material ? a.material < b.material : a.mesh < b.mesh;
        });
        std::stable_sort(transparent.begin(), transparent.end(),
                         [](const MeshItem& a, const MeshItem& b) { return a.distance > b.distance; });
    }

    void DrawGeometry(const ViewBasis& view, uint32_t layers, const RenderSettings& settings, RenderStats& stats) {
        sink.Clear();
        geometry.clear();
        for (GeometryRenderer* r : GeometryRenderer::All()) {
            if (!r->isActiveAndEnabled() || !Sees(layers, *r)) continue;
            // Each renderer's share is the growth of the index list during its call. The draws
            // below pass no base vertex, so BuildGeometry must write indices counted from the
            // start of sink.vertices, not from its own first vertex.
            const auto first = static_cast<uint32_t>(sink.indices.size());
            r->BuildGeometry(sink, view);
            const auto count = static_cast<uint32_t>(sink.indices.size()) - first;
            if (count == 0) continue;
            Material* material = r->sharedMaterial() ? r->sharedMaterial().get() : &defaultGeometry;
            geometry.push_back({material, r->textureOverride(), first, count,
                                glm::distance(r->SortPoint(), view.position) - 0.001f * r->sortingOrder});
        }
        stats.geometryRenderers = static_cast<int>(geometry.size());
        if (geometry.empty()) return;
        std::stable_sort(geometry.begin(), geometry.end(),
                         [](const GeometryItem& a, const GeometryItem& b) { return a.distance > b.distance; });
        // Has to precede the index buffer binding below, which would otherwise replace the one
        // stored in the last drawn mesh's vertex array.
        glBindVertexArray(geometryVao);
        glBindBuffer(GL_ARRAY_BUFFER, geometryVbo);
        const size_t vbytes = sink.vertices.size() * sizeof(GeometryVertex);
        if (vbytes > geometryVboBytes) {
            geometryVboBytes = std::max(vbytes, geometryVboBytes * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometryVboBytes), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), sink.vertices.data());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometryIbo);
        const size_t ibytes = sink.indices.size() * sizeof(uint32_t);
        if (ibytes > geometryIboBytes) {
            geometryIboBytes = std::max(ibytes, geometryIboBytes * 2);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometryIboBytes), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), sink.indices.data());
        for (const GeometryItem& g : geometry) {
            SetMaterial(geometryUniforms, *g.material, g.texture, settings.fog);
            // Must follow SetMaterial, which may enable culling: geometry shows from both sides
            // whatever its material says.
            glDisable(GL_CULL_FACE);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(g.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(g.firstIndex * sizeof(uint32_t)));
            ++stats.drawCalls;
            stats.triangles += static_cast<int>(g.indexCount / 3);
        }
    }
};

SceneRenderer::SceneRenderer() : state_(std::make_unique<State>()) {}
SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::ready() const { return state_->ok; }

void SceneRenderer::Draw(const Camera* camera, const RenderSettings& settings, int width, int height,
                         RenderStats& stats) {
    stats = {};
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old depth
    // values.
    glDepthMask(GL_TRUE);
    const Color bg = camera ? camera->backgroundColor : Colors::Black;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    // DepthOnly keeps the colours already in the target, so this camera draws over them.
    glClear(camera && camera->clearFlags == CameraClear::DepthOnly ? GL_DEPTH_BUFFER_BIT
                                                                    : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera || !state_->ok) return;

    State& s = *state_;
    const glm::mat4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    const Transform& ct = camera->transform();
    const ViewBasis view{ct.position(), ct.right(), ct.up(), ct.forward()};
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Front faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);

    s.Gather(view.position, Frustum(viewProjection), camera->cullingMask, stats);
    s.SetFrame(s.meshProgram, s.meshUniforms, viewProjection, view.position, settings);
    s.DrawMeshes(settings, stats);
    s.SetFrame(s.geometryProgram, s.geometryUniforms, viewProjection, view.position, settings);
    s.DrawGeometry(view, camera->cullingMask, settings, stats);

    // The last material may have left blending on or depth writes off, so the state is put back
    // for whatever draws next. Unbinding the vertex array keeps later index buffer bindings from
    // altering it.
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace Platform
