#include "platform/physics/detail/Crowd.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <limits>

namespace wb::physics {

namespace {

/// Grids larger than this many cells per body are made coarser: a few bodies far away must not
/// make the grid huge.
constexpr std::size_t CELLS_PER_BODY = 4;
constexpr std::size_t SPARE_CELLS = 64;
constexpr float MIN_CELL = 0.05f;
/// Discs that keep apart make at most three touching pairs a body (six neighbours each); more is a crush.
constexpr std::size_t PAIRS_PER_BODY = 4;

/// A direction for two bodies exactly on top of each other, the same whenever the pair is the same.
glm::vec2 ApartDirection(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t hash = (a * 2654435761u) ^ (b * 40503u);
    const float angle = static_cast<float>(hash & 15u) * (3.14159265f / 8.0f);
    return {std::cos(angle), std::sin(angle)};
}

/// `a` when `first`, else `b`, without a branch.
float Choose(bool first, float a, float b) {
    const std::uint32_t mask = 0u - static_cast<std::uint32_t>(first);
    return std::bit_cast<float>((std::bit_cast<std::uint32_t>(a) & mask) |
                                (std::bit_cast<std::uint32_t>(b) & ~mask));
}
glm::vec2 Choose(bool first, const glm::vec2& a, const glm::vec2& b) {
    return {Choose(first, a.x, b.x), Choose(first, a.y, b.y)};
}

bool HeightsMeet(float bottomA, float topA, float bottomB, float topB) {
    return bottomA <= topB && bottomB <= topA;
}

} // namespace

// ---- bodies ----

Crowd::Id Crowd::Add(const CrowdBodySettings& settings, const CrowdBodyTuning& tuning,
                     const CrowdShape& shape) {
    Id id;
    if (freeIds.empty()) {
        id = static_cast<Id>(dense.size());
        dense.push_back(NONE);
    } else {
        id = freeIds.back();
        freeIds.pop_back();
    }
    const auto index = static_cast<std::uint32_t>(ids.size());
    dense[id] = index;
    discs.push_back(Disc{settings.position, 0.0f, 0.0f, 0.0f, 0.0f, 0});
    ids.push_back(id);
    velocity.push_back(settings.velocity);
    force.emplace_back(0.0f);
    start.push_back(settings.position);
    startY.push_back(settings.y);
    block.emplace_back(0.0f);
    hold.emplace_back(0.0f);
    intent.emplace_back(0.0f);
    level.push_back(UNHELD);
    y.push_back(settings.y);
    vy.push_back(settings.vy);
    forceY.push_back(0.0f);
    spin.push_back(settings.spin);
    turn.push_back(0.0f);
    traits.push_back({shape, 1.0f, 0.0f, 0.0f, 0.0f});
    flags.push_back(0);
    ++alive;
    Tune(id, tuning);
    SetShape(id, shape);
    return id;
}

void Crowd::Remove(Id id) {
    assert(Contains(id) && "crowd body removed twice");
    if (!Contains(id))
        return;
    const std::uint32_t i = dense[id];
    flags[i] = DEAD;
    discs[i].solid = 0;
    dense[id] = NONE;
    freeIds.push_back(id);
    --alive;
}

void Crowd::Tune(Id id, const CrowdBodyTuning& tuning) {
    const std::uint32_t i = At(id);
    Traits& t = traits[i];
    t.mass = tuning.mass;
    t.drag = tuning.drag;
    t.angularDrag = tuning.angularDrag;
    t.gravity = tuning.gravity;
    flags[i] = static_cast<std::uint8_t>((flags[i] & ANCHORED) | (tuning.kinematic ? KINEMATIC : 0) |
                                         (tuning.freezeRotation ? FROZEN : 0));
    discs[i].inverseMass = tuning.kinematic ? 0.0f : 1.0f / tuning.mass;
    if (tuning.kinematic) {
        vy[i] = forceY[i] = 0.0f;
        force[i] = glm::vec2(0.0f);
    }
    if (tuning.freezeRotation)
        spin[i] = 0.0f;
}

void Crowd::SetShape(Id id, const CrowdShape& shape) {
    const std::uint32_t i = At(id);
    traits[i].shape = shape;
    Disc& d = discs[i];
    d.radius = shape.kind == CrowdShape::Kind::None ? 0.0f : shape.radius;
    d.solid = shape.kind == CrowdShape::Kind::Solid ? 1u : 0u;
    d.bottom = y[i] + shape.bottom;
    d.top = y[i] + shape.top;
}

void Crowd::Place(Id id, const glm::vec2& position) {
    const std::uint32_t i = At(id);
    discs[i].position = start[i] = position;
}

void Crowd::Sweep(Id id, const glm::vec2& position, float dt) {
    const std::uint32_t i = At(id);
    velocity[i] = (position - discs[i].position) / dt;
}

void Crowd::AddForce(Id id, const glm::vec3& f) {
    const std::uint32_t i = At(id);
    if (flags[i] & KINEMATIC)
        return;
    force[i] += glm::vec2(f.x, f.z);
    forceY[i] += f.y;
}

void Crowd::AddImpulse(Id id, const glm::vec3& impulse) {
    const std::uint32_t i = At(id);
    if (flags[i] & KINEMATIC)
        return;
    velocity[i] += glm::vec2(impulse.x, impulse.z) / traits[i].mass;
    vy[i] += impulse.y / traits[i].mass;
}

glm::vec2 Crowd::Heights(Id id) const {
    const std::uint32_t i = At(id);
    const CrowdShape& shape = traits[i].shape;
    return {y[i] + shape.bottom, y[i] + shape.top};
}

bool Crowd::Moved(std::size_t index) const {
    return discs[index].position != start[index] || y[index] != startY[index] || turn[index] != 0.0f;
}

// ---- the step ----

void Crowd::Step(float dt, std::span<Obstacle> obstacles) {
    Sort(Integrate(dt));
    Separate(obstacles);
    Hold(dt);
}

// Inlined into the move: it runs for every body at every step.
[[gnu::always_inline]] inline glm::vec2 Crowd::Slide(std::uint32_t i, glm::vec2 v) const {
    // Pressing against a held jam: stop pushing into the jam ahead and into every body holding this
    // one, keep sliding along them. Wedged between two of them, the body stops. Bodies added since
    // the last step touch nothing yet.
    const bool blocked = block[i] != glm::vec2(0.0f);
    const std::uint32_t from = i < holderEnd.size() ? i * holderSlots : 0;
    const std::uint32_t to = i < holderEnd.size() ? holderEnd[i] : 0;
    if (!blocked && from == to)
        return v;
    bool stopped = false;
    auto stop = [&v, &stopped](const glm::vec2& normal) {
        if (const float push = glm::dot(v, normal); push > 0.0f) {
            v -= push * normal;
            stopped = true;
        }
    };
    for (int sweep = 0; sweep < SLIDE_SWEEPS; ++sweep) {
        stopped = false;
        stop(block[i]);
        for (std::uint32_t k = from; k < to; ++k)
            stop(holderNormals[k]);
        // Moving into none of them, the body is neither stopped further nor wedged.
        if (!stopped)
            return v;
    }
    const float wedged = WEDGED * glm::length(v);
    if (glm::dot(v, block[i]) > wedged)
        return glm::vec2(0.0f);
    for (std::uint32_t k = from; k < to; ++k)
        if (glm::dot(v, holderNormals[k]) > wedged)
            return glm::vec2(0.0f);
    return v;
}

Crowd::Extent Crowd::Integrate(float dt) {
    Extent extent;
    // Kept out of the members while the arrays are written: the compiler cannot tell them apart.
    float largest = 0.0f;
    for (std::size_t i = 0; i < discs.size(); ++i) {
        Disc& d = discs[i];
        start[i] = d.position;
        startY[i] = y[i];
        turn[i] = 0.0f;
        const std::uint8_t f = flags[i];
        if (f & DEAD)
            continue;
        const Traits& t = traits[i];
        glm::vec2 v = velocity[i];
        if ((f & KINEMATIC) == 0) {
            v = (v + force[i] * (d.inverseMass * dt)) * (1.0f / (1.0f + dt * t.drag));
            intent[i] = v;
            // Free, a body holds the way it means to go: one catching it up cannot shove it on.
            if (hold[i] == glm::vec2(0.0f))
                if (const float speed = glm::length(v); speed >= IDLE_SPEED)
                    hold[i] = v / speed;
            v = Slide(static_cast<std::uint32_t>(i), v);
            const float accel = forceY[i] * d.inverseMass - t.gravity;
            vy[i] = (vy[i] + accel * dt) / (1.0f + dt * t.drag);
            float height = y[i] + vy[i] * dt;
            if (height < 0.0f) {
                height = 0.0f; // on the ground
                vy[i] = std::max(vy[i], 0.0f);
            }
            y[i] = height;
            if ((f & FROZEN) == 0 && spin[i] != 0.0f) {
                spin[i] *= 1.0f / (1.0f + dt * t.angularDrag);
                turn[i] = spin[i] * dt;
            }
        }
        const float travel2 = glm::dot(v, v) * dt * dt;
        if (travel2 > MAX_TRANSLATION * MAX_TRANSLATION)
            v *= MAX_TRANSLATION / std::sqrt(travel2);
        velocity[i] = v;
        d.position += v * dt;
        d.bottom = y[i] + t.shape.bottom;
        d.top = y[i] + t.shape.top;
        ++extent.live;
        extent.lo = glm::min(extent.lo, d.position);
        extent.hi = glm::max(extent.hi, d.position);
        largest = std::max(largest, d.radius);
    }
    maxRadius = largest;
    return extent;
}

template <class T> void Crowd::Permute(std::vector<T>& values, std::vector<T>& scratch) {
    scratch.resize(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        scratch[k] = values[order[k]];
    values.swap(scratch);
}

void Crowd::Sort(const Extent& bounds) {
    const std::size_t live = bounds.live;
    const glm::vec2 lo = live == 0 ? glm::vec2(0.0f) : bounds.lo;
    const glm::vec2 hi = live == 0 ? glm::vec2(0.0f) : bounds.hi;
    float cell = std::max(2.0f * maxRadius, MIN_CELL);
    const glm::vec2 extent = hi - lo;
    auto cellsAlong = [&](float length) { return static_cast<int>(std::min(length / cell, 1e6f)) + 1; };
    while (static_cast<std::size_t>(cellsAlong(extent.x)) * static_cast<std::size_t>(cellsAlong(extent.y)) >
           CELLS_PER_BODY * live + SPARE_CELLS)
        cell *= 2.0f;
    grid.origin = lo;
    grid.cell = cell;
    grid.nx = cellsAlong(extent.x);
    grid.ny = cellsAlong(extent.y);
    const std::size_t cells = static_cast<std::size_t>(grid.nx) * static_cast<std::size_t>(grid.ny);

    // Counting sort by cell, stable, dropping removed bodies.
    counts.assign(cells + 1, 0);
    cellOf.resize(discs.size());
    const float inverseCell = 1.0f / cell;
    for (std::size_t i = 0; i < discs.size(); ++i) {
        if (flags[i] & DEAD)
            continue;
        const glm::vec2 local = (discs[i].position - lo) * inverseCell;
        const int cx = std::clamp(static_cast<int>(local.x), 0, grid.nx - 1);
        const int cy = std::clamp(static_cast<int>(local.y), 0, grid.ny - 1);
        cellOf[i] = static_cast<std::uint32_t>(cy * grid.nx + cx);
        ++counts[cellOf[i] + 1];
    }
    for (std::size_t c = 0; c < cells; ++c)
        counts[c + 1] += counts[c];
    grid.start = counts;
    order.resize(live);
    for (std::size_t i = 0; i < discs.size(); ++i)
        if ((flags[i] & DEAD) == 0)
            order[counts[cellOf[i]]++] = static_cast<std::uint32_t>(i);

    Permute(discs, scratchDiscs);
    Permute(ids, scratchU32);
    Permute(velocity, scratchVec2);
    Permute(start, scratchVec2);
    Permute(hold, scratchVec2);
    Permute(intent, scratchVec2);
    Permute(level, scratchU16);
    Permute(y, scratchFloat);
    Permute(startY, scratchFloat);
    Permute(vy, scratchFloat);
    Permute(spin, scratchFloat);
    Permute(turn, scratchFloat);
    Permute(traits, scratchTraits);
    // Anchors and stuck bodies are found again by the separation.
    scratchU8.resize(live);
    for (std::size_t k = 0; k < live; ++k)
        scratchU8[k] = static_cast<std::uint8_t>(flags[order[k]] & ~(ANCHORED | STUCK_IN_JAM));
    flags.swap(scratchU8);
    // Forces were spent by the move and the block is found again by the separation.
    force.assign(live, glm::vec2(0.0f));
    forceY.assign(live, 0.0f);
    block.assign(live, glm::vec2(0.0f));
    predicted.resize(live);
    for (std::size_t k = 0; k < live; ++k) {
        dense[ids[k]] = static_cast<std::uint32_t>(k);
        predicted[k] = discs[k].position;
    }
    grid.sorted = ids.size();
    FindPartners();
}

void Crowd::CellRange(const glm::vec2& lo, const glm::vec2& hi, glm::ivec2& from, glm::ivec2& to) const {
    // A cell's margin: bodies drift during the passes and keep the cell they were sorted into.
    const float margin = maxRadius + grid.cell;
    const glm::vec2 a = (lo - glm::vec2(margin) - grid.origin) / grid.cell;
    const glm::vec2 b = (hi + glm::vec2(margin) - grid.origin) / grid.cell;
    auto clampCell = [](float value, int count) {
        return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(count - 1)));
    };
    from = {clampCell(a.x, grid.nx), clampCell(a.y, grid.ny)};
    to = {clampCell(b.x, grid.nx), clampCell(b.y, grid.ny)};
}

