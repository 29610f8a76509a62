#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace wb::physics {

/// Something a crowd body meets that is not a crowd body: a shape of the other solver, at its pose of
/// this step. Dynamic obstacles (inverse mass above 0) are pushed back and carry their share in `shift`.
struct Obstacle {
    enum class Kind : std::uint8_t { Circle, Box };
    Kind kind = Kind::Circle;
    bool trigger = false;
    glm::vec2 center{0.0f};
    float radius = 0.0f;         ///< Circle
    glm::vec2 halfSize{0.0f};    ///< Box, in its own axes
    glm::vec2 axisX{1.0f, 0.0f}; ///< the box's own x axis on the plane (unit)
    float bottom = 0.0f;         ///< world height range
    float top = 0.0f;
    float inverseMass = 0.0f;
    std::uint32_t collider = 0; ///< the caller's name for it
    glm::vec2 shift{0.0f};      ///< how far the crowd pushed it this step
};

/// A crowd body touching or overlapping an obstacle at the end of a step.
struct ObstacleContact {
    std::uint32_t body;     ///< crowd id
    std::uint32_t obstacle; ///< index into the step's obstacles
    glm::vec2 normal;       ///< unit, from the obstacle toward the body
    glm::vec2 point;
};

/// How a crowd body starts out.
struct CrowdBodySettings {
    glm::vec2 position{0.0f};
    glm::vec2 velocity{0.0f};
    float y = 0.0f;
    float vy = 0.0f;
    float spin = 0.0f; ///< turn about +y (rad/s)
};

/// A crowd body's rigid-body settings.
struct CrowdBodyTuning {
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    float gravity = 0.0f; ///< downward acceleration (m/s²)
    bool kinematic = false;
    bool freezeRotation = false;
};

/// A crowd body's shape: an upright circle at its origin over a height range relative to its y.
struct CrowdShape {
    enum class Kind : std::uint8_t { None, Solid, Trigger };
    Kind kind = Kind::None;
    float radius = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
};

/// The many bodies that only need to keep apart: upright circles on the plane with a vertical channel,
/// kept in flat arrays. Each step moves them by their forces and drag, sorts them into a uniform grid
/// over the crowd's bounds (cells twice the largest radius, the arrays reordered to match), and
/// separates overlapping pairs and obstacles in a few passes, moving each by its share of the inverse
/// masses. A jam is held by the bodies touching an obstacle (or stuck where two crowds meet) and by
/// those pressing into the held ones, however deep. A body pressing against it stops pushing into it,
/// and a body pushed the way it presses gives no way to the one pushing: a crowd round an obstacle
/// packs into rings and the pressure from behind never crushes the inner ones.
/// Ids are stable; the arrays' order is not. Everything runs in a fixed order, so the same inputs give
/// the same result.
class Crowd {
public:
    using Id = std::uint32_t;
    static constexpr Id NONE = UINT32_MAX;
    /// Separation passes per step.
    static constexpr int PASSES = 2;
    /// Largest correction a pair gets in one pass (m): bodies placed on top of each other part over
    /// a few steps instead of jumping.
    static constexpr float MAX_CORRECTION = 0.2f;
    /// Pairs closer than this beyond touching (m) still count as touching.
    static constexpr float TOUCH_SLOP = 0.005f;
    /// Longest move in one step (m), as the other solver allows.
    static constexpr float MAX_TRANSLATION = 2.0f;
    /// A body touching others ahead that moves less than this share of the way it meant is stuck.
    static constexpr float STUCK = 0.25f;
    /// A neighbour is ahead of a body when the way to it is within 60° of the way the body means to go.
    static constexpr float AHEAD = 0.5f;
    /// A body meaning to move slower than this (m/s) stands: it holds its place in a jam it touches.
    static constexpr float IDLE_SPEED = 0.1f;

    Id Add(const CrowdBodySettings& settings, const CrowdBodyTuning& tuning, const CrowdShape& shape);
    /// The id may be given out again at once; the body leaves the arrays at the next step.
    void Remove(Id id);
    [[nodiscard]] bool Contains(Id id) const { return id < dense.size() && dense[id] != NONE; }
    [[nodiscard]] std::size_t Count() const { return alive; }

    void Tune(Id id, const CrowdBodyTuning& tuning);
    void SetShape(Id id, const CrowdShape& shape);
    [[nodiscard]] const CrowdShape& Shape(Id id) const { return traits[At(id)].shape; }
    [[nodiscard]] bool IsKinematic(Id id) const { return (flags[At(id)] & KINEMATIC) != 0; }
    [[nodiscard]] float Mass(Id id) const { return traits[At(id)].mass; }

