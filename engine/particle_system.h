#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace lexipond {

// One burst of particles, thrown outwards from a ring. Lengths are design points, times seconds.
struct ParticleDescription {
    struct Range {
        float least = 0;
        float most = 0;
    };

    std::string image;
    int count = 0;
    std::vector<Color> colors;  // Dealt out in turn.
    float ringRadius = 0;
    Range life;
    Range reach;  // How far from the ring a particle comes to rest.
    Range size;
    float fall = 0;  // How far it has sunk by the end of its life.
};

// Bursts once, as soon as its scene runs, and draws nothing afterwards.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);

private:
    // A particle's course is fixed at birth, so a burst looks the same at any frame rate.
    struct Particle {
        Vec2 from;
        Vec2 to;
        float life = 0;
        float size = 0;
        Color color;
    };

    void Paint(DrawList& list, const Transform& toDesign, Color tint) const override;

    PictureRef picture;
    std::vector<Particle> particles;
    float fall = 0;
    float age = 0;
};

}  // namespace lexipond