void Crowd::Separate(std::span<Obstacle> obstacles) {
    pairs.clear();
    // Room for as many pairs as a crowd that keeps apart can have, so a jam does not grow the lists.
    pairs.reserve(PAIRS_PER_BODY * discs.size());
    PrepareNeighbours();
    obstacleContacts.clear();
    heldBy.assign(discs.size(), glm::vec2(0.0f));
    for (Obstacle& o : obstacles)
        o.shift = glm::vec2(0.0f);
    for (int pass = 0; pass < PASSES; ++pass) {
        const bool last = pass == PASSES - 1;
        SeparatePairs(last);
        for (std::uint32_t k = 0; k < obstacles.size(); ++k) {
            Obstacle& o = obstacles[k];
            if (o.trigger && !last)
                continue;
            const glm::vec2 reach =
                o.kind == Obstacle::Kind::Circle ? glm::vec2(o.radius) : glm::vec2(glm::length(o.halfSize));
            glm::ivec2 from, to;
            CellRange(o.center - reach, o.center + reach, from, to);
            for (int cy = from.y; cy <= to.y; ++cy) {
                const std::uint32_t end = grid.start[cy * grid.nx + to.x + 1];
                for (std::uint32_t i = grid.start[cy * grid.nx + from.x]; i < end; ++i)
                    MeetObstacle(i, o, k, last);
            }
        }
    }
}