    [[nodiscard]] glm::vec2 Position(Id id) const { return discs[At(id)].position; }
    /// Moves the body there now (a teleport: its velocity stays).
    void Place(Id id, const glm::vec2& position);
    /// A kinematic body goes to `position` over the next step, at the speed that takes.
    void Sweep(Id id, const glm::vec2& position, float dt);
    [[nodiscard]] glm::vec2 Velocity(Id id) const { return velocity[At(id)]; }
    void SetVelocity(Id id, const glm::vec2& value) { velocity[At(id)] = value; }
    [[nodiscard]] float Height(Id id) const { return y[At(id)]; }
    void SetHeight(Id id, float value) { y[At(id)] = value; }
    [[nodiscard]] float VerticalVelocity(Id id) const { return vy[At(id)]; }
    void SetVerticalVelocity(Id id, float value) { vy[At(id)] = value; }
    [[nodiscard]] float Spin(Id id) const { return spin[At(id)]; }
    void SetSpin(Id id, float value) { spin[At(id)] = value; }
    /// Force over the next step; the y part drives the vertical channel.
    void AddForce(Id id, const glm::vec3& force);
    /// Velocity change now; the y part drives the vertical channel.
    void AddImpulse(Id id, const glm::vec3& impulse);
    /// World height range of the body's shape.
    [[nodiscard]] glm::vec2 Heights(Id id) const;

    /// One step of `dt` seconds against `obstacles` (their `shift` is filled in). Afterwards
    /// `Contacts()` lists the bodies touching obstacles.
    void Step(float dt, std::span<Obstacle> obstacles);
    [[nodiscard]] const std::vector<ObstacleContact>& Contacts() const { return obstacleContacts; }
    /// Crowd pairs touching at the end of the last step.
    [[nodiscard]] std::size_t PairCount() const { return pairs.size(); }

    /// Bodies of the arrays in their order; `Moved` and `Turn` tell what the last step did to each.
    [[nodiscard]] std::size_t Size() const { return ids.size(); }
    [[nodiscard]] Id IdAt(std::size_t index) const { return ids[index]; }
    /// False for a removed body still holding its place until the next step.
    [[nodiscard]] bool LiveAt(std::size_t index) const { return (flags[index] & DEAD) == 0; }
    [[nodiscard]] bool Moved(std::size_t index) const;
    [[nodiscard]] float Turn(std::size_t index) const { return turn[index]; }

    /// Calls `visit(id)` for every body whose circle may reach into the box [lo, hi].
    template <class F> void Near(const glm::vec2& lo, const glm::vec2& hi, F&& visit) const;

private:
    enum Flag : std::uint8_t { KINEMATIC = 1, FROZEN = 2, DEAD = 4, ANCHORED = 8, STUCK_IN_JAM = 16 };
    static constexpr std::uint16_t UNHELD = UINT16_MAX;
    /// The level of a body stuck in a jam that no obstacle holds.
    static constexpr std::uint16_t STUCK_LEVEL = UINT16_MAX / 2;
    /// Sweeps over a body's holders that slide its velocity along them, then the test for a wedge:
    /// still moving into one of them by more than this share of its speed.
    static constexpr int SLIDE_SWEEPS = 2;
    static constexpr float WEDGED = 0.01f;
    /// What the separation passes read and write, together.
    struct alignas(32) Disc {
        glm::vec2 position;
        float radius;
        float inverseMass;
        float bottom; ///< world heights, refreshed at each step
        float top;
        std::uint32_t solid; ///< separates from others (a trigger or a shapeless body does not)
    };
    /// What the move reads of a body's settings, together.
    struct Traits {
        CrowdShape shape;
        float mass, drag, angularDrag, gravity;
    };
    /// Where the moved bodies lie, for the grid.
    struct Extent {
        glm::vec2 lo{std::numeric_limits<float>::max()};
        glm::vec2 hi{std::numeric_limits<float>::lowest()};
        std::size_t live = 0;
    };
    struct Grid {
        glm::vec2 origin{0.0f};
        float cell = 1.0f;
        int nx = 0;
        int ny = 0;
        std::vector<std::uint32_t> start; ///< nx × ny + 1 offsets into the arrays
        std::size_t sorted = 0;           ///< bodies placed in it; later ones sit at the end
    };

    [[nodiscard]] std::uint32_t At(Id id) const { return dense[id]; }
    [[nodiscard]] glm::vec2 Slide(std::uint32_t i, glm::vec2 v) const;
    [[nodiscard]] Extent Integrate(float dt);
    void Sort(const Extent& bounds);
    void Separate(std::span<Obstacle> obstacles);
    void FindPartners();
    void SeparatePairs(bool record);
    void Resolve(std::uint32_t i, glm::vec2& at, std::uint32_t j, bool record);
    void MeetObstacle(std::uint32_t i, Obstacle& obstacle, std::uint32_t index, bool record);
    /// Whether body `i` means to move toward a neighbour in the unit direction `toward`.
    [[nodiscard]] bool Presses(std::uint32_t i, const glm::vec2& toward) const;
    void FindStuck(std::uint32_t i, float dt);
    /// Empties the neighbour lists and measures the intents, before the last pass lists the pairs.
    void PrepareNeighbours();
    /// Keeps a touching pair of the last pass and lists each end as the other's neighbour.
    void ListPair(std::uint32_t a, std::uint32_t b, const glm::vec2& normal);
    void Link(std::uint32_t a, std::uint32_t b, const glm::vec2& normal);
    void RelistCrowded();
    /// Levels the jams, finds each body's holders and hold, and settles the velocities.
    void Hold(float dt);
    void Settle(std::uint32_t i);
    template <class T> void Permute(std::vector<T>& values, std::vector<T>& scratch);
    void CellRange(const glm::vec2& lo, const glm::vec2& hi, glm::ivec2& from, glm::ivec2& to) const;

