/*
 * Runs the GLU tessellator over a set of polygons and collects either the outlines or the
 * triangles of the area they fill. Both public functions share one routine, which registers the
 * callbacks, feeds in the points and ends the polygon; the callbacks write their results, or an
 * error, into a `Run` that lives as long as the call.
 */
#include "engine/physics/tessellator.h"

#include <array>
#include <deque>
#include <memory>
#include <new>
#include <stdexcept>

#include <GL/glu.h>
#include <fmt/core.h>

namespace engine {
namespace {

using Vertex = std::array<GLdouble, 3>;

/// What the callbacks of one run share.
struct Run {
    std::deque<Vertex> vertices; ///< A deque, since the tessellator keeps pointers to them.
    std::vector<Polygon> output;
    bool wantsTriangles = false;
    GLenum error = 0;
};

void OnBegin(GLenum /*primitive*/, Run* run) {
    run->output.emplace_back();
}

void OnVertex(const Vertex* vertex, Run* run) {
    // One begin call can cover many triangles, so every fourth vertex starts a new one: six
    // vertices make two triangles.
    if (run->wantsTriangles && run->output.back().size() == 3) {
        run->output.emplace_back();
    }
    run->output.back().emplace_back((*vertex)[0], (*vertex)[1]);
}

// Called where edges cross or points merge. The new vertex must outlive this call, so it joins the
// others in `Run`. The weights are not needed, as a vertex carries nothing but its position.
void OnCrossing(const GLdouble* point, void** /*neighbours*/, const GLfloat* /*weights*/, void** vertex,
                Run* run) {
    *vertex = &run->vertices.emplace_back(Vertex{point[0], point[1], 0});
}

/// Listening for edge flags is how one asks for separate triangles in place of fans and strips.
void OnEdgeFlag(GLboolean /*isBoundary*/, Run* /*run*/) {}

void OnError(GLenum error, Run* run) {
    // Only noted here, since an exception would have to pass through the C library; `Tessellate`
    // throws once the library has returned.
    run->error = error;
}

template <class Function>
void Listen(GLUtesselator* tessellator, GLenum event, Function* callback) {
    // GLU takes callbacks of every signature as one pointer type. The signature must therefore
    // match the event, as the compiler cannot check it.
    gluTessCallback(tessellator, event, reinterpret_cast<_GLUfuncptr>(callback));
}

std::vector<Polygon> Tessellate(std::span<const Polygon> polygons, bool wantsTriangles) {
    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(), gluDeleteTess);
    GLUtesselator* tessellator = owner.get();
    if (tessellator == nullptr) {
        throw std::bad_alloc();
    }
    Listen(tessellator, GLU_TESS_BEGIN_DATA, OnBegin);
    Listen(tessellator, GLU_TESS_VERTEX_DATA, OnVertex);
    Listen(tessellator, GLU_TESS_COMBINE_DATA, OnCrossing);
    Listen(tessellator, GLU_TESS_EDGE_FLAG_DATA, OnEdgeFlag);
    Listen(tessellator, GLU_TESS_ERROR_DATA, OnError);
    gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessProperty(tessellator, GLU_TESS_BOUNDARY_ONLY, wantsTriangles ? GL_FALSE : GL_TRUE);
    // Fixes the side the polygons are seen from, which makes the triangles counter-clockwise
    // however the input runs. Otherwise GLU would work out a normal from the points.
    gluTessNormal(tessellator, 0, 0, 1);

    Run run{.wantsTriangles = wantsTriangles};
    gluTessBeginPolygon(tessellator, &run);
    for (const Polygon& polygon : polygons) {
        gluTessBeginContour(tessellator);
        for (const glm::vec2 point : polygon) {
            Vertex& vertex = run.vertices.emplace_back(Vertex{point.x, point.y, 0});
            // The vertex is passed twice: as the coordinates to read, and as the pointer that
            // `OnVertex` gets back.
            gluTessVertex(tessellator, vertex.data(), &vertex);
        }
        gluTessEndContour(tessellator);
    }
    // The callbacks may run as late as this call, so the vertices must stay in place until it
    // returns.
    gluTessEndPolygon(tessellator);

    if (run.error != 0) {
        throw std::runtime_error(fmt::format("the outline cannot be tessellated (error {})", run.error));
    }
    // A member is not moved out on return by itself, so without `std::move` the polygons would be
    // copied.
    return std::move(run.output);
}

} // namespace

std::vector<Polygon> TraceBoundaries(std::span<const Polygon> polygons) {
    return Tessellate(polygons, false);
}

std::vector<Polygon> Triangulate(std::span<const Polygon> polygons) {
    return Tessellate(polygons, true);
}

} // namespace engine