// A jam's pairs are resolved thousands of times a step: inlined where they are scanned, they keep the
// arrays in registers, which the compiler would not do for a function of this size. Body `i` sits at
// `at`, kept out of memory while its partners are scanned: each pair waits on the one before.
[[gnu::always_inline]] inline void Crowd::Resolve(std::uint32_t i, glm::vec2& at, std::uint32_t j,
                                                  bool record) {
    const Disc& a = discs[i];
    Disc& b = discs[j];
    if (!HeightsMeet(a.bottom, a.top, b.bottom, b.top))
        return;
    if (a.inverseMass + b.inverseMass <= 0.0f)
        return;
    const glm::vec2 d = b.position - at;
    const float reach = a.radius + b.radius;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y);
    const glm::vec2 n = dist > 1e-6f ? d / dist : ApartDirection(ids[i], ids[j]);
    if (record)
        ListPair(i, j, n);
    if (dist >= reach)
        return;
    // A body pushed toward what holds it gives no way, so pressure from behind never reaches the
    // jam's hold; pushed any other way, or both toward their holds, the pair shares as usual.
    // Which way each holds is anyone's guess, and the body's next pair waits on this one: each end's
    // move is worked out for all three cases and one is picked without a branch. Giving way alone,
    // an end takes the whole push on its own share.
    const float shareA = a.inverseMass;
    const float shareB = b.inverseMass;
    const float depth = std::min(reach - dist, MAX_CORRECTION);
    const float shared = depth / (shareA + shareB);
    const bool holdsA = glm::dot(n, hold[i]) < 0.0f;
    const bool holdsB = glm::dot(n, hold[j]) > 0.0f;
    const bool onlyB = holdsA & !holdsB & (shareB > 0.0f);
    const bool onlyA = holdsB & !holdsA & (shareA > 0.0f);
    const glm::vec2 still = n * 0.0f;
    at -= Choose(onlyB, still, Choose(onlyA, n * ((depth / shareA) * shareA), n * (shared * shareA)));
    b.position += Choose(onlyA, still, Choose(onlyB, n * ((depth / shareB) * shareB), n * (shared * shareB)));
}