    // One entry per body, in grid order after each step.
    std::vector<Disc> discs;
    std::vector<Id> ids;
    std::vector<glm::vec2> velocity;
    std::vector<glm::vec2> force;
    std::vector<glm::vec2> start;     ///< position at the start of the step
    std::vector<glm::vec2> predicted; ///< position after moving, before separating
    std::vector<glm::vec2> block;     ///< unit direction the body may not move in, or zero
    /// Unit direction toward what held the body at the last step, or the way a free body means to go.
    std::vector<glm::vec2> hold;
    std::vector<glm::vec2> intent; ///< velocity from forces and drag, before the jam held it
    /// Touching steps to the hold of the jam at the last step (0 holds it), UNHELD when free.
    std::vector<std::uint16_t> level;
    std::vector<float> y, startY, vy, forceY;
    std::vector<float> spin, turn;
    std::vector<Traits> traits;
    std::vector<std::uint8_t> flags;

    std::vector<std::uint32_t> dense; ///< id → index, NONE when free
    std::vector<Id> freeIds;
    std::size_t alive = 0;
    Grid grid;
    float maxRadius = 0.0f;

    /// A touching crowd pair of the last pass: indices and the unit normal from `a` toward `b`.
    struct Touch {
        std::uint32_t a, b;
        glm::vec2 normal;
    };
    /// Touching crowd pairs of the last pass, and the contacts with obstacles.
    std::vector<Touch> pairs;
    std::vector<ObstacleContact> obstacleContacts;
    /// Where a body's later partners lie in the arrays: from the next body to `rightEnd`, and from
    /// `downBegin` to `downEnd` in the next row of cells.
    struct Partners {
        std::uint32_t rightEnd, downBegin, downEnd;
    };
    std::vector<Partners> partners;
    /// A body's touching neighbour, with the unit normal from the body toward it, whether the body
    /// presses into it and whether it joins a jam that holds the body.
    struct Neighbour {
        std::uint32_t other;
        glm::vec2 normal;
        bool presses;
        bool joins;
    };
    /// Room for this many neighbours a body (a power of two), unless a crush needs more.
    static constexpr std::uint32_t SLOTS = 8;
    /// Body i's `listed[i]` neighbours, from `i * slots` on, in the order of the pairs; the slots past
    /// them hold what earlier steps left.
    std::vector<Neighbour> neighbours;
    std::vector<std::uint32_t> listed;
    std::uint32_t slots = SLOTS;

    // Reused buffers.
    std::vector<std::uint32_t> order, cellOf, counts, queue, stuckSeeds;
    std::vector<glm::vec2> heldBy;
    /// Unit directions toward each body's holders at the last step, from `i * holderSlots` to its
    /// `holderEnd`; read before the step reorders the bodies.
    std::vector<glm::vec2> holderNormals;
    std::vector<std::uint32_t> holderEnd;
    std::uint32_t holderSlots = SLOTS;
    std::vector<float> intentSpeed;
    std::vector<Disc> scratchDiscs;
    std::vector<glm::vec2> scratchVec2;
    std::vector<float> scratchFloat;
    std::vector<std::uint32_t> scratchU32;
    std::vector<std::uint8_t> scratchU8;
    std::vector<std::uint16_t> scratchU16;
    std::vector<Traits> scratchTraits;
};

template <class F> void Crowd::Near(const glm::vec2& lo, const glm::vec2& hi, F&& visit) const {
    auto test = [&](std::uint32_t i) {
        const Disc& d = discs[i];
        if ((flags[i] & DEAD) == 0 && d.position.x + d.radius >= lo.x && d.position.x - d.radius <= hi.x &&
            d.position.y + d.radius >= lo.y && d.position.y - d.radius <= hi.y)
            visit(ids[i]);
    };
    if (grid.sorted > 0) {
        glm::ivec2 from, to;
        CellRange(lo, hi, from, to);
        for (int cy = from.y; cy <= to.y; ++cy)
            for (std::uint32_t i = grid.start[cy * grid.nx + from.x]; i < grid.start[cy * grid.nx + to.x + 1];
                 ++i)
                test(i);
    }
    for (std::size_t i = grid.sorted; i < discs.size(); ++i)
        test(static_cast<std::uint32_t>(i));
}

} // namespace wb::physics
