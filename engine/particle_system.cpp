/*
 * Plans a whole burst in the constructor and afterwards only moves one shared age forward. A timed
 * action raises that age from zero to the longest possible life, and Paint works out each
 * particle's place, size and colour from it. Nothing is stepped from frame to frame.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <numbers>
#include <random>

#include "engine/director.h"

namespace lexipond {
namespace {

float Pick(ParticleDescription::Range range) {
    return std::uniform_real_distribution(range.least, range.most)(Director::Get().random);
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file) {
    Director& director = Director::Get();
    const ParticleDescription burst = director.assets.LoadParticles(file);
    picture = director.pictures.Get(burst.image);
    fall = burst.fall;

    // Each particle keeps to a sector of its own, so that a burst is never lopsided.
    const float sector = 2 * std::numbers::pi_v<float> / static_cast<float>(burst.count);
    for (int i = 0; i < burst.count; ++i) {
        // With a count of 4, particle 1 gets an angle between 90 and 180 degrees. Random picks run
        // in order (angle, reach, life, size), so reordering them changes the burst a seed gives.
        const Vec2 outwards = Direction((static_cast<float>(i) + Pick({0, 1})) * sector);
        particles.push_back({.from = outwards * burst.ringRadius,
                             .to = outwards * (burst.ringRadius + Pick(burst.reach)),
                             .life = Pick(burst.life),
                             .size = Pick(burst.size),
                             .color = burst.colors[particles.size() % burst.colors.size()]});
    }

    // No life exceeds this, so every particle is spent when the action ends.
    const float length = burst.life.most;
    Run(Timed(std::chrono::ceil<Duration>(std::chrono::duration<double>(length)),
              [this, length](Node&) {
                  return [this, length](float progress) { age = progress * length; };
              }));
}

void ParticleSystem::Paint(DrawList& list, const Transform& toDesign, Color tint) const {
    DrawnParticles drawn;
    for (const Particle& particle : particles) {
        const float spent = age / particle.life;
        if (spent >= 1) {
            continue;
        }
        // It flies out fast and slows down, then sinks, shrinks and fades.
        const float left = 1 - spent;
        // Halfway through its life a particle has covered 7/8 of its way out, as 0.5 cubed is
        // 0.125, but has sunk only a quarter of its fall.
        const Vec2 centre =
            Lerp(particle.to, particle.from, left * left * left) - Vec2{0, fall * spent * spent};
        const float size = particle.size * (1 - spent * spent);
        // Opacity stays full until a third of the life is left, then drops evenly to zero.
        const Color fade{.a = static_cast<std::uint8_t>(255 * std::min(1.0F, 3 * left))};
        drawn.particles.push_back({picture, toDesign.Apply(Rect::Around(centre, {size, size})),
                                   particle.color * fade * tint});
    }
    if (!drawn.particles.empty()) {
        list.emplace_back(std::move(drawn));
    }
}

}  // namespace lexipond