void Crowd::FindPartners() {
    // Each pair once: the rest of the body's cell and the next one in the row, and the three cells of
    // the next row. Both passes read them.
    partners.resize(grid.sorted);
    for (int cy = 0; cy < grid.ny; ++cy)
        for (int cx = 0; cx < grid.nx; ++cx) {
            const int c = cy * grid.nx + cx;
            // Most cells of a crowd's bounds are empty.
            if (grid.start[c] == grid.start[c + 1])
                continue;
            Partners p{cx + 1 < grid.nx ? grid.start[c + 2] : grid.start[c + 1], 0, 0};
            if (cy + 1 < grid.ny) {
                const int below = (cy + 1) * grid.nx;
                p.downBegin = grid.start[below + std::max(cx - 1, 0)];
                p.downEnd = grid.start[below + std::min(cx + 1, grid.nx - 1) + 1];
            }
            std::fill(partners.begin() + grid.start[c], partners.begin() + grid.start[c + 1], p);
        }
}

void Crowd::SeparatePairs(bool record) {
    auto near = [&](const glm::vec2& at, float radius, std::uint32_t j) {
        const Disc& b = discs[j];
        const glm::vec2 d = b.position - at;
        const float reach = radius + b.radius + TOUCH_SLOP;
        return d.x * d.x + d.y * d.y < reach * reach && b.solid;
    };
    const auto n = static_cast<std::uint32_t>(partners.size());
    for (std::uint32_t i = 0; i < n; ++i) {
        if (!discs[i].solid)
            continue;
        const Partners p = partners[i];
        const float radius = discs[i].radius;
        glm::vec2 at = discs[i].position;
        // The rest of this cell and the next one in the row are contiguous.
        for (std::uint32_t j = i + 1; j < p.rightEnd; ++j)
            if (near(at, radius, j))
                Resolve(i, at, j, record);
        for (std::uint32_t j = p.downBegin; j < p.downEnd; ++j)
            if (near(at, radius, j))
                Resolve(i, at, j, record);
        discs[i].position = at;
    }
}

