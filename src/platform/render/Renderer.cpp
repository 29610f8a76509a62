/*
 * Keeps the table of meshes and runs a frame through the device: BeginFrame, then one DrawView per
 * camera, then EndFrame for the 2D layer. DrawView has the queue cull and batch its items, then
 * turns each batch into one instanced draw call. Counts for the whole frame gather in one stats
 * record, which the canvas also refers to.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace wb::render {

// The canvas takes references to the device and the stats, so both must stay declared before it in
// the class. The mesh table starts with one blank entry because id 0 means no mesh.
Renderer::Renderer(std::unique_ptr<IRenderDevice> d)
    : device(std::move(d)), canvas(*device, stats), meshes(1) {
    AddMesh("Box", mesh::Box());
    AddMesh("Sphere", mesh::Sphere());
    AddMesh("Capsule", mesh::Capsule());
    AddMesh("Cylinder", mesh::Cylinder());
    AddMesh("Cone", mesh::Cone());
    AddMesh("Quad", mesh::Quad());
    AddMesh("Plane", mesh::GroundPlane());
    AddMesh("Disc", mesh::Disc());
}

MeshId Renderer::FindMesh(std::string_view name) const {
    for (std::size_t i = 1; i < meshes.size(); ++i)
        if (meshes[i].name == name)
            return static_cast<MeshId>(i);
    return NO_MESH;
}

// An older mesh of the same name loses only its name. Its id and sizes stay, so items that hold
// the old id still draw, while FindMesh finds the new one.
MeshId Renderer::AddMesh(const std::string& name, const MeshData& mesh) {
    const MeshId id = device->CreateMesh(mesh);
    if (id == NO_MESH) {
        log::Error("Renderer: cannot upload mesh {0}", name);
        return NO_MESH;
    }
    if (meshes.size() <= id)
        meshes.resize(id + 1);
    const glm::vec3 lo = mesh.BoundsMin();
    const glm::vec3 hi = mesh.BoundsMax();
    for (MeshInfo& other : meshes)
        if (other.name == name)
            other.name.clear();
    // The footprint is the farthest reach from the origin: x from -1 to 3 gives 3. 36 indices give
    // 12 triangles.
    meshes[id] = {name, mesh.BoundingRadius(),
                  std::max({std::abs(lo.x), std::abs(hi.x), std::abs(lo.z), std::abs(hi.z)}),
                  static_cast<int>(mesh.indices.size() / 3)};
    return id;
}

const MeshInfo& Renderer::Info(MeshId mesh) const {
    return mesh < meshes.size() ? meshes[mesh] : meshes[0];
}

void Renderer::BeginFrame(int w, int h) {
    width = std::max(w, 1);
    height = std::max(h, 1);
    stats = {};
    device->BeginFrame(width, height);
}

void Renderer::DrawView(const CameraView& view, const ViewClear& clear, const SceneLighting& lighting,
                        RenderQueue& queue, std::uint32_t cullingMask) {
    queue.Build(view, cullingMask);
    ++stats.views;
    stats.culled += queue.Culled();
    // Comes before the check for an empty queue, so a view with nothing to draw still gets its
    // clear.
    device->BeginView(view.Viewport(), clear, view.ViewProjection(), view.Position(), lighting);
    if (queue.Instances().empty())
        return;
    device->UploadInstances(queue.Instances());
    for (const Batch& batch : queue.Batches()) {
        device->DrawInstances(batch.mesh, batch.shading, batch.blend, batch.first, batch.count);
        ++stats.drawCalls;
        stats.instances += static_cast<int>(batch.count);
        stats.triangles += Info(batch.mesh).triangles * static_cast<int>(batch.count);
    }
}

void Renderer::EndFrame() {
    canvas.Flush();
}

bool Renderer::Capture(Image& image) {
    return device->ReadPixels(image.rgba, image.width, image.height);
}

} // namespace wb::render