void Crowd::MeetObstacle(std::uint32_t i, Obstacle& o, std::uint32_t index, bool record) {
    Disc& d = discs[i];
    if (d.radius <= 0.0f || (flags[i] & DEAD))
        return;
    const bool trigger = o.trigger || !d.solid;
    // Pairs need something that moves, as in the other solver.
    if (d.inverseMass + o.inverseMass <= 0.0f)
        return;
    if (!HeightsMeet(d.bottom, d.top, o.bottom, o.top))
        return;
    // Closest point of the obstacle to the body's centre, and how deep the body is in it.
    glm::vec2 normal;
    glm::vec2 point;
    float depth;
    if (o.kind == Obstacle::Kind::Circle) {
        const glm::vec2 delta = d.position - o.center;
        const float dist2 = glm::dot(delta, delta);
        const float reach = d.radius + o.radius + TOUCH_SLOP;
        if (dist2 >= reach * reach)
            return;
        const float dist = std::sqrt(dist2);
        normal = dist > 1e-6f ? delta / dist : ApartDirection(ids[i], o.collider);
        point = o.center + normal * o.radius;
        depth = d.radius + o.radius - dist;
    } else {
        const glm::vec2 axisY(-o.axisX.y, o.axisX.x);
        const glm::vec2 delta = d.position - o.center;
        const glm::vec2 local(glm::dot(delta, o.axisX), glm::dot(delta, axisY));
        const glm::vec2 inside = glm::clamp(local, -o.halfSize, o.halfSize);
        if (inside == local) {
            // The centre is inside: out through the nearest side.
            const glm::vec2 room = o.halfSize - glm::abs(local);
            const bool alongX = room.x < room.y;
            const glm::vec2 out = alongX ? glm::vec2(local.x < 0.0f ? -1.0f : 1.0f, 0.0f)
                                         : glm::vec2(0.0f, local.y < 0.0f ? -1.0f : 1.0f);
            normal = out.x * o.axisX + out.y * axisY;
            const glm::vec2 surface =
                alongX ? glm::vec2(out.x * o.halfSize.x, local.y) : glm::vec2(local.x, out.y * o.halfSize.y);
            point = o.center + surface.x * o.axisX + surface.y * axisY;
            depth = d.radius + (alongX ? room.x : room.y);
        } else {
            const glm::vec2 gap = local - inside;
            const float dist2 = glm::dot(gap, gap);
            if (dist2 >= (d.radius + TOUCH_SLOP) * (d.radius + TOUCH_SLOP))
                return;
            const float dist = std::sqrt(dist2);
            const glm::vec2 n = gap / dist;
            normal = n.x * o.axisX + n.y * axisY;
            point = o.center + inside.x * o.axisX + inside.y * axisY;
            depth = d.radius - dist;
        }
    }
    if (!trigger && depth > 0.0f) {
        const float weights = d.inverseMass + o.inverseMass;
        const float push = std::min(depth, MAX_CORRECTION) / weights;
        d.position += normal * (push * d.inverseMass);
        const glm::vec2 back = normal * (push * o.inverseMass);
        o.center -= back;
        o.shift -= back;
    }
    if (!record || (trigger && depth <= 0.0f))
        return;
    obstacleContacts.push_back({ids[i], index, normal, point});
    if (!trigger) {
        flags[i] |= ANCHORED;
        heldBy[i] -= normal;
        // Against something that cannot give way the body stops pushing too.
        if (o.inverseMass <= 0.0f)
            block[i] -= normal;
    }
}

// Settling and the test for a stuck body run for every body inside the hold's loops.
[[gnu::always_inline]] inline void Crowd::Settle(std::uint32_t i) {
    // Separation takes away the velocity that drove the body into the others, and adds none. Worked
    // out for every body and kept for those it moved: which ones it moved is anyone's guess.
    const glm::vec2 moved = discs[i].position - predicted[i];
    const float length2 = glm::dot(moved, moved);
    const glm::vec2 n = moved / std::sqrt(length2);
    const float push = glm::dot(velocity[i], n);
    const glm::vec2 settled = velocity[i] - Choose(0.0f < push, 0.0f, push) * n;
    const bool settles = ((flags[i] & (DEAD | KINEMATIC)) == 0) & !(length2 <= 0.0f);
    velocity[i] = Choose(settles, settled, velocity[i]);
}

bool Crowd::Presses(std::uint32_t i, const glm::vec2& toward) const {
    return glm::dot(toward, intent[i]) > AHEAD * intentSpeed[i];
}

[[gnu::always_inline]] inline void Crowd::FindStuck(std::uint32_t i, float dt) {
    // A body that meant to move, touches others ahead and got less than a quarter of the way is stuck:
    // it holds those pressing into it as an obstacle would, and stops pushing into the ones ahead.
    // One held by a jam last step moved little because the jam held it, so it only stays held.
    const float speed = intentSpeed[i];
    if (speed <= 1e-4f || (flags[i] & (ANCHORED | KINEMATIC | DEAD)) ||
        (level[i] != UNHELD && level[i] != STUCK_LEVEL))
        return;
    const float moved = glm::dot(discs[i].position - start[i], intent[i]) / speed;
    if (!(moved < STUCK * speed * dt))
        return;
    // Terms are taken or left by a factor, not a branch: which way a body presses is anyone's guess.
    glm::vec2 ahead(0.0f);
    for (std::uint32_t k = i * slots; k < i * slots + listed[i]; ++k)
        ahead += neighbours[k].normal * static_cast<float>(neighbours[k].presses);
    if (ahead == glm::vec2(0.0f))
        return;
    flags[i] |= STUCK_IN_JAM;
    const glm::vec2 way = glm::normalize(ahead);
    block[i] += way;
    heldBy[i] += way;
}

void Crowd::PrepareNeighbours() {
    const std::size_t n = discs.size();
    slots = SLOTS;
    neighbours.resize(n * slots);
    listed.assign(n, 0);
    intentSpeed.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        intentSpeed[i] = glm::length(intent[i]);
}

// Written where the last pass meets a pair, so the lists cost no pass of their own.
[[gnu::always_inline]] inline void Crowd::ListPair(std::uint32_t a, std::uint32_t b,
                                                   const glm::vec2& normal) {
    pairs.push_back({a, b, normal});
    Link(a, b, normal);
}

[[gnu::always_inline]] inline void Crowd::Link(std::uint32_t a, std::uint32_t b, const glm::vec2& normal) {
    // A body joins a jam through a neighbour it presses into, or stands idle against.
    auto joins = [&](std::uint32_t j, bool presses) {
        return !(discs[j].inverseMass <= 0.0f) && (intentSpeed[j] < IDLE_SPEED || presses);
    };
    auto append = [&](std::uint32_t i, const Neighbour& neighbour) {
        neighbours[i * slots + (listed[i]++ & (slots - 1))] = neighbour;
    };
    const bool pressesA = Presses(a, normal);
    const bool pressesB = Presses(b, -normal);
    append(a, {b, normal, pressesA, joins(b, pressesB)});
    append(b, {a, -normal, pressesB, joins(a, pressesA)});
}

void Crowd::RelistCrowded() {
    // A crush listed more neighbours for some body than it has room for: the lists are written again
    // from the pairs, in the same order, with room for the most.
    std::uint32_t most = 0;
    for (const std::uint32_t count : listed)
        most = std::max(most, count);
    if (most <= slots)
        return;
    slots = std::bit_ceil(most);
    neighbours.resize(discs.size() * slots);
    std::fill(listed.begin(), listed.end(), 0);
    for (const Touch& t : pairs)
        Link(t.a, t.b, t.normal);
}

void Crowd::Hold(float dt) {
    // Levels: 0 touches a solid obstacle, n + 1 presses into a body of level n or stands idle against
    // it. Jams stuck away from any obstacle start their own levels above those, so they give way to a
    // jam held by an obstacle. A body's hold is the way toward the lower neighbours it presses into.
    const auto n = static_cast<std::uint32_t>(discs.size());
    RelistCrowded();
    // Each body joins the queue once at most; the place after the last takes a neighbour left out.
    queue.resize(n + 1);
    std::size_t tail = 0;
    stuckSeeds.clear();
    for (std::uint32_t i = 0; i < n; ++i) {
        FindStuck(i, dt);
        level[i] = UNHELD;
        if (flags[i] & ANCHORED) {
            level[i] = 0;
            queue[tail++] = i;
        } else if (flags[i] & STUCK_IN_JAM) {
            stuckSeeds.push_back(i);
        }
    }
    auto spread = [&](std::size_t head) {
        for (; head < tail; ++head) {
            const std::uint32_t i = queue[head];
            const auto next = static_cast<std::uint16_t>(std::min<int>(level[i] + 1, UNHELD - 1));
            const std::uint32_t end = i * slots + listed[i];
            for (std::uint32_t k = i * slots; k < end; ++k) {
                const Neighbour& nb = neighbours[k];
                const std::uint32_t j = nb.other;
                // Written whether it joins or not: which neighbours join is anyone's guess.
                const bool take = nb.joins & (level[j] == UNHELD);
                level[j] = take ? next : level[j];
                queue[tail] = j;
                tail += take;
            }
        }
    };
    spread(0);
    const std::size_t stuckHead = tail;
    for (const std::uint32_t i : stuckSeeds)
        if (level[i] == UNHELD) {
            level[i] = STUCK_LEVEL;
            queue[tail++] = i;
        }
    spread(stuckHead);
    // The block keeps the obstacles and the jam ahead; the holders, listed from each body's first
    // neighbour on, are the lower neighbours Slide stops it at. Each holder is written to the next
    // free place and kept only if it holds.
    holderSlots = slots;
    holderEnd.resize(n);
    holderNormals.resize(neighbours.size());
    // Picked without a branch: which bodies are held is anyone's guess.
    auto unit = [](glm::vec2 b) {
        const float length = glm::length(b);
        const bool zero = (b.x == 0.0f) & (b.y == 0.0f);
        return Choose(length > 1e-6f, b / length, Choose(zero, b, glm::vec2(0.0f)));
    };
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t first = i * slots;
        std::uint32_t end = first;
        glm::vec2 held = heldBy[i];
        const bool inJam = level[i] != UNHELD;
        for (std::uint32_t k = first; k < first + listed[i]; ++k) {
            const Neighbour& nb = neighbours[k];
            const bool holds = level[nb.other] < level[i];
            holderNormals[end] = nb.normal;
            end += holds ? 1 : 0;
            held += nb.normal * static_cast<float>(holds & inJam & nb.presses);
        }
        holderEnd[i] = end;
        hold[i] = unit(held);
        block[i] = unit(block[i]);
        Settle(i);
    }
}

} // namespace wb::physics
